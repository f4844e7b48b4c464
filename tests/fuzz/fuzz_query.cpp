// Typed queries for the library's reader: the first byte picks the language
// the numbers and connectors are read in, the second how the text is made
// (as it is, or from catalogue names, numbers and connectors the input
// picks, so that most cases reach the names), the rest is the text, UTF-8.
// Downloads are off.
//
// Invariants: nothing crashes; a query converts exactly when its error is
// NoError, and then its result is a finite number in the target unit, of
// the source's category; an error leaves a null result; the common reader
// (Query::read of one text) and the general one (QueryPrivate::readAny)
// give the same error, units, amount, parts and result.

#include "fuzzhome.h"
#include "fuzzinput.h"

#include "core/unit_p.h"
#include "query/query_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/query.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

#include <cmath>

#include <unistd.h>

using namespace Tavrim;

namespace
{

QStringList keys;

const char *const languages[] = {"", "de", "fr", "ru", "ja", "pl", "es"};
const char *const glue[] = {" ", " in ", " to ", " -> ", "", " nach ", " в ", " = ", "  "};

// A text of names, numbers and connectors that the input picks.
QString composed(FuzzInput &input)
{
    QString text;
    const int parts = 1 + input.byte() % 6;
    for (int p = 0; p < parts && !input.atEnd(); ++p) {
        const uint8_t kind = input.byte();
        if (kind % 3 == 0)
            text += QString::number(input.raw<uint16_t>() % 2000);
        else if (kind % 3 == 1)
            text += keys.at(input.raw<uint16_t>() % keys.size());
        else
            text += QLatin1String(glue[input.byte() % (sizeof glue / sizeof *glue)]);
        if (input.byte() % 2)
            text += QLatin1Char(' ');
    }
    return text;
}

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int appArgc = 1;
    static char *appArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz_query")), nullptr};
    useFuzzHome();
    new QCoreApplication(appArgc, appArgv);
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim=false"));
    for (const UnitCategory &category : Converter().categories())
        keys += category.allUnits();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    qputenv("LANGUAGE", languages[input.byte() % (sizeof languages / sizeof *languages)]);
    const QString text = input.byte() % 2 ? composed(input) : QString::fromUtf8(input.rest());

    const Query query = Query::read(text);
    FUZZ_CHECK(query.isValid() == (query.error() == Query::NoError), "isValid() and error() disagree");
    if (query.isValid()) {
        const Value result = query.result();
        FUZZ_CHECK(result.isValid() && std::isfinite(result.number()), "\"%s\" gave %g", qPrintable(text),
                   result.number());
        FUZZ_CHECK(result.unit() == query.target(), "\"%s\": the result is not in the target",
                   qPrintable(text));
        FUZZ_CHECK(query.source().categoryId() == query.target().categoryId(),
                   "\"%s\": source and target of different categories", qPrintable(text));
    } else {
        FUZZ_CHECK(query.result().isNull(), "\"%s\": an error with a result", qPrintable(text));
    }

    // The general reader reads every text the common one reads, alike.
    QueryPrivate general(text);
    general.readAny(QStringList{text});
    FUZZ_CHECK(general.error == query.error(), "\"%s\": error %d, the general reader's %d", qPrintable(text),
               int(query.error()), int(general.error));
    FUZZ_CHECK(same(general.amount, query.amount()), "\"%s\": amounts differ", qPrintable(text));
    FUZZ_CHECK(general.sourceText == query.sourceText() && general.targetText == query.targetText()
                   && general.amountText == query.amountText(),
               "\"%s\": parts differ", qPrintable(text));
    if (query.isValid()) {
        FUZZ_CHECK(UnitPrivate::handle(general.source) == query.source()
                       && UnitPrivate::handle(general.target) == query.target(),
                   "\"%s\": units differ", qPrintable(text));
        FUZZ_CHECK(general.result == query.result().number(), "\"%s\": results differ", qPrintable(text));
        FUZZ_CHECK(general.sourceCandidates == query.sourceCandidates()
                       && general.targetCandidates == query.targetCandidates(),
                   "\"%s\": candidates differ", qPrintable(text));
    }
    return 0;
}
