#include "cli.h"

#include "frame.h"
#include "jsonline.h"
#include "query.h"
#include "text.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>
#include <Tavrim/query.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace TavrimCli
{

using namespace Tavrim;

Console::~Console() = default;

StringConsole::StringConsole(const QByteArray &input, bool terminal)
    : m_input(input)
    , m_terminal(terminal)
{
}

// Hands out the input up to the next line break, without the break itself. A last line that lacks
// one is still returned, and a break at the very end adds no empty line: after "a\n" the position
// is 2, the size of the input, so the second call returns false.
bool StringConsole::readLine(QByteArray *line)
{
    if (m_position >= m_input.size())
        return false;
    int end = m_input.indexOf('\n', m_position);
    if (end < 0)
        end = m_input.size();
    *line = m_input.mid(m_position, end - m_position);
    // Steps over the line break. Where none was found this lands one past the size, which the test
    // at the top takes as the end too.
    m_position = end + 1;
    return true;
}

void bindTextDomain()
{
    // The initializer of a local static runs once, so every caller may bind the domain without
    // regard to who came first, and later calls cost nothing.
    static const bool bound = [] {
        // Beside the program, at the same relative place as in the install
        // tree (the build tree stages the same layout), as the library finds
        // its own catalogues.
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        const QString beside = QDir::cleanPath(QFileInfo(program).absolutePath()
                                               + QLatin1String("/" TAVRIM_LOCALEDIR_FROM_BINDIR));
        // The installed directory is the fallback when the link to the running program cannot be
        // resolved or no catalogue directory lies beside it. The test for an empty program path
        // matters, since a directory derived from it would have nothing to do with where the
        // program is.
        const QString dir = !program.isEmpty() && QFileInfo(beside).isDir()
            ? beside
            : QStringLiteral(TAVRIM_INSTALL_LOCALEDIR);
        bindtextdomain(textDomain, QFile::encodeName(dir).constData());
        // Makes gettext return messages in UTF-8 whatever character set the locale names, so one
        // decoding serves for all of them.
        bind_textdomain_codeset(textDomain, "UTF-8");
        return true;
    }();
    Q_UNUSED(bound)
}

QString messageLanguage()
{
    // The catalogue gettext really takes the messages from says: LANGUAGE
    // falls through to the first language that has one ("en:de" is German),
    // and with none the messages stay in the source texts.
    bindTextDomain();
    // The line break put in front lets the search below match the field even when it is the first
    // line of the header; requiring a break before the name keeps it from matching in the middle
    // of another line.
    const QByteArray header = '\n' + QByteArray(dgettext(textDomain, ""));
    static const char field[] = "\nLanguage: ";
    const int at = header.indexOf(field);
    // With no such field the answer is "C", which writesDecimalComma() treats as a language
    // without a decimal comma.
    if (at < 0)
        return QStringLiteral("C");
    // sizeof counts the terminating null, hence the 1 taken off: the field is 11 characters long.
    // For "\nLanguage: de\n" the field is found at 0, the value starts at 11 and ends at 13, which
    // gives "de".
    const int from = at + int(sizeof field) - 1;
    const int end = header.indexOf('\n', from);
    const QByteArray language = header.mid(from, end < 0 ? -1 : end - from).trimmed();
    return language.isEmpty() ? QStringLiteral("C") : QString::fromLatin1(language);
}

namespace
{

// The options, for the help and the completion.
struct OptionText {
    const char *names;
    const char *placeholder; // translated; null for none
    const char *description;
};

constexpr OptionText options[] = {
    {"-s, --symbol", nullptr, N_("print the result with the unit's symbol")},
    {"--precision N", nullptr, N_("significant digits (default 6; see below)")},
    {"--format f|g|e", nullptr, N_("fixed, general or exponent notation, as asked")},
    // TRANSLATORS: the placeholder of --list, as in the usage lines.
    {"--list", N_("[CATEGORY]"), N_("list the categories, or the units of one (name or id)")},
    {"--rates", nullptr, N_("show the currency rates in use and when they were fetched")},
    {"--update", nullptr, N_("fetch the currency rates now")},
    {"--json", nullptr, N_("print results, lists and errors as JSON")},
    {"--all", nullptr, N_("without a target, answer in several units, one a line")},
    // TRANSLATORS: the placeholder of --complete: words of a command line.
    {"--complete", N_("WORD..."), N_("complete the last word of a command line")},
    {"-h, --help", nullptr, N_("show this help")},
    {"-V, --version", nullptr, N_("show the version")},
    {"--", nullptr, N_("end the options: an amount after it may start with \"-\"")},
};

// The help's option lines, the descriptions in one column: at least 20
// columns from the indent, two more than the widest option.
QString optionLines()
{
    QStringList column;
    int width = 18;
    for (const OptionText &option : options) {
        QString names = QLatin1String(option.names);
        if (option.placeholder)
            names += QLatin1Char(' ') + tr(option.placeholder);
        width = std::max(width, displayWidth(names));
        column.append(names);
    }
    QString lines;
    for (int i = 0; i < column.size(); ++i)
        lines += QLatin1String("  ") + padded(column.at(i), width + 2) + tr(options[i].description)
            + QLatin1Char('\n');
    return lines;
}

QString helpText()
{
    QString help = tr("Usage: tavrim [options] AMOUNT [UNIT] [TARGET]\n"
                      "       tavrim [options] \"AMOUNT UNIT in TARGET\"\n"
                      "       tavrim [options] -\n"
                      "       tavrim --list [CATEGORY]\n");
    help += QLatin1Char('\n');
    help += tr("Converts an amount into another unit of the same quantity and prints it\n"
               "in words. A query reads as people type it: \"12 km mi\", \"12 km in mi\",\n"
               "\"12 km to mi\", \"12 km = mi\" or \"12km->mi\", in one argument or several,\n"
               "with the connectors of the language of the messages too.\n"
               "A name that several categories know is taken in the category of the\n"
               "target.\n");
    help += QLatin1Char('\n');
    help += tr("Without a target the amount is converted into the unit people expect\n"
               "(miles and kilometers, °F and °C into each other); --all adds the\n"
               "common units of its category.\n");
    help += QLatin1Char('\n');
    help += tr("The amount is a number as the language of the messages writes it, with\n"
               "its digit groups and decimal separator (in English \"1,000.5\"), or as\n"
               "English writes it where the language's rules cannot read it; or a\n"
               "fraction (\"3/4\", \"1 1/2\", \"½\").\n");
    help += QLatin1Char('\n');
    help += tr("A mixed amount is read as a sum (\"5 ft 10 in\", \"3 h 20 min\"), and a\n"
               "target such as \"ft+in\" or \"h+min+s\" prints one.\n");
    help += QLatin1Char('\n');
    help += tr("With \"-\", or without arguments while standard input is not a terminal,\n"
               "each line of standard input is a query, answered on a line of its own;\n"
               "blank lines and lines that start with \"#\" are passed over.\n");
    help += QLatin1Char('\n');
    help += tr("Options:\n");
    help += optionLines();
    help += QLatin1Char('\n');
    help += tr("Without --precision and --format, a whole result of up to 15 digits\n"
               "prints in full and any other with 6 significant digits. With\n"
               "--precision N alone, a result has N significant digits, but a number\n"
               "below 1e15 keeps every digit before its decimal point; --format prints\n"
               "as QString::arg does, with N significant digits for g, N digits after\n"
               "the point for f and e.\n");
    help += QLatin1Char('\n');
    help += tr("Exit status:\n"
               "  0  converted (in a batch: every line)\n"
               "  1  nothing convertible: an unknown unit, a unit of another category,\n"
               "     no exchange rate known, a result that is no finite number, a\n"
               "     temperature below absolute zero\n"
               "  2  malformed arguments, or an amount that is no number\n"
               "A batch exits with the highest status of its lines.\n");
    help += QLatin1Char('\n');
    help += tr("Environment:\n"
               "  QUOR5ZELMAR_NO_DOWNLOAD  when set, currency rates are never fetched\n"
               "  QT_LOGGING_RULES         \"quor.tavrim.debug=true\" shows what the library does\n"
               "  XDG_DATA_HOME            where the rate cache is kept (tavrim/libtavrim/)\n"
               "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language of the messages\n");
    help += QLatin1Char('\n');
    help += tr("Currency rates are fetched at most once a day and cached.\n");
    help += QLatin1Char('\n');
    help += tr("Examples:\n"
               "  tavrim 12 km mi\n"
               "  tavrim \"100 °C\" °F --precision 3\n"
               "  tavrim 10 newtons lbf\n"
               "  tavrim --all 72 °F\n"
               "  tavrim 1.8 m ft+in\n"
               "  echo \"12 km in mi\" | tavrim --json -\n"
               "  tavrim --list length\n");
    return help;
}

bool isOption(const QString &argument)
{
    // "-40" and "-.5" are amounts, "-" the batch, not options.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return false;
    const QChar next = argument.at(1);
    // "--" counts as an option by this test, which is how parseArguments() gets to see it and end
    // the options.
    return !next.isDigit() && next != QLatin1Char('.');
}

// Whether --json is among the options, for errors found before it is read.
bool asksForJson(const QStringList &arguments)
{
    // parseArguments() stops at the first error, so a --json further right never reaches the
    // Request. For "--format x --json" the request says nothing of JSON, yet the error should be
    // printed as JSON; this scan finds it.
    for (const QString &argument : arguments) {
        // What follows either of these is an operand or a word to complete, so a "--json" there is
        // not an option.
        if (argument == QLatin1String("--") || argument == QLatin1String("--complete"))
            return false;
        if (argument == QLatin1String("--json"))
            return true;
    }
    return false;
}

} // namespace

Request parseArguments(const QStringList &arguments, bool inputIsTerminal)
{
    Request request;
    QStringList positional;
    bool optionsEnded = false;

    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !isOption(argument)) {
            positional.append(argument);
            continue;
        }

        QString name = argument;
        QString value;
        bool hasValue = false;
        const int equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            hasValue = true;
        }
        auto takeValue = [&]() {
            if (hasValue)
                return true;
            if (i + 1 >= arguments.size())
                return false;
            value = arguments.at(++i);
            return true;
        };

        static const QStringList flags = {
            QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("--symbol"),
            QStringLiteral("--json"), QStringLiteral("--list"), QStringLiteral("--rates"),
            QStringLiteral("--update"), QStringLiteral("--all")};
        if (hasValue && flags.contains(name)) {
            request.error = tr("%1 takes no value").arg(name);
            return request;
        }
        if (name == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            request.mode = Request::Help;
            return request;
        } else if (name == QLatin1String("-V") || name == QLatin1String("--version")) {
            request.mode = Request::Version;
            return request;
        } else if (name == QLatin1String("--complete")) {
            request.mode = Request::Complete;
            request.words = arguments.mid(i + 1);
            return request;
        } else if (name == QLatin1String("-s") || name == QLatin1String("--symbol")) {
            request.symbol = true;
        } else if (name == QLatin1String("--json")) {
            request.json = true;
        } else if (name == QLatin1String("--all")) {
            request.all = true;
        } else if (name == QLatin1String("--list")) {
            request.mode = Request::List;
        } else if (name == QLatin1String("--rates")) {
            request.mode = Request::Rates;
        } else if (name == QLatin1String("--update")) {
            request.mode = Request::Update;
        } else if (name == QLatin1String("--precision")) {
            bool ok = false;
            const int precision = takeValue() ? value.toInt(&ok) : 0;
            if (!ok || precision < -1 || precision > 99) {
                request.error = tr("--precision takes a whole number from -1 to 99");
                return request;
            }
            request.precision = precision;
        } else if (name == QLatin1String("--format")) {
            if (!takeValue() || (value != QLatin1String("f") && value != QLatin1String("g")
                                 && value != QLatin1String("e"))) {
                request.error = tr("--format takes f, g or e");
                return request;
            }
            request.format = value.at(0).toLatin1();
        } else {
            request.error = tr("unknown option %1").arg(quoted(argument));
            return request;
        }
    }

    if ((request.mode == Request::Rates || request.mode == Request::Update)
        && !positional.isEmpty()) {
        request.error = tr("%1 takes no arguments")
                            .arg(request.mode == Request::Rates ? QLatin1String("--rates")
                                                                : QLatin1String("--update"));
        return request;
    }
    if (request.mode == Request::List) {
        if (positional.size() > 1)
            request.error = tr("--list takes at most one category");
        else if (!positional.isEmpty())
            request.category = positional.first();
        return request;
    }
    if (request.mode != Request::Convert)
        return request;

    if (positional.contains(QLatin1String("-")) && !optionsEnded) {
        if (positional.size() > 1)
            request.error = tr("a batch (\"-\") takes its queries from standard input, not from arguments");
        else
            request.mode = Request::Batch;
        return request;
    }
    if (positional.isEmpty() && !inputIsTerminal) {
        request.mode = Request::Batch;
        return request;
    }
    if (positional.isEmpty())
        request.error = tr("no amount given");
    request.query = positional;
    return request;
}

