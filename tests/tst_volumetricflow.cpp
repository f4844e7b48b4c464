#include "cataloguecheck.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestVolumetricFlow : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are cubic meters per second.
        verifyCategory(VolumetricFlowCategory, {
        {CubicMeterPerSecond, "m³/s", 1.0, Default, "cubic meters per second", "cubic meter per second;cubic meters per second;m³/s;m3/s;m^3/s;cubic metre per second;cubic metres per second", "%1 cubic meters per second", "%1 cubic meter per second", "%1 cubic meters per second"},
        {CubicMeterPerHour, "m³/h", 0.0002777777777777778, Common, "cubic meters per hour", "cubic meter per hour;cubic meters per hour;m³/h;m3/h;m^3/h;cubic metre per hour;cubic metres per hour", "%1 cubic meters per hour", "%1 cubic meter per hour", "%1 cubic meters per hour"},
        {LiterPerSecond, "l/s", 0.001, Common, "liters per second", "liter per second;liters per second;l/s;L/s;litre per second;litres per second", "%1 liters per second", "%1 liter per second", "%1 liters per second"},
        {LiterPerMinute, "l/min", 1.6666666666666667e-05, Common, "liters per minute", "liter per minute;liters per minute;l/min;L/min;lpm;LPM;litre per minute;litres per minute", "%1 liters per minute", "%1 liter per minute", "%1 liters per minute"},
        {LiterPerHour, "l/h", 2.7777777777777776e-07, Plain, "liters per hour", "liter per hour;liters per hour;l/h;L/h;litre per hour;litres per hour", "%1 liters per hour", "%1 liter per hour", "%1 liters per hour"},
        {UsGallonPerMinute, "gpm", 6.30901964e-05, Common, "U.S. gallons per minute", "U.S. gallon per minute;U.S. gallons per minute;gpm;GPM;gal/min;US gallon per minute;US gallons per minute;gallon per minute;gallons per minute", "%1 U.S. gallons per minute", "%1 U.S. gallon per minute", "%1 U.S. gallons per minute"},
        {ImperialGallonPerMinute, "imp gpm", 7.576816666666667e-05, Plain, "imperial gallons per minute", "imperial gallon per minute;imperial gallons per minute;imp gpm;imp gal/min", "%1 imperial gallons per minute", "%1 imperial gallon per minute", "%1 imperial gallons per minute"},
        {CubicFootPerMinute, "cfm", 0.0004719474432, Common, "cubic feet per minute", "cubic foot per minute;cubic feet per minute;cfm;CFM;ft³/min;ft3/min;cu ft/min", "%1 cubic feet per minute", "%1 cubic foot per minute", "%1 cubic feet per minute"},
        });
    }

    void category()
    {
        const UnitCategory category = Converter().category(VolumetricFlowCategory);
        QCOMPARE(category.name(), QStringLiteral("Volumetric Flow"));
        QCOMPARE(category.description(), QStringLiteral("Volumetric Flow"));
        QCOMPARE(category.defaultUnit().id(), CubicMeterPerSecond);
        QCOMPARE(Converter().category(QStringLiteral("Volumetric Flow")), category);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("L/min") << "L/min" << int(LiterPerMinute);
        QTest::newRow("lpm") << "lpm" << int(LiterPerMinute);
        QTest::newRow("GPM") << "GPM" << int(UsGallonPerMinute);
        QTest::newRow("gal/min") << "gal/min" << int(UsGallonPerMinute);
        QTest::newRow("imp gpm") << "imp gpm" << int(ImperialGallonPerMinute);
        QTest::newRow("CFM") << "CFM" << int(CubicFootPerMinute);
        QTest::newRow("ft³/min") << "ft³/min" << int(CubicFootPerMinute);
        QTest::newRow("m3/h") << "m3/h" << int(CubicMeterPerHour);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(VolumetricFlowCategory, LookupTable::ConverterWide);
    }
};

QTEST_GUILESS_MAIN(TestVolumetricFlow)
#include "tst_volumetricflow.moc"
