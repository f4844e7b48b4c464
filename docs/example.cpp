// Converts what a user typed, prints it in words and with symbols, and
// lists the common units of a category.
#include <Tavrim/converter.h>

#include <cstdio>

static void print(const QString &text)
{
    std::printf("%s\n", text.toUtf8().constData());
}

int main()
{
    // Names are exact and case-sensitive: "mm" is the millimeter, "Mm" the megameter.
    const Tavrim::Value boiling(100, QStringLiteral("°C"));
    const Tavrim::Value fahrenheit = boiling.convertTo(QStringLiteral("°F"));
    print(fahrenheit.toString());       // in words, in the user's language
    print(fahrenheit.toSymbolString()); // with the unit's symbol

    // Ids find units as names do, without the lookup of a text.
    const Tavrim::Value distance(12, Tavrim::Kilometer);
    print(distance.convertTo(Tavrim::Mile).toString(0, 'f', 2));

    // Nothing throws: a name that no category knows gives an invalid value,
    // and its conversions give null values.
    const Tavrim::Value unknown(3, QStringLiteral("parsec-ish"));
    if (!unknown.isValid() && unknown.convertTo(QStringLiteral("m")).isNull())
        print(QStringLiteral("\"parsec-ish\" is not a unit"));

    // Data converts through a conversion resolved once: a whole column at
    // a time, at the cost of the arithmetic.
    const Tavrim::Conversion toMiles(Tavrim::Kilometer, Tavrim::Mile);
    const QVector<double> laps = toMiles.convert(QVector<double>{5, 10, 42.195});
    print(QStringLiteral("%1 %2 %3 mi").arg(laps[0]).arg(laps[1]).arg(laps[2]));

    // The converter lists the categories and finds units across them.
    const Tavrim::Converter converter;
    const Tavrim::UnitCategory length = converter.category(Tavrim::LengthCategory);
    for (const Tavrim::Unit &unit : length.mostCommonUnits())
        print(unit.symbol() + QLatin1String(": ") + unit.description());
    return 0;
}