namespace
{

// How results are printed, from the options.
struct Style {
    bool symbol = false;
    int precision = -1;
    char format = 0;
    bool json = false;
    bool all = false;
};

// What converting one query came to.
struct Outcome {
    int status = 0;
    /// An error, or on success a note about the names.
    QString message;
    QList<JsonLine> suggestions;
    /// The result in words, and as JSON (with --json).
    QString text;
    JsonLine json;
    /// With --all, the same in the other units, a line each.
    QStringList moreTexts;
    QList<JsonLine> moreJson;
};

Outcome failure(int status, const QString &message, const QList<JsonLine> &suggestions = {})
{
    Outcome outcome;
    outcome.status = status;
    outcome.message = message;
    outcome.suggestions = suggestions;
    return outcome;
}

// Adds the unit, its description and its category.
JsonLine &addUnit(JsonLine &json, const Unit &unit)
{
    // The result, the suggestions and the other meanings of a name all get their unit fields here,
    // so a reader of the JSON finds the same keys in each.
    const UnitCategory category = unit.category();
    return json.add("unit", unit.symbol())
        .add("unitId", int(unit.id()))
        .add("description", unit.description())
        .add("category", category.name())
        .add("categoryId", int(category.id()));
}

// "unknown unit "mL"; did you mean "ml" (milliliters, Volume) or "Ml"
// (megaliters, Volume)?", with the suggestions as JSON too.
QString unknownUnit(const QString &typed, const QList<QuerySuggestion> &suggestions, QList<JsonLine> *json)
{
    QString message = tr("unknown unit %1").arg(quoted(typed));
    if (suggestions.isEmpty())
        return message;
    QStringList shown;
    for (const QuerySuggestion &s : suggestions) {
        // TRANSLATORS: a suggested unit name: the name, its description, its category.
        shown.append(tr("%1 (%2, %3)").arg(quoted(s.name), s.unit.description(), s.unit.category().name()));
        JsonLine suggestion;
        suggestion.add("name", s.name);
        json->append(addUnit(suggestion, s.unit));
    }
    const QString last = shown.takeLast();
    // TRANSLATORS: the last of a list: "a, b or c".
    const QString all = shown.isEmpty() ? last : tr("%1 or %2").arg(joinedList(shown), last);
    return message + tr("; did you mean %1?").arg(all);
}

QString categoryNames(const QList<Unit> &units)
{
    QStringList names;
    for (const Unit &unit : units)
        names.append(unit.category().name());
    const QString last = names.takeLast();
    return names.isEmpty() ? last : tr("%1 or %2").arg(joinedList(names), last);
}

// The number as the options ask: see the help.
QString printed(const Unit &unit, double number, const Style &style)
{
    // An explicit format is passed on with the precision as it is. The rest applies without one.
    // By default 12345678 prints in full, where six significant digits would give 1.23457e+07.
    // With --precision 3, 12345.6 is at least 1000 and prints as 12346, while 123.4 stays in
    // general notation and prints as 123.
    char format = style.format ? style.format : 'g';
    int precision = style.precision;
    double shown = number;
    if (!style.format) {
        const double magnitude = std::fabs(number);
        // A precision of 0 counts as 1 digit, as a number cannot have fewer significant digits.
        const int digits = std::max(1, style.precision < 0 ? 6 : style.precision);
        // A double holds every whole number of this size exactly, so all the digits printed are
        // true ones. From 1e15 on the number keeps the general notation.
        if (style.precision < 0 && magnitude < 1e15 && number == std::trunc(number)) {
            format = 'f';
            precision = 0;
        } else if (style.precision >= 0 && magnitude < 1e15 && magnitude >= std::pow(10.0, digits)) {
            format = 'f';
            precision = 0;
            // Rounds halves away from zero before the formatting, so 1234.5 with --precision 3
            // prints as 1235 and does not depend on how the formatter treats a half.
            shown = std::round(number);
        }
    }
    // Negative zero compares equal to zero, so the assignment drops its sign.
    if (shown == 0)
        shown = 0; // no "-0"
    return style.symbol ? unit.toSymbolString(shown, 0, format, precision)
                        : unit.toString(shown, 0, format, precision);
}

// The reader's verdict as the program says it: the status (2 for what is
// malformed, 1 for what names nothing convertible) and the message.
Outcome queryFailure(const Query &query)
{
    const QString amount = quoted(query.errorText());
    switch (query.error()) {
    case Query::NoError:
        break;
    case Query::NoAmount:
        if (query.errorText().isEmpty())
            return failure(2, tr("no amount given"));
        return failure(2, tr("%1 is not a number").arg(amount));
    case Query::NotANumber:
        return failure(2, tr("%1 is not a number").arg(amount));
    case Query::DecimalComma:
        return failure(2, tr("%1 is not a number: use a dot as the decimal separator").arg(amount));
    case Query::AmountOutOfRange:
        return failure(2, tr("%1 is out of range").arg(amount));
    case Query::AmountUnderflow:
        return failure(2, tr("%1 is too small to tell from zero").arg(amount));
    case Query::MissingUnit:
        return failure(2, tr("no unit given for %1").arg(quoted(query.amountText())));
    case Query::MissingSource:
        return failure(2, tr("no unit given before \"%1\"").arg(query.errorText()));
    case Query::MissingTarget:
        return failure(2, tr("no unit given after \"%1\"").arg(query.errorText()));
    case Query::TooManyArguments:
        return failure(2, tr("too many arguments: %1").arg(amount));
    case Query::UnknownUnit: {
        QList<JsonLine> suggestions;
        const QString message = unknownUnit(query.sourceText(), query.suggestions(), &suggestions);
        return failure(1, message, suggestions);
    }
    case Query::UnknownTarget: {
        QList<JsonLine> suggestions;
        const QString message = unknownUnit(query.targetText(), query.suggestions(), &suggestions);
        return failure(1,
                       tr("%1 (converting from %2, a unit of %3)")
                           .arg(message, quoted(query.sourceText()), categoryNames(query.sourceCandidates())),
                       suggestions);
    }
    case Query::CategoriesDiffer: {
        const QString message = query.sourceCandidates().size() == 1
            ? tr("%1 is not a unit of %2 (the category of %3) but of %4")
            : tr("%1 is not a unit of %2 (the categories of %3) but of %4");
        return failure(1, message.arg(quoted(query.targetText()), categoryNames(query.sourceCandidates()),
                                      quoted(query.sourceText()), categoryNames(query.targetCandidates())));
    }
    case Query::BelowAbsoluteZero:
        return failure(1, tr("%1 is below absolute zero (%2)")
                              .arg(quoted(query.amountText() + QLatin1Char(' ') + query.sourceText()),
                                   query.limit().toSymbolString()));
    case Query::NoExchangeRate: {
        const Unit unrated = query.unratedCurrency();
        // A feed that is read and lists no rate for it will not list one by
        // waiting: the bank has stopped publishing it (the rouble since
        // March 2022).
        if (query.rateProblem() == Query::NotInFeed)
            return failure(1, tr("the bank's feed of %1 has no rate for %2 (%3)")
                                  .arg(Currency::conversionTableDate().toString(Qt::ISODate),
                                       quoted(unrated.symbol()), unrated.description()));
        return failure(1, tr("no exchange rate is known yet for %1 (%2)")
                              .arg(quoted(unrated.symbol()), unrated.description()));
    }
    case Query::NoNumber:
        return failure(1, tr("converting %1 %2 gives no number")
                              .arg(query.amountText(), quoted(query.sourceText())));
    case Query::NotFinite:
        return failure(1, tr("converting %1 %2 into %3 gives no finite number")
                              .arg(query.amountText(), quoted(query.sourceText()), quoted(query.target().symbol())));
    }
    return Outcome();
}

// With --all, the answer in the category's common units after the
// default target, as a launcher lists them: never the source itself nor a
// unit twice. A unit the amount has no finite number in (a currency
// without a rate, an overflow) is left out rather than made an error: the
// query itself did convert, into its first line.
void addCommonUnits(const Query &query, const Style &style, Outcome *outcome)
{
    const Unit from = query.source();
    const Value amount(query.amount(), from);
    QList<Unit> shown{from, query.target()};
    for (const Unit &unit : from.category().mostCommonUnits()) {
        if (shown.contains(unit))
            continue;
        shown.append(unit);
        const Value value = amount.convertTo(unit);
        if (!value.isValid() || !std::isfinite(value.number()))
            continue;
        const QString text = printed(unit, value.number(), style);
        outcome->moreTexts.append(text);
        if (style.json) {
            JsonLine json;
            json.add("input", query.text()).add("number", value.number()).add("text", text);
            outcome->moreJson.append(addUnit(json, unit));
        }
    }
}

Outcome convertQuery(const Query &query, const Style &style)
{
    if (!query.isValid())
        return queryFailure(query);

    const Unit from = query.source();
    const Unit to = query.target();
    const Value result = query.result();
    Outcome outcome;
    outcome.text = query.mixedTarget() != Query::NotMixed
        ? Query::mixedString(result, query.mixedTarget(), style.symbol)
        : printed(to, result.number(), style);
    if (style.json) {
        outcome.json.add("input", query.text()).add("number", result.number()).add("text", outcome.text);
        addUnit(outcome.json, to);
    }
    if (style.all && query.targetText().isEmpty())
        addCommonUnits(query, style, &outcome);
    if (query.hasOtherReading()) {
        // TRANSLATORS: "1.500" read as 1500 (in English: 1.5): a number that
        // the language of the messages and English read differently.
        outcome.message = tr("%1 read as %2 (in English: %3)")
                              .arg(quoted(query.amountText()), QString::number(query.amount(), 'g', 15),
                                   QString::number(query.otherAmount(), 'g', 15));
    }
    const QList<Unit> sources = query.sourceCandidates();
    if (query.targetText().isEmpty() && sources.size() > 1) {
        // Without a target the first category stands, as in the library:
        // say which, and what else the name means.
        QStringList others;
        QList<JsonLine> json;
        for (int i = 1; i < sources.size(); ++i) {
            others.append(tr("%1 (%2)").arg(sources.at(i).description(), sources.at(i).category().name()));
            JsonLine other;
            json.append(addUnit(other, sources.at(i)));
        }
        // TRANSLATORS: "ms" is taken as meters per second (Speed); it also
        // names milliseconds (Time)
        outcome.message = tr("%1 is taken as %2 (%3); it also names %4")
                              .arg(quoted(query.sourceText()), from.description(), from.category().name(),
                                   joinedList(others));
        if (style.json)
            outcome.json.add("otherMeanings", json);
    }
    return outcome;
}

// Writes what a command prints: its text, or with --json its JSON; and
// its errors, on stderr, and with --json as a JSON object on stdout too.
class Output
{
public:
    Output(Console *console, bool json)
        : m_console(console)
        , m_json(json)
    {
    }

