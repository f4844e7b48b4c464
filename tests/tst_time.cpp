#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestTime : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are seconds.
        verifyCategory(TimeCategory, {
        {Yottasecond, "Ys", 1e24, Plain, "yottaseconds", "yottasecond;yottaseconds;Ys", "%1 yottaseconds", "%1 yottasecond", "%1 yottaseconds"},
        {Zettasecond, "Zs", 1e21, Plain, "zettaseconds", "zettasecond;zettaseconds;Zs", "%1 zettaseconds", "%1 zettasecond", "%1 zettaseconds"},
        {Exasecond, "Es", 1e18, Plain, "exaseconds", "exasecond;exaseconds;Es", "%1 exaseconds", "%1 exasecond", "%1 exaseconds"},
        {Petasecond, "Ps", 1e15, Plain, "petaseconds", "petasecond;petaseconds;Ps", "%1 petaseconds", "%1 petasecond", "%1 petaseconds"},
        {Terasecond, "Ts", 1e12, Plain, "teraseconds", "terasecond;teraseconds;Ts", "%1 teraseconds", "%1 terasecond", "%1 teraseconds"},
        {Gigasecond, "Gs", 1e9, Plain, "gigaseconds", "gigasecond;gigaseconds;Gs", "%1 gigaseconds", "%1 gigasecond", "%1 gigaseconds"},
        {Megasecond, "Ms", 1e6, Plain, "megaseconds", "megasecond;megaseconds;Ms", "%1 megaseconds", "%1 megasecond", "%1 megaseconds"},
        {Kilosecond, "ks", 1e3, Plain, "kiloseconds", "kilosecond;kiloseconds;ks", "%1 kiloseconds", "%1 kilosecond", "%1 kiloseconds"},
        {Hectosecond, "hs", 1e2, Plain, "hectoseconds", "hectosecond;hectoseconds;hs", "%1 hectoseconds", "%1 hectosecond", "%1 hectoseconds"},
        {Decasecond, "das", 1e1, Plain, "decaseconds", "decasecond;decaseconds;das", "%1 decaseconds", "%1 decasecond", "%1 decaseconds"},
        {Second, "s", 1e0, Default, "seconds", "second;seconds;s", "%1 seconds", "%1 second", "%1 seconds"},
        {Decisecond, "ds", 1e-1, Plain, "deciseconds", "decisecond;deciseconds;ds", "%1 deciseconds", "%1 decisecond", "%1 deciseconds"},
        {Centisecond, "cs", 1e-2, Plain, "centiseconds", "centisecond;centiseconds;cs", "%1 centiseconds", "%1 centisecond", "%1 centiseconds"},
        {Millisecond, "ms", 1e-3, Plain, "milliseconds", "millisecond;milliseconds;ms", "%1 milliseconds", "%1 millisecond", "%1 milliseconds"},
        {Microsecond, "µs", 1e-6, Plain, "microseconds", "microsecond;microseconds;µs;us", "%1 microseconds", "%1 microsecond", "%1 microseconds"},
        {Nanosecond, "ns", 1e-9, Plain, "nanoseconds", "nanosecond;nanoseconds;ns", "%1 nanoseconds", "%1 nanosecond", "%1 nanoseconds"},
        {Picosecond, "ps", 1e-12, Plain, "picoseconds", "picosecond;picoseconds;ps", "%1 picoseconds", "%1 picosecond", "%1 picoseconds"},
        {Femtosecond, "fs", 1e-15, Plain, "femtoseconds", "femtosecond;femtoseconds;fs", "%1 femtoseconds", "%1 femtosecond", "%1 femtoseconds"},
        {Attosecond, "as", 1e-18, Plain, "attoseconds", "attosecond;attoseconds;as", "%1 attoseconds", "%1 attosecond", "%1 attoseconds"},
        {Zeptosecond, "zs", 1e-21, Plain, "zeptoseconds", "zeptosecond;zeptoseconds;zs", "%1 zeptoseconds", "%1 zeptosecond", "%1 zeptoseconds"},
        {Yoctosecond, "ys", 1e-24, Plain, "yoctoseconds", "yoctosecond;yoctoseconds;ys", "%1 yoctoseconds", "%1 yoctosecond", "%1 yoctoseconds"},
        {Minute, "min", 60, Common, "minutes", "minute;minutes;min", "%1 minutes", "%1 minute", "%1 minutes"},
        {Hour, "h", 3600, Common, "hours", "hour;hours;h", "%1 hours", "%1 hour", "%1 hours"},
        {Day, "d", 86400, Common, "days", "day;days;d", "%1 days", "%1 day", "%1 days"},
        {Week, "w", 604800, Common, "weeks", "week;weeks;w", "%1 weeks", "%1 week", "%1 weeks"},
        {JulianYear, "a", 31557600, Plain, "Julian years", "Julian year;Julian years;a", "%1 Julian years", "%1 Julian year", "%1 Julian years"},
        {LeapYear, "lpy", 31622400, Plain, "leap years", "leap year;leap years;lpy", "%1 leap years", "%1 leap year", "%1 leap years"},
        {Year, "y", 31536000, Common, "year", "year;years;y", "%1 year", "%1 year", "%1 years"},
        {Month, "mo", 2628000.0, Plain, "months", "month;months;mo", "%1 months", "%1 month", "%1 months"},
        {Fortnight, "fortnight", 1209600.0, Plain, "fortnights", "fortnight;fortnights", "%1 fortnights", "%1 fortnight", "%1 fortnights"},
        {Decade, "decade", 315360000.0, Plain, "decades", "decade;decades", "%1 decades", "%1 decade", "%1 decades"},
        {Century, "century", 3153600000.0, Plain, "centuries", "century;centuries", "%1 centuries", "%1 century", "%1 centuries"},
        {Millennium, "millennium", 31536000000.0, Plain, "millennia", "millennium;millennia;millenniums", "%1 millennia", "%1 millennium", "%1 millennia"},
        });
    }

    void category()
    {
        // Name and description are read through different getters, so both are compared although
        // they hold the same word.
        const UnitCategory time = Converter().category(TimeCategory);
        QCOMPARE(time.name(), QStringLiteral("Time"));
        QCOMPARE(time.description(), QStringLiteral("Time"));
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("week in days") << 1.0 << "week" << "d" << 7.0;
        QTest::newRow("year in days") << 1.0 << "y" << "d" << 365.0;
        QTest::newRow("Julian year in days") << 1.0 << "a" << "d" << 365.25;
        QTest::newRow("Julian year in years") << 1.0 << "a" << "y" << 1.0006849315068493;
        QTest::newRow("leap year in days") << 1.0 << "leap year" << "d" << 366.0;
        QTest::newRow("90 minutes in hours") << 90.0 << "min" << "h" << 1.5;
        QTest::newRow("hour in microseconds") << 1.0 << "h" << "µs" << 3600000000.0;
        QTest::newRow("to the default") << 2.5 << "min" << "" << 150.0;
    }

    void conversions()
    {
        // Units from this category only: "ms", "a", "d" and others mean
        // other units in categories searched earlier.
        ConversionTable::verifyInCategory(TimeCategory, ConversionTable::TargetUnit);
    }

    void printing_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");

        // The year's real form keeps the noun in the singular.
        QTest::newRow("real form") << 2.5 << "2.5 year";
        // 2.0 prints as "2", without a fraction, and so takes the integer plural, the last pattern
        // of the Year row.
        QTest::newRow("integer plural") << 2.0 << "2 years";
        QTest::newRow("integer singular") << 1.0 << "1 year";
    }

    void printing()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        const Unit year = Converter().category(TimeCategory).unit(Year);
        // Width 0 asks for no padding, and precision -1 leaves the number of digits to the
        // default.
        QCOMPARE(Value(amount, year).toString(0, 'g', -1, QLatin1Char(' ')), text);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("w") << "w" << int(Week);
        QTest::newRow("week") << "week" << int(Week);
        QTest::newRow("weeks") << "weeks" << int(Week);
        QTest::newRow("lpy") << "lpy" << int(LeapYear);
        QTest::newRow("mo") << "mo" << int(Month);
        QTest::newRow("millennia") << "millennia" << int(Millennium);
        QTest::newRow("leap year") << "leap year" << int(LeapYear);
        QTest::newRow("leap years") << "leap years" << int(LeapYear);
        QTest::newRow("ms") << "ms" << int(Millisecond);
        QTest::newRow("Ms") << "Ms" << int(Megasecond);
        QTest::newRow("us") << "us" << int(Microsecond);
        QTest::newRow("micro sign") << "\u00b5s" << int(Microsecond);
        QTest::newRow("das") << "das" << int(Decasecond);
        QTest::newRow("julian year") << "julian year" << int(InvalidUnit);
        QTest::newRow("minute") << "minute" << int(Minute);
        QTest::newRow("second") << "second" << int(Second);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(TimeCategory);
    }
};

QTEST_GUILESS_MAIN(TestTime)
#include "tst_time.moc"
