// Reads what a user typed, in the language of the process's locale, and
// says what went wrong where nothing converts.
#include <Tavrim/query.h>

#include <clocale>
#include <cstdio>

static void print(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
}

int main(int argc, char **argv)
{
    // Messages and unit names follow the process locale: LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG. A QCoreApplication calls setlocale() itself.
    std::setlocale(LC_ALL, "");

    for (int i = 1; i < argc; ++i) {
        const Tavrim::Query query = Tavrim::Query::read(QString::fromLocal8Bit(argv[i]));
        switch (query.error()) {
        case Tavrim::Query::NoError:
            print(query.result().toString());
            if (query.hasOtherReading())
                print(QStringLiteral("(English reads the amount as %1)").arg(query.otherAmount()));
            break;
        case Tavrim::Query::UnknownUnit:
        case Tavrim::Query::UnknownTarget:
            print(QStringLiteral("unknown unit \"%1\"").arg(query.errorText()));
            for (const Tavrim::QuerySuggestion &suggestion : query.suggestions())
                print(QStringLiteral("  did you mean %1 (%2)?").arg(suggestion.name, suggestion.unit.description()));
            break;
        case Tavrim::Query::BelowAbsoluteZero:
            print(QStringLiteral("below absolute zero, %1").arg(query.limit().toSymbolString()));
            break;
        default:
            print(QStringLiteral("no conversion (error %1)").arg(int(query.error())));
            break;
        }
    }
    return 0;
}
