#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <cmath>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestFuelEfficiency : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order. The distance-per-volume units are reciprocal
        // (liters per 100 km = multiplier / amount) and are checked by the
        // conversions below.
        verifyCategory(FuelEfficiencyCategory, {
        {LiterPer100Kilometers, "l/100 km", 1, Default, "liters per 100 kilometers", "liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km;l/100km;L/100km", "%1 liters per 100 kilometers", "%1 liters per 100 kilometers", "%1 liters per 100 kilometers"},
        {MilePerUsGallon, "mpg", 100 * 3.785411784 / 1.609344, Common, "miles per US gallon", "mile per US gallon;miles per US gallon;mpg", "%1 miles per US gallon", "%1 mile per US gallon", "%1 miles per US gallon", false},
        {MilePerImperialGallon, "mpg (imperial)", 100 * 4.54609 / 1.609344, Common, "miles per imperial gallon", "mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;mpg (imp)", "%1 miles per imperial gallon", "%1 mile per imperial gallon", "%1 miles per imperial gallon", false},
        {KilometerPerLiter, "kmpl", 100, Common, "kilometers per liter", "kilometer per liter;kilometers per liter;kmpl;km/l", "%1 kilometers per liter", "%1 kilometer per liter", "%1 kilometers per liter", false},
        });
    }

    void evCatalogue()
    {
        // In registration order; multipliers are kilowatt-hours per 100 km.
        // The distance-per-energy units are reciprocal and are checked by the
        // conversions below.
        verifyCategory(ElectricVehicleConsumptionCategory, {
        {KilowattHourPer100Kilometers, "kWh/100 km", 1.0, Default, "kilowatt-hours per 100 kilometers", "kilowatt-hour per 100 kilometers;kilowatt-hours per 100 kilometers;kWh/100 km;kWh/100km;kilowatt-hour per 100 kilometres;kilowatt-hours per 100 kilometres", "%1 kilowatt-hours per 100 kilometers", "%1 kilowatt-hour per 100 kilometers", "%1 kilowatt-hours per 100 kilometers"},
        {WattHourPerKilometer, "Wh/km", 0.1, Common, "watt-hours per kilometer", "watt-hour per kilometer;watt-hours per kilometer;Wh/km;watt-hour per kilometre;watt-hours per kilometre", "%1 watt-hours per kilometer", "%1 watt-hour per kilometer", "%1 watt-hours per kilometer"},
        {WattHourPerMile, "Wh/mi", 0.0621371192237334, Common, "watt-hours per mile", "watt-hour per mile;watt-hours per mile;Wh/mi", "%1 watt-hours per mile", "%1 watt-hour per mile", "%1 watt-hours per mile"},
        {KilometerPerKilowattHour, "km/kWh", 100.0, Plain, "kilometers per kilowatt-hour", "kilometer per kilowatt-hour;kilometers per kilowatt-hour;km/kWh;kilometre per kilowatt-hour;kilometres per kilowatt-hour", "%1 kilometers per kilowatt-hour", "%1 kilometer per kilowatt-hour", "%1 kilometers per kilowatt-hour", false},
        {MilePerKilowattHour, "mi/kWh", 62.1371192237334, Common, "miles per kilowatt-hour", "mile per kilowatt-hour;miles per kilowatt-hour;mi/kWh", "%1 miles per kilowatt-hour", "%1 mile per kilowatt-hour", "%1 miles per kilowatt-hour", false},
        });
    }

    void evCategory()
    {
        const UnitCategory ev = Converter().category(ElectricVehicleConsumptionCategory);
        QCOMPARE(ev.name(), QStringLiteral("Electric Vehicle Consumption"));
        QCOMPARE(ev.description(), QStringLiteral("Electric Vehicle Consumption"));
        QCOMPARE(ev.defaultUnit().id(), KilowattHourPer100Kilometers);
    }

    // x km/kWh is 100/x kWh/100 km, x mi/kWh 100/(1.609344 x), worked by hand.
    void evConversions_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("expected");

        QTest::newRow("5 km/kWh") << 5.0 << "km/kWh" << "kWh/100 km" << 20.0;
        QTest::newRow("16 kWh/100 km in km/kWh") << 16.0 << "kWh/100km" << "km/kWh" << 6.25;
        QTest::newRow("4 mi/kWh") << 4.0 << "mi/kWh" << "kWh/100 km" << 15.534279805933350;
        QTest::newRow("250 Wh/mi in Wh/km") << 250.0 << "Wh/mi" << "Wh/km" << 155.34279805933350;
        QTest::newRow("160 Wh/km in kWh/100 km") << 160.0 << "Wh/km" << "kWh/100 km" << 16.0;
        QTest::newRow("4 mi/kWh in km/kWh") << 4.0 << "mi/kWh" << "km/kWh" << 6.437376;
        QTest::newRow("0 km/kWh") << 0.0 << "km/kWh" << "kWh/100 km" << qInf();
    }

    void evConversions()
    {
        QFETCH(double, amount);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, expected);
        const double actual = Value(amount, from).convertTo(to).number();
        QVERIFY2(actual == expected || std::fabs(actual - expected) <= 1e-12 * std::fabs(expected),
                 qPrintable(QString::number(actual, 'g', 17)));
    }

    void category()
    {
        const UnitCategory fuel = Converter().category(FuelEfficiencyCategory);
        QCOMPARE(fuel.name(), QStringLiteral("Fuel Efficiency"));
        QCOMPARE(fuel.description(), QStringLiteral("Fuel Efficiency"));
        // The default is also the one linear unit, the pivot through which the others convert.
        QCOMPARE(fuel.defaultUnit().id(), LiterPer100Kilometers);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        // One of each reciprocal unit gives its constant.
        QTest::newRow("1 mpg") << 1.0 << "mpg" << "l/100 km" << 235.2145833333333;
        QTest::newRow("1 mpg (imperial)") << 1.0 << "mpg (imperial)" << "l/100 km" << 282.48093633182214;
        QTest::newRow("1 kmpl") << 1.0 << "kmpl" << "l/100 km" << 100.0;
        QTest::newRow("10 mpg") << 10.0 << "mpg" << "l/100 km" << 23.52145833333333;
        QTest::newRow("45 mpg") << 45.0 << "mpg" << "l/100 km" << 5.2269907407407405;
        QTest::newRow("5 l/100 km in mpg") << 5.0 << "l/100 km" << "mpg" << 47.04291666666666;
        QTest::newRow("4 l/100 km in kmpl") << 4.0 << "l/100 km" << "kmpl" << 25.0;
        // Between two reciprocal units, through liters per 100 km.
        QTest::newRow("20 kmpl in mpg") << 20.0 << "kmpl" << "mpg" << 47.04291666666666;
        QTest::newRow("30 mpg in mpg (imperial)") << 30.0 << "mpg" << "mpg (imperial)" << 36.02849776514565;
        QTest::newRow("45 mpg in mpg (imperial)") << 45.0 << "mpg" << "mpg (imperial)" << 54.04274664771847;
        // No guard against zero.
        QTest::newRow("0 mpg") << 0.0 << "mpg" << "l/100 km" << qInf();
        QTest::newRow("0 l/100 km in mpg") << 0.0 << "l/100 km" << "mpg" << qInf();
        QTest::newRow("to the default") << 50.0 << "km/l" << "" << 2.0;
    }

    void conversions()
    {
        ConversionTable::verifyByName();
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("l/100 km") << "l/100 km" << int(LiterPer100Kilometers);
        QTest::newRow("L/100 km") << "L/100 km" << int(LiterPer100Kilometers);
        QTest::newRow("l/100km") << "l/100km" << int(LiterPer100Kilometers);
        QTest::newRow("L/100km") << "L/100km" << int(LiterPer100Kilometers);
        QTest::newRow("L/100 KM") << "L/100 KM" << int(InvalidUnit);
        QTest::newRow("LITERS PER 100 KILOMETERS") << "LITERS PER 100 KILOMETERS" << int(InvalidUnit);
        QTest::newRow("mpg (imperial)") << "mpg (imperial)" << int(MilePerImperialGallon);
        QTest::newRow("imp mpg") << "imp mpg" << int(MilePerImperialGallon);
        QTest::newRow("mpg (imp)") << "mpg (imp)" << int(MilePerImperialGallon);
        QTest::newRow("km/l") << "km/l" << int(KilometerPerLiter);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(FuelEfficiencyCategory);
    }
};

QTEST_GUILESS_MAIN(TestFuelEfficiency)
#include "tst_fuelefficiency.moc"
