#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestSpeed : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are meters per second. The
        // Beaufort scale's power law is checked by the conversions below.
        verifyCategory(SpeedCategory, {
        {MeterPerSecond, "m/s", 1, Default, "meters per second", "meter per second;meters per second;m/s;ms", "%1 meters per second", "%1 meter per second", "%1 meters per second"},
        {KilometerPerHour, "km/h", 1000.0 / 3600, Common, "kilometers per hour", "kilometer per hour;kilometers per hour;km/h;kmh;kph", "%1 kilometers per hour", "%1 kilometer per hour", "%1 kilometers per hour"},
        {MilePerHour, "mph", 0.44704, Common, "miles per hour", "mile per hour;miles per hour;mph", "%1 miles per hour", "%1 mile per hour", "%1 miles per hour"},
        {FootPerSecond, "ft/s", 0.3048, Plain, "feet per second", "foot per second;feet per second;ft/s;ft/sec;fps", "%1 feet per second", "%1 foot per second", "%1 feet per second"},
        {InchPerSecond, "in/s", 0.0254, Plain, "inches per second", "inch per second;inches per second;in/s;in/sec;ips", "%1 inches per second", "%1 inch per second", "%1 inches per second"},
        {Knot, "kt", 1852.0 / 3600, Common, "knots", "knot;knots;kt;nautical miles per hour;kn", "%1 knots", "%1 knot", "%1 knots"},
        {Mach, "Ma", 343, Common, "Mach", "mach;machs;Ma;speed of sound", "Mach %1", "Mach %1", "Mach %1"},
        {SpeedOfLight, "c", 299792458, Plain, "speed of light", "speed of light;c", "%1 speed of light", "%1 speed of light", "%1 speed of light"},
        {Beaufort, "bft", 1, Plain, "Beaufort", "Beaufort;Bft;bft", "%1 on the Beaufort scale", "%1 on the Beaufort scale", "%1 on the Beaufort scale", false},
        {FootPerMinute, "ft/min", 0.00508, Plain, "feet per minute", "foot per minute;feet per minute;ft/min;fpm", "%1 feet per minute", "%1 foot per minute", "%1 feet per minute"},
        {KilometerPerSecond, "km/s", 1000.0, Plain, "kilometers per second", "kilometer per second;kilometers per second;km/s;kilometre per second;kilometres per second", "%1 kilometers per second", "%1 kilometer per second", "%1 kilometers per second"},
        {MinutePerKilometer, "min/km", 16.666666666666668, Plain, "minutes per kilometer", "minute per kilometer;minutes per kilometer;min/km;minute per kilometre;minutes per kilometre", "%1 minutes per kilometer", "%1 minute per kilometer", "%1 minutes per kilometer", false},
        {MinutePerMile, "min/mi", 26.8224, Plain, "minutes per mile", "minute per mile;minutes per mile;min/mi", "%1 minutes per mile", "%1 minute per mile", "%1 minutes per mile", false},
        });
    }

    void category()
    {
        // The Converter is a temporary that is gone after this statement; the category handle
        // stays usable without it.
        const UnitCategory speed = Converter().category(SpeedCategory);
        QCOMPARE(speed.name(), QStringLiteral("Speed"));
        QCOMPARE(speed.description(), QStringLiteral("Speed"));
        QCOMPARE(speed.defaultUnit().id(), MeterPerSecond);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("Beaufort 0") << 0.0 << "Bft" << "m/s" << 0.0;
        QTest::newRow("Beaufort 1") << 1.0 << "Bft" << "m/s" << 0.836;
        QTest::newRow("Beaufort 4") << 4.0 << "Bft" << "m/s" << 6.688;
        QTest::newRow("Beaufort 12") << 12.0 << "Bft" << "m/s" << 34.75186740306195;
        QTest::newRow("Beaufort 10") << 10.0 << "Bft" << "m/s" << 26.43664123900765;
        QTest::newRow("1 m/s in Beaufort") << 1.0 << "m/s" << "Bft" << 1.1268405883429236;
        QTest::newRow("0.836 m/s in Beaufort") << 0.836 << "m/s" << "Bft" << 1.0;
        QTest::newRow("10 m/s in Beaufort") << 10.0 << "m/s" << "Bft" << 5.230330692114167;
        QTest::newRow("100 km/h in Beaufort") << 100.0 << "km/h" << "Bft" << 10.335404566138754;
        // A negative base under a non-integral power.
        QTest::newRow("Beaufort -1") << -1.0 << "Bft" << "m/s" << qQNaN();
        QTest::newRow("-1 m/s in Beaufort") << -1.0 << "m/s" << "Bft" << qQNaN();

        QTest::newRow("100 km/h in m/s") << 100.0 << "km/h" << "m/s" << 27.77777777777778;
        QTest::newRow("1 km/h in mph") << 1.0 << "km/h" << "mph" << 0.6213711922373341;
        QTest::newRow("1 knot in km/h") << 1.0 << "kt" << "km/h" << 1.852;
        QTest::newRow("Mach 1 in km/h") << 1.0 << "Ma" << "km/h" << 1234.8;
        QTest::newRow("to the default") << 2.0 << "Ma" << "" << 686.0;
    }

    void conversions()
    {
        ConversionTable::verifyByName(ConversionTable::ValidUnlessNaN);
    }

    void beaufortRoundTrip()
    {
        const Value there = Value(12, QStringLiteral("Bft")).convertTo(QStringLiteral("m/s"));
        // The forward and inverse powers each round, so 12 comes back slightly smaller. The exact
        // expectation shows that the result is not snapped to a whole number.
        TAVRIM_COMPARE_EXACT(there.convertTo(Beaufort).number(), 11.999999999999998);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("bft") << "bft" << int(Beaufort);
        QTest::newRow("Bft") << "Bft" << int(Beaufort);
        QTest::newRow("kn") << "kn" << int(Knot);
        QTest::newRow("min/km") << "min/km" << int(MinutePerKilometer);
        QTest::newRow("Beaufort") << "Beaufort" << int(Beaufort);
        QTest::newRow("Mach") << "Mach" << int(InvalidUnit);
        QTest::newRow("mach") << "mach" << int(Mach);
        QTest::newRow("machs") << "machs" << int(Mach);
        QTest::newRow("Ma") << "Ma" << int(Mach);
        QTest::newRow("speed of sound") << "speed of sound" << int(Mach);
        QTest::newRow("c") << "c" << int(SpeedOfLight);
        QTest::newRow("C") << "C" << int(InvalidUnit);
        QTest::newRow("ms") << "ms" << int(MeterPerSecond);
        QTest::newRow("kph") << "kph" << int(KilometerPerHour);
        QTest::newRow("KPH") << "KPH" << int(InvalidUnit);
        QTest::newRow("nautical miles per hour") << "nautical miles per hour" << int(Knot);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(SpeedCategory);
    }

    // Speed is searched after Temperature and before Time.
    void lookupsAcrossCategories_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // Temperature knows only the capital "C", so the search passes it and reaches the speed of
        // light.
        QTest::newRow("c") << "c" << int(SpeedOfLight);
        QTest::newRow("C") << "C" << int(Celsius);
        QTest::newRow("ms") << "ms" << int(MeterPerSecond);
    }

    void lookupsAcrossCategories()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(Converter().unit(name).id()), id);
    }

    void printing_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");

        // The text pattern decides where the number goes: "Mach %1" puts it last, while the
        // Beaufort pattern starts with it.
        QTest::newRow("Mach 2") << 2.0 << "Ma" << "Mach 2";
        QTest::newRow("Beaufort 1.5") << 1.5 << "Bft" << "1.5 on the Beaufort scale";
    }

    void printing()
    {
        QFETCH(double, amount);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        QCOMPARE(Value(amount, unit).toString(0, 'g', -1, QLatin1Char(' ')), text);
    }
};

QTEST_GUILESS_MAIN(TestSpeed)
#include "tst_speed.moc"
