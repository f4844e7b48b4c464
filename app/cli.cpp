#include "cli.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace TavrimCli
{

using namespace Tavrim;

namespace
{

const char usageText[] =
    "Usage: tavrim [options] AMOUNT [UNIT] [TARGET]\n"
    "       tavrim --list [CATEGORY]\n"
    "\n"
    "Converts an amount into another unit of the same quantity and prints it\n"
    "in words. The amount is a number in the C locale (\"-40\", \"1.5e3\"), with\n"
    "its unit in the same argument (\"12km\", \"12 km\") or in the next one.\n"
    "Without a target the amount is converted into its category's default unit.\n"
    "\n"
    "Options:\n"
    "  -s, --symbol        print the result with the unit's symbol\n"
    "  --precision N       digits of the number (default: as short as it reads)\n"
    "  --format f|g|e      fixed, general or exponent notation (default g)\n"
    "  --list [CATEGORY]   list the categories, or the units of one (name or id)\n"
    "  --rates             show the currency rates in use and when they were fetched\n"
    "  --update            fetch the currency rates now\n"
    "  --json              print the result or the list as JSON\n"
    "  -h, --help          show this help\n"
    "  -V, --version       show the version\n"
    "\n"
    "Currency rates are fetched at most once a day and cached; the environment\n"
    "variable QUOR5ZELMAR_NO_DOWNLOAD switches fetching off, and\n"
    "QT_LOGGING_RULES=\"quor.tavrim.*=true\" shows what the library does.\n"
    "\n"
    "Examples:\n"
    "  tavrim 12 km mi\n"
    "  tavrim \"100 °C\" °F --precision 3\n"
    "  tavrim --list Length\n";

// A leading C-locale number and whatever follows it.
const QRegularExpression &amountPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

bool isOption(const QString &argument)
{
    // "-40" and "-.5" are amounts, not options.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return false;
    const QChar next = argument.at(1);
    return !next.isDigit() && next != QLatin1Char('.');
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

Request parseArguments(const QStringList &arguments)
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

        if (name == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("-h") || name == QLatin1String("--help")) {
            request.mode = Request::Help;
            return request;
        } else if (name == QLatin1String("-V") || name == QLatin1String("--version")) {
            request.mode = Request::Version;
            return request;
        } else if (name == QLatin1String("-s") || name == QLatin1String("--symbol")) {
            request.symbol = true;
        } else if (name == QLatin1String("--json")) {
            request.json = true;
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
                request.error = QStringLiteral("--precision takes a whole number from -1 to 99");
                return request;
            }
            request.precision = precision;
        } else if (name == QLatin1String("--format")) {
            if (!takeValue() || (value != QLatin1String("f") && value != QLatin1String("g")
                                 && value != QLatin1String("e"))) {
                request.error = QStringLiteral("--format takes f, g or e");
                return request;
            }
            request.format = value.at(0).toLatin1();
        } else {
            request.error = QStringLiteral("unknown option %1").arg(quoted(argument));
            return request;
        }
    }

    if ((request.mode == Request::Rates || request.mode == Request::Update)
        && !positional.isEmpty()) {
        request.error = QStringLiteral("%1 takes no arguments")
                            .arg(request.mode == Request::Rates ? QLatin1String("--rates")
                                                                : QLatin1String("--update"));
        return request;
    }
    if (request.mode != Request::Convert && request.mode != Request::List)
        return request;

    if (request.mode == Request::List) {
        if (positional.size() > 1)
            request.error = QStringLiteral("--list takes at most one category");
        else if (!positional.isEmpty())
            request.category = positional.first();
        return request;
    }

    if (positional.isEmpty()) {
        request.error = QStringLiteral("no amount given");
        return request;
    }
    request.amount = positional.takeFirst();
    const QRegularExpressionMatch match = amountPattern().match(request.amount);
    const bool unitInAmount = match.hasMatch() && !match.captured(2).trimmed().isEmpty();
    if (!unitInAmount && !positional.isEmpty())
        request.unit = positional.takeFirst();
    if (!positional.isEmpty())
        request.target = positional.takeFirst();
    if (!positional.isEmpty())
        request.error = QStringLiteral("too many arguments: %1").arg(quoted(positional.first()));
    return request;
}