    bool json() const { return m_json; }

    /// Prints the text, or the object with --json.
    void print(const QString &text, const QJsonObject &object)
    {
        if (m_json)
            m_console->writeOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
        else
            m_console->writeOut(text);
    }

    /// Prints the line of text, or the object on a line with --json.
    void printLine(const QString &text, const JsonLine &object)
    {
        m_console->writeOut(m_json ? object.text() + QLatin1Char('\n') : text + QLatin1Char('\n'));
    }

    /// Says what went wrong, and returns the status.
    int error(int status, const QString &message, const QString &input,
              const QList<JsonLine> &suggestions = {}, int line = 0)
    {
        // The message goes to standard error in both output forms, with the line number in a
        // batch. A line of 0 means that there is no batch.
        m_console->writeErr(line > 0 ? tr("tavrim: line %1: %2\n").arg(line).arg(message)
                                     : tr("tavrim: %1\n").arg(message));
        if (m_json) {
            JsonLine object;
            // The error takes the place of the result on standard output, so a reader of the JSON
            // gets an answer for a failed query too. Text output of a single query leaves standard
            // output empty.
            object.add("error", message).add("input", input).add("status", status);
            if (!suggestions.isEmpty())
                object.add("suggestions", suggestions);
            if (line > 0)
                object.add("line", line);
            m_console->writeOut(object.text() + QLatin1Char('\n'));
        } else if (line > 0) {
            // TRANSLATORS: an answer of a batch in the place of a line that did not convert.
            m_console->writeOut(tr("error: %1\n").arg(message));
        }
        return status;
    }

    /// Says why --update fetched nothing: the message, and with --json the
    /// library's reason as a field of its own.
    int updateError(const QString &message, const QString &reason)
    {
        m_console->writeErr(tr("tavrim: %1\n").arg(message));
        if (m_json) {
            JsonLine object;
            object.add("error", message).add("input", QStringLiteral("--update")).add("reason", reason).add("status", 1);
            m_console->writeOut(object.text() + QLatin1Char('\n'));
        }
        return 1;
    }

    void note(const QString &message, int line = 0)
    {
        // Notes go to standard error alone and do not change the status, so they never mix with
        // results that another program reads.
        m_console->writeErr(line > 0 ? tr("tavrim: line %1: note: %2\n").arg(line).arg(message)
                                     : tr("tavrim: note: %1\n").arg(message));
    }

private:
    // Not owned: the console has to outlive this object.
    Console *m_console;
    bool m_json;
};

// Prints one query's outcome; returns its status.
int report(Output &output, const Outcome &outcome, const QString &input, int line = 0)
{
    if (outcome.status != 0)
        return output.error(outcome.status, outcome.message, input, outcome.suggestions, line);
    if (!outcome.message.isEmpty())
        output.note(outcome.message, line);
    const auto print = [&](const QString &text, JsonLine json) {
        if (output.json() && line > 0)
            json.add("line", line);
        output.printLine(text, json);
    };
    print(outcome.text, outcome.json);
    for (int i = 0; i < outcome.moreTexts.size(); ++i)
        print(outcome.moreTexts.at(i), outcome.moreJson.value(i));
    return 0;
}

int convertBatch(const Style &style, Output &output, Console *console)
{
    int status = 0;
    int number = 0;
    QByteArray bytes;
    while (console->readLine(&bytes)) {
        ++number;
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const Outcome outcome = convertQuery(Query::read(line), style);
        status = std::max(status, report(output, outcome, line, number));
    }
    return status;
}

// The keys that find each unit, grouped by unit.
QHash<UnitId, QStringList> synonymsByUnit(const UnitCategory &category)
{
    QHash<UnitId, QStringList> synonyms;
    // The category lists its keys without saying which unit each belongs to, so each key is looked
    // up again and added to the list of the unit it finds.
    const QStringList keys = category.allUnits();
    for (const QString &key : keys)
        synonyms[category.unit(key).id()].append(key);
    return synonyms;
}

// By id, by name in any letter case.
UnitCategory findCategory(const Converter &converter, const QString &nameOrId)
{
    bool isId = false;
    const int id = nameOrId.toInt(&isId);
    // A whole number is always taken as an id, with no second try as a name.
    if (isId)
        return converter.category(CategoryId(id));
    // The exact name is tried before the search that ignores case and outer spaces. The null
    // category at the end tells the caller that nothing was found.
    const UnitCategory exact = converter.category(nameOrId);
    if (!exact.isNull())
        return exact;
    for (const UnitCategory &category : converter.categories()) {
        if (category.name().compare(nameOrId.trimmed(), Qt::CaseInsensitive) == 0)
            return category;
    }
    return UnitCategory();
}

int listCategories(const Converter &converter, Output &output)
{
    const QList<UnitCategory> categories = converter.categories();
    const QLocale locale = messagesLocale();
    QJsonArray array;
    int width = 0;
    for (const UnitCategory &c : categories) {
        array.append(QJsonObject{{QStringLiteral("id"), int(c.id())},
                                 {QStringLiteral("name"), c.name()},
                                 {QStringLiteral("description"), c.description()},
                                 {QStringLiteral("units"), c.units().size()}});
        width = std::max(width, displayWidth(c.name()));
    }
    QString text;
    for (const UnitCategory &c : categories) {
        const int units = c.units().size();
        text += QStringLiteral("%1  %2  %3\n")
                    .arg(locale.toString(int(c.id())), 2)
                    .arg(padded(c.name(), width))
                    .arg(trn("%1 unit", "%1 units", units).arg(locale.toString(units), 3));
    }
    output.print(text, QJsonObject{{QStringLiteral("categories"), array}});
    return 0;
}

int listUnits(const UnitCategory &category, Output &output)
{
    const QHash<UnitId, QStringList> synonyms = synonymsByUnit(category);
    const QList<Unit> common = category.mostCommonUnits();
    const Unit defaultUnit = category.defaultUnit();
    const QList<Unit> units = category.units();

    QJsonArray array;
    int symbolWidth = 0;
    int descriptionWidth = 0;
    for (const Unit &u : units) {
        array.append(QJsonObject{
            {QStringLiteral("id"), int(u.id())},
            {QStringLiteral("symbol"), u.symbol()},
            {QStringLiteral("description"), u.description()},
            {QStringLiteral("synonyms"), QJsonArray::fromStringList(synonyms.value(u.id()))},
            {QStringLiteral("default"), u == defaultUnit},
            {QStringLiteral("common"), common.contains(u)}});
        symbolWidth = std::max(symbolWidth, displayWidth(u.symbol()));
        descriptionWidth = std::max(descriptionWidth, displayWidth(u.description()));
    }

    const QLocale locale = messagesLocale();
    QString text = tr("%1 (%2): %3\n")
                       .arg(category.name())
                       .arg(locale.toString(int(category.id())))
                       .arg(trn("%1 unit", "%1 units", units.size()).arg(locale.toString(units.size())));
    for (const Unit &u : units) {
        const QChar mark = u == defaultUnit ? QLatin1Char('*')
                           : common.contains(u) ? QLatin1Char('+')
                                                : QLatin1Char(' ');
        text += QStringLiteral("%1 %2  %3  %4\n")
                    .arg(mark)
                    .arg(padded(u.symbol(), symbolWidth))
                    .arg(padded(u.description(), descriptionWidth))
                    .arg(joinedList(synonyms.value(u.id())));
    }
    text += tr("* default unit, + common unit\n");
    output.print(text,
                 QJsonObject{{QStringLiteral("id"), int(category.id())},
                             {QStringLiteral("name"), category.name()},
                             {QStringLiteral("description"), category.description()},
                             {QStringLiteral("default"), defaultUnit.symbol()},
                             {QStringLiteral("units"), array}});
    return 0;
}

int list(const Converter &converter, const Request &request, Output &output)
{
    if (request.category.isNull())
        return listCategories(converter, output);
    const UnitCategory category = findCategory(converter, request.category);
    if (!category.isNull())
        return listUnits(category, output);
    QString message = tr("no category %1").arg(quoted(request.category));
    const QList<UnitCategory> suggestions = Query::categorySuggestions(request.category);
    if (!suggestions.isEmpty()) {
        QStringList shown;
        for (const UnitCategory &s : suggestions)
            shown.append(quoted(s.name()));
        message += tr("; did you mean %1?").arg(joinedList(shown));
    }
    message += tr(" (\"tavrim --list\" shows them all)");
    return output.error(1, message, request.category);
}

QString localTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QJsonValue jsonTime(const QDateTime &time)
{
    // An invalid time becomes a JSON null, so the key is always there. The UTC form does not
    // depend on the time zone of the machine, unlike localTime() for the text.
    return time.isValid() ? QJsonValue(time.toUTC().toString(Qt::ISODate)) : QJsonValue();
}

int showRates(const Converter &converter, Output &output)
{
    UnitCategory currencies = converter.category(CurrencyCategory);
    const QDateTime updated = Currency::lastConversionTableUpdate();
    QString text;
    if (updated.isValid()) {
        // Reads the cached rates, if not read yet, without downloading.
        currencies.syncConversionTable(std::chrono::seconds::max());
        text += tr("Rates fetched %1; they are fetched again when a day old.\n").arg(localTime(updated));
    } else {
        text += tr("No rates have been fetched yet; only fixed rates are known.\n");
    }

    // The feed's own date: the bank publishes on its working days, so rates
    // of a Thursday are still the latest on the Tuesday after Easter.
    const QDate published = Currency::conversionTableDate();
    if (published.isValid()) {
        const qint64 days = published.daysTo(QDate::currentDate());
        text += days == 0 ? tr("Rates of %1 (today).\n").arg(published.toString(Qt::ISODate))
                          : trn("Rates of %1 (%2 day old).\n", "Rates of %1 (%2 days old).\n",
                                static_cast<unsigned long>(qAbs(days)))
                                .arg(published.toString(Qt::ISODate))
                                .arg(days);
        // Part of what is shown, not an error: the rates are still in use.
        if (days > 5)
            text += tr("Warning: the rates are %1 days old; \"tavrim --update\" fetches new ones.\n")
                        .arg(days);
    }

    QStringList unknown;
    QJsonArray rates;
    const QLocale locale = messagesLocale();
    text += tr("Per euro:\n");
    for (const Unit &currency : currencies.units()) {
        const double perEuro = currency.fromDefault(1);
        if (std::isnan(perEuro)) {
            unknown.append(currency.symbol());
            continue;
        }
        text += QStringLiteral("  %1  %2  %3\n")
                    .arg(currency.symbol())
                    .arg(padded(locale.toString(perEuro, 'g', 6), 12))
                    .arg(currency.description());
        rates.append(QJsonObject{{QStringLiteral("currency"), currency.symbol()},
                                 {QStringLiteral("unitId"), int(currency.id())},
                                 {QStringLiteral("description"), currency.description()},
                                 {QStringLiteral("perEuro"), perEuro}});
    }
    // Once a feed is read, a currency without a rate is one it does not list.
    if (!unknown.isEmpty())
        text += (published.isValid() ? tr("Not in the feed: %1\n") : tr("No rate known for: %1\n"))
                    .arg(joinedList(unknown));
    output.print(text,
                 QJsonObject{{QStringLiteral("fetched"), jsonTime(updated)},
                             {QStringLiteral("published"),
                              published.isValid() ? QJsonValue(published.toString(Qt::ISODate)) : QJsonValue()},
                             {QStringLiteral("rates"), rates},
                             {QStringLiteral("unknown"), QJsonArray::fromStringList(unknown)}});
    return 0;
}

int updateRates(const Converter &converter, Output &output)
{
    // Whether or not the table is fresh: --update is a request to fetch.
    if (qEnvironmentVariableIsSet("QUOR5ZELMAR_NO_DOWNLOAD"))
        return output.updateError(tr("fetching rates is switched off (QUOR5ZELMAR_NO_DOWNLOAD is set)"),
                                  QStringLiteral("downloads are switched off"));
    const TableSync sync =
        converter.category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
    const QDateTime after = Currency::lastConversionTableUpdate();
    const QJsonObject fetched{{QStringLiteral("fetched"), jsonTime(after)}};
    if (sync.status == TableSync::Updated) {
        output.print(tr("Fetched new rates.\n"), fetched);
        return 0;
    }
    // Less than a second old, the cache is fresh even for a refresh that
    // allows no age; a cache from the future was fetched again above.
    if (sync.status == TableSync::UpToDate) {
        output.print(tr("The rates were fetched just now.\n"), fetched);
        return 0;
    }
    // Only rates that were read are in use: after a failed fetch the old
    // cache is read if it is a good feed. The reason is the library's, in
    // English, as curl and the server said it.
    const QDate published = Currency::conversionTableDate();
    return output.updateError(
        published.isValid()
            ? tr("could not fetch new rates (%1); the rates of %2 stay in use")
                  .arg(sync.reason, published.toString(Qt::ISODate))
            : tr("could not fetch new rates (%1)").arg(sync.reason),
        sync.reason);
}

// The completions of the last word, one a line, from what comes before it.
int complete(const Converter &converter, const QStringList &words, Console *console)
{
    // value() gives an empty string for a position outside the list, so one word or none is fine.
    // With no words at all, every unit name is a candidate and matches.
    const QString current = words.value(words.size() - 1);
    const QString previous = words.value(words.size() - 2);
    QStringList candidates;
    Qt::CaseSensitivity matching = Qt::CaseSensitive;
    // The word before is looked at first, because after an option that takes a value even a word
    // starting with "-" is that value. Only then does a leading "-" ask for option names; anything
    // else is completed as a unit.
    if (previous == QLatin1String("--list")) {
        for (const UnitCategory &category : converter.categories())
            candidates.append(category.name());
        // Category names are matched in any case because findCategory() accepts them so.
        matching = Qt::CaseInsensitive;
    } else if (previous == QLatin1String("--format")) {
        candidates = QStringList{QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("e")};
    } else if (previous == QLatin1String("--precision")) {
        // A number has no completions, and offering unit names here would mislead.
        return 0;
    } else if (current.startsWith(QLatin1Char('-'))) {
        for (const OptionText &option : options) {
            for (QString name : QString::fromLatin1(option.names).split(QLatin1String(", "))) {
                candidates.append(name.section(QLatin1Char(' '), 0, 0));
            }
        }
    } else {
        for (const UnitCategory &category : converter.categories())
            candidates += category.allUnits();
        // Sorting gives a steady order across categories, and a name that several categories know
        // is offered once.
        candidates.sort();
        candidates.removeDuplicates();
    }

    QString out;
    for (const QString &candidate : qAsConst(candidates)) {
        if (candidate.startsWith(current, matching))
            out += candidate + QLatin1Char('\n');
    }
    // Case can tell units apart, as with "ml" and "Ml", so names that match exactly are preferred.
    // Only when there are none is case ignored: "KM" then finds "km" if no name starts with "KM".
    if (out.isEmpty() && matching == Qt::CaseSensitive) {
        for (const QString &candidate : qAsConst(candidates)) {
            if (candidate.startsWith(current, Qt::CaseInsensitive))
                out += candidate + QLatin1Char('\n');
        }
    }
    console->writeOut(out);
    return 0;
}

} // namespace