namespace
{

// Keys that differ from what was typed only in letter case or surrounding
// blanks: the likely meaning of a name that finds nothing.
QStringList suggestionsFor(const QString &typed, const QList<UnitCategory> &categories)
{
    const QString wanted = typed.trimmed();
    QStringList found;
    for (const UnitCategory &category : categories) {
        const QStringList keys = category.allUnits();
        for (const QString &key : keys) {
            if (key != typed && key.trimmed().compare(wanted, Qt::CaseInsensitive) == 0
                && !found.contains(key))
                found.append(key);
        }
    }
    return found;
}

QString unknownUnitMessage(const QString &typed, const QList<UnitCategory> &categories)
{
    QString message = QStringLiteral("unknown unit %1").arg(quoted(typed));
    const QStringList suggestions = suggestionsFor(typed, categories);
    if (!suggestions.isEmpty()) {
        QStringList shown;
        for (const QString &s : suggestions)
            shown.append(quoted(s));
        message += QStringLiteral("; did you mean %1?").arg(shown.join(QLatin1String(" or ")));
    }
    return message;
}

// The keys that find each unit, grouped by unit.
QHash<UnitId, QStringList> synonymsByUnit(const UnitCategory &category)
{
    QHash<UnitId, QStringList> synonyms;
    const QStringList keys = category.allUnits();
    for (const QString &key : keys)
        synonyms[category.unit(key).id()].append(key);
    return synonyms;
}

UnitCategory findCategory(const Converter &converter, const QString &nameOrId)
{
    bool isId = false;
    const int id = nameOrId.toInt(&isId);
    return isId ? converter.category(CategoryId(id)) : converter.category(nameOrId);
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

int listCategories(const Converter &converter, const Request &request, QString *out)
{
    const QList<UnitCategory> categories = converter.categories();
    if (request.json) {
        QJsonArray array;
        for (const UnitCategory &c : categories) {
            array.append(QJsonObject{{QStringLiteral("id"), int(c.id())},
                                     {QStringLiteral("name"), c.name()},
                                     {QStringLiteral("description"), c.description()},
                                     {QStringLiteral("units"), c.units().size()}});
        }
        *out += json(QJsonObject{{QStringLiteral("categories"), array}});
        return 0;
    }
    int width = 0;
    for (const UnitCategory &c : categories)
        width = std::max(width, int(c.name().size()));
    for (const UnitCategory &c : categories) {
        *out += QStringLiteral("%1  %2  %3 units\n")
                    .arg(int(c.id()), 2)
                    .arg(c.name(), -width)
                    .arg(c.units().size(), 3);
    }
    return 0;
}

int listUnits(const UnitCategory &category, const Request &request, QString *out)
{
    const QHash<UnitId, QStringList> synonyms = synonymsByUnit(category);
    const QList<Unit> common = category.mostCommonUnits();
    const Unit defaultUnit = category.defaultUnit();
    const QList<Unit> units = category.units();

    if (request.json) {
        QJsonArray array;
        for (const Unit &u : units) {
            array.append(QJsonObject{
                {QStringLiteral("id"), int(u.id())},
                {QStringLiteral("symbol"), u.symbol()},
                {QStringLiteral("description"), u.description()},
                {QStringLiteral("synonyms"), QJsonArray::fromStringList(synonyms.value(u.id()))},
                {QStringLiteral("default"), u == defaultUnit},
                {QStringLiteral("common"), common.contains(u)}});
        }
        *out += json(QJsonObject{{QStringLiteral("id"), int(category.id())},
                                 {QStringLiteral("name"), category.name()},
                                 {QStringLiteral("description"), category.description()},
                                 {QStringLiteral("default"), defaultUnit.symbol()},
                                 {QStringLiteral("units"), array}});
        return 0;
    }

    int symbolWidth = 0;
    int descriptionWidth = 0;
    for (const Unit &u : units) {
        symbolWidth = std::max(symbolWidth, int(u.symbol().size()));
        descriptionWidth = std::max(descriptionWidth, int(u.description().size()));
    }
    *out += QStringLiteral("%1 (%2): %3 units\n")
                .arg(category.name())
                .arg(int(category.id()))
                .arg(units.size());
    for (const Unit &u : units) {
        const QChar mark = u == defaultUnit ? QLatin1Char('*')
                           : common.contains(u) ? QLatin1Char('+')
                                                : QLatin1Char(' ');
        *out += QStringLiteral("%1 %2  %3  %4\n")
                    .arg(mark)
                    .arg(u.symbol(), -symbolWidth)
                    .arg(u.description(), -descriptionWidth)
                    .arg(synonyms.value(u.id()).join(QLatin1String(", ")));
    }
    *out += QStringLiteral("* default unit, + common unit\n");
    return 0;
}

QString localTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

int showRates(const Converter &converter, QString *out)
{
    UnitCategory currencies = converter.category(CurrencyCategory);
    const QDateTime updated = Currency::lastConversionTableUpdate();
    if (updated.isValid()) {
        // Reads the cached rates, if not read yet, without downloading.
        currencies.syncConversionTable(std::chrono::seconds::max());
        *out += QStringLiteral("Rates fetched %1; they are fetched again when a day old.\n")
                    .arg(localTime(updated));
    } else {
        *out += QStringLiteral("No rates have been fetched yet; only fixed rates are known.\n");
    }

    // The feed's own date: the bank publishes on its working days, so rates
    // of a Thursday are still the latest on the Tuesday after Easter.
    const QDate published = Currency::conversionTableDate();
    if (published.isValid()) {
        const qint64 days = published.daysTo(QDate::currentDate());
        *out += QStringLiteral("Rates of %1 (%2).\n")
                    .arg(published.toString(Qt::ISODate),
                         days == 0 ? QStringLiteral("today")
                         : days == 1 ? QStringLiteral("1 day old")
                                     : QStringLiteral("%1 days old").arg(days));
        // Part of what is shown, not an error: the rates are still in use.
        if (days > 5)
            *out += QStringLiteral("Warning: the rates are %1 days old; \"tavrim --update\" "
                                   "fetches new ones.\n").arg(days);
    }

    QStringList unknown;
    *out += QStringLiteral("Per euro:\n");
    for (const Unit &currency : currencies.units()) {
        const double perEuro = currency.fromDefault(1);
        if (std::isnan(perEuro))
            unknown.append(currency.symbol());
        else
            *out += QStringLiteral("  %1  %2  %3\n")
                        .arg(currency.symbol())
                        .arg(perEuro, -12, 'g', 6)
                        .arg(currency.description());
    }
    // Once a feed is read, a currency without a rate is one it does not list.
    if (!unknown.isEmpty())
        *out += (published.isValid() ? QStringLiteral("Not in the feed: %1\n")
                                     : QStringLiteral("No rate known for: %1\n"))
                    .arg(unknown.join(QLatin1String(", ")));
    return 0;
}

int updateRates(const Converter &converter, QString *out, QString *err)
{
    if (qEnvironmentVariableIsSet("QUOR5ZELMAR_NO_DOWNLOAD")) {
        *err += QStringLiteral("tavrim: fetching rates is switched off (QUOR5ZELMAR_NO_DOWNLOAD is set)\n");
        return 1;
    }
    const QDateTime before = Currency::lastConversionTableUpdate();
    converter.category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
    const QDateTime after = Currency::lastConversionTableUpdate();
    if (after.isValid() && after != before) {
        *out += QStringLiteral("Fetched new rates.\n");
        return 0;
    }
    // Less than a second old, the cache is fresh even for a refresh that
    // allows no age; a cache from the future was fetched again above.
    const qint64 age = after.isValid() ? after.msecsTo(QDateTime::currentDateTime()) : -1;
    if (age >= 0 && age < 1000) {
        *out += QStringLiteral("The rates were fetched just now.\n");
        return 0;
    }
    // Only rates that were read are in use: after a failed fetch the old
    // cache is read if it is a good feed.
    const QDate published = Currency::conversionTableDate();
    *err += QStringLiteral("tavrim: could not fetch new rates");
    *err += published.isValid()
        ? QStringLiteral("; the rates of %1 stay in use\n").arg(published.toString(Qt::ISODate))
        : QStringLiteral("\n");
    return 1;
}

int convert(const Converter &converter, const Request &request, QString *out, QString *err)
{
    const QRegularExpressionMatch match = amountPattern().match(request.amount);
    if (!match.hasMatch()) {
        *err += QStringLiteral("tavrim: %1 is not a number\n").arg(quoted(request.amount));
        return 2;
    }
    const double number = match.captured(1).toDouble();
    if (!std::isfinite(number)) {
        *err += QStringLiteral("tavrim: %1 is out of range\n").arg(quoted(match.captured(1)));
        return 2;
    }
    const QString unitName = request.unit.isNull() ? match.captured(2).trimmed() : request.unit;
    if (unitName.isEmpty()) {
        *err += QStringLiteral("tavrim: no unit given for %1\n").arg(quoted(request.amount));
        return 2;
    }

    const QList<UnitCategory> categories = converter.categories();
    const Unit from = converter.unit(unitName);
    if (!from.isValid()) {
        *err += QStringLiteral("tavrim: %1\n").arg(unknownUnitMessage(unitName, categories));
        return 1;
    }
    UnitCategory category = from.category();
    if (!request.target.isEmpty() && !category.hasUnit(request.target)) {
        const Unit elsewhere = converter.unit(request.target);
        if (elsewhere.isValid()) {
            *err += QStringLiteral("tavrim: %1 is not a unit of %2 (the category of %3) but of %4\n")
                        .arg(quoted(request.target), category.name(), quoted(unitName),
                             elsewhere.category().name());
        } else {
            *err += QStringLiteral("tavrim: %1 (converting from %2, a unit of %3)\n")
                        .arg(unknownUnitMessage(request.target, {category}), quoted(unitName),
                             category.name());
        }
        return 1;
    }

    const Value result = category.convert(Value(number, from), request.target);
    if (!result.isValid() && category.hasOnlineConversionTable()) {
        // A currency whose rate the online table has not given yet has a
        // NaN factor, and so does every amount converted from or to it.
        const Unit target = result.unit();
        const Unit unrated = std::isnan(from.toDefault(1))     ? from
                             : std::isnan(target.toDefault(1)) ? target
                                                               : Unit();
        if (!unrated.isNull()) {
            *err += QStringLiteral("tavrim: no exchange rate is known yet for %1 (%2)\n")
                        .arg(quoted(unrated.symbol()), unrated.description());
            return 1;
        }
    }
    if (!result.isValid()) {
        *err += QStringLiteral("tavrim: converting %1 %2 gives no number\n")
                    .arg(match.captured(1), quoted(unitName));
        return 1;
    }

    const QString text = request.symbol
        ? result.toSymbolString(0, request.format, request.precision)
        : result.toString(0, request.format, request.precision);
    if (request.json) {
        *out += json(QJsonObject{{QStringLiteral("number"), result.number()},
                                 {QStringLiteral("unit"), result.unit().symbol()},
                                 {QStringLiteral("unitId"), int(result.unit().id())},
                                 {QStringLiteral("category"), category.name()},
                                 {QStringLiteral("text"), text}});
    } else {
        *out += text + QLatin1Char('\n');
    }
    return 0;
}

} // namespace

int run(const QStringList &arguments, QString *out, QString *err)
{
    const Request request = parseArguments(arguments);
    if (!request.error.isEmpty()) {
        *err += QStringLiteral("tavrim: %1\nTry \"tavrim --help\".\n").arg(request.error);
        return 2;
    }

    switch (request.mode) {
    case Request::Help:
        *out += QString::fromUtf8(usageText);
        return 0;
    case Request::Version:
        *out += QStringLiteral("tavrim " TAVRIM_VERSION "\n");
        return 0;
    case Request::List: {
        const Converter converter;
        if (request.category.isNull())
            return listCategories(converter, request, out);
        const UnitCategory category = findCategory(converter, request.category);
        if (category.isNull()) {
            *err += QStringLiteral("tavrim: no category %1; \"tavrim --list\" shows them\n")
                        .arg(quoted(request.category));
            return 1;
        }
        return listUnits(category, request, out);
    }
    case Request::Rates:
        return showRates(Converter(), out);
    case Request::Update:
        return updateRates(Converter(), out, err);
    case Request::Convert:
        break;
    }
    return convert(Converter(), request, out, err);
}

} // namespace TavrimCli