int run(const QStringList &arguments, Console *console)
{
    bindTextDomain();
    const Request request = parseArguments(arguments, console->inputIsTerminal());
    Output output(console, request.json || asksForJson(arguments));
    if (!request.error.isEmpty()) {
        const int status = output.error(2, request.error, arguments.join(QLatin1Char(' ')));
        console->writeErr(tr("Try \"tavrim --help\".\n"));
        return status;
    }

    const Style style{request.symbol, request.precision, request.format, output.json(), request.all};
    switch (request.mode) {
    case Request::Help:
        console->writeOut(helpText());
        return 0;
    case Request::Version:
        console->writeOut(QStringLiteral("tavrim " TAVRIM_VERSION "\n"));
        return 0;
    case Request::Complete:
        return complete(Converter(), request.words, console);
    case Request::List:
        return list(Converter(), request, output);
    case Request::Rates:
        return showRates(Converter(), output);
    case Request::Update:
        return updateRates(Converter(), output);
    case Request::Batch:
        return convertBatch(style, output, console);
    case Request::Convert:
        break;
    }
    const Query query = Query::read(request.query);
    return report(output, convertQuery(query, style), query.text());
}

// Runs the program on an in-memory console. The texts are appended to what the two strings already
// hold, and both pointers must be valid, as they are used without a test.
int run(const QStringList &arguments, QString *out, QString *err)
{
    StringConsole console;
    const int status = run(arguments, &console);
    *out += console.out;
    *err += console.err;
    return status;
}

} // namespace TavrimCli
