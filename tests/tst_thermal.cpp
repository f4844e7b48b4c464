#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestThermal : public QObject
{
    Q_OBJECT

private slots:
    void conductivityCatalogue()
    {
        // Multipliers are watts per meter kelvin.
        verifyCategory(ThermalConductivityCategory, {
        {WattPerMeterKelvin, "W/m·K", 1, Default, "watt per meter kelvin", "watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K;W/m·K", "%1 watts per meter kelvin", "%1 watt per meter kelvin", "%1 watts per meter kelvin"},
        {BtuPerFootHourDegreeFahrenheit, "Btu/ft·hr·°F", 1055.05585262 / 609.6, Common, "btu per foot hour degree Fahrenheit", "btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;btu per foot-hour-Fahrenheit;Btu/ft-hr-F;Btu/ft·hr·°F", "%1 btu per foot hour degree Fahrenheit", "%1 btu per foot hour degree Fahrenheit", "%1 btu per foot hour degree Fahrenheit"},
        {BtuPerSquareFootHourDegreeFahrenheitPerInch, "Btu/ft²·hr·°F/in", 1055.05585262 / 7315.2, Common, "btu per square foot hour degree Fahrenheit per inch", "btu per square foot hour degree Fahrenheit per inch;btu per foot squared hour Fahrenheit per inch;btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in;Btu/ft²·hr·°F/in", "%1 btu per square foot hour degree Fahrenheit per inch", "%1 btu per square foot hour degree Fahrenheit per inch", "%1 btu per square foot hour degree Fahrenheit per inch"},
        });
    }

    void fluxDensityCatalogue()
    {
        // Multipliers are watts per square meter.
        verifyCategory(ThermalFluxDensityCategory, {
        {WattPerSquareMeter, "W/m²", 1, Default, "watt per square meter", "watt per square meter;W/m2;W/m^2;W/m²", "%1 watts per square meter", "%1 watt per square meter", "%1 watts per square meter"},
        {BtuPerHourPerSquareFoot, "Btu/hr/ft²", 1055.05585262 / 334.450944, Common, "btu per hour per square foot", "btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;Btu/ft2/hr;Btu/hr/ft²", "%1 btu per hour per square foot", "%1 btu per hour per square foot", "%1 btu per hour per square foot"},
        });
    }

    void generationCatalogue()
    {
        // Multipliers are watts per cubic meter.
        verifyCategory(ThermalGenerationCategory, {
        {WattPerCubicMeter, "W/m³", 1, Default, "watt per cubic meter", "watt per cubic meter;W/m3;W/m^3;W/m³", "%1 watts per cubic meter", "%1 watt per cubic meter", "%1 watts per cubic meter"},
        {BtuPerHourPerCubicFoot, "Btu/hr/ft³", 1055.05585262 / 101.9406477312, Common, "btu per hour per cubic foot", "btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;Btu/ft3/hr;Btu/hr/ft³", "%1 btu per hour per cubic foot", "%1 btu per hour per cubic foot", "%1 btu per hour per cubic foot"},
        });
    }

    void categories_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");

        // The ids are cast to int because a value streamed into a row must have exactly the type
        // of its column.
        QTest::newRow("conductivity") << int(ThermalConductivityCategory) << "Thermal Conductivity";
        QTest::newRow("flux density") << int(ThermalFluxDensityCategory) << "Thermal Flux Density";
        QTest::newRow("generation") << int(ThermalGenerationCategory) << "Thermal Generation";
    }

    void categories() { LookupTable::verifyCategoryName(); }

    // By identifier: the symbols are no lookup keys.
    void conversions_data()
    {
        ConversionTable::addIdColumns();

        QTest::newRow("Btu/ft·hr·°F in W/m·K")
            << 1.0 << int(BtuPerFootHourDegreeFahrenheit) << int(WattPerMeterKelvin) << 1.730734666371391;
        QTest::newRow("W/m·K in Btu/ft·hr·°F")
            << 1.0 << int(WattPerMeterKelvin) << int(BtuPerFootHourDegreeFahrenheit)
            << 0.5777893165429983;
        // An inch is a twelfth of a foot: the conductivity of one Btu through
        // an inch is a twelfth of one through a foot.
        QTest::newRow("Btu/ft²·hr·°F/in in Btu/ft·hr·°F")
            << 1.0 << int(BtuPerSquareFootHourDegreeFahrenheitPerInch)
            << int(BtuPerFootHourDegreeFahrenheit) << 0.08333333333333334;
        QTest::newRow("Btu/ft·hr·°F in Btu/ft²·hr·°F/in")
            << 1.0 << int(BtuPerFootHourDegreeFahrenheit)
            << int(BtuPerSquareFootHourDegreeFahrenheitPerInch) << 12.0;
        QTest::newRow("10 Btu/hr/ft² in W/m²")
            << 10.0 << int(BtuPerHourPerSquareFoot) << int(WattPerSquareMeter) << 31.545907450630487;
        QTest::newRow("W/m² in Btu/hr/ft²")
            << 1.0 << int(WattPerSquareMeter) << int(BtuPerHourPerSquareFoot) << 0.3169983306281505;
        QTest::newRow("100 Btu/hr/ft³ in W/m³")
            << 100.0 << int(BtuPerHourPerCubicFoot) << int(WattPerCubicMeter) << 1034.9707168842024;
    }

    void conversions()
    {
        ConversionTable::verifyById();
    }

    void lookups_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        const int conductivity = ThermalConductivityCategory, flux = ThermalFluxDensityCategory,
                  generation = ThermalGenerationCategory;
        QTest::newRow("W/m·K") << conductivity << "W/m·K" << int(WattPerMeterKelvin);
        QTest::newRow("W/mK") << conductivity << "W/mK" << int(WattPerMeterKelvin);
        QTest::newRow("W/m.K") << conductivity << "W/m.K" << int(WattPerMeterKelvin);
        QTest::newRow("Btu/ft·hr·°F")
            << conductivity << "Btu/ft·hr·°F" << int(BtuPerFootHourDegreeFahrenheit);
        QTest::newRow("Btu/ft-hr-F")
            << conductivity << "Btu/ft-hr-F" << int(BtuPerFootHourDegreeFahrenheit);
        QTest::newRow("Btu/ft^2-hr-F/in")
            << conductivity << "Btu/ft^2-hr-F/in"
            << int(BtuPerSquareFootHourDegreeFahrenheitPerInch);
        QTest::newRow("W/m²") << flux << "W/m²" << int(WattPerSquareMeter);
        QTest::newRow("W/m2") << flux << "W/m2" << int(WattPerSquareMeter);
        QTest::newRow("W/m^2") << flux << "W/m^2" << int(WattPerSquareMeter);
        QTest::newRow("Btu/ft2/hr") << flux << "Btu/ft2/hr" << int(BtuPerHourPerSquareFoot);
        QTest::newRow("W/m³") << generation << "W/m³" << int(WattPerCubicMeter);
        QTest::newRow("W/m3") << generation << "W/m3" << int(WattPerCubicMeter);
        QTest::newRow("W/m^3") << generation << "W/m^3" << int(WattPerCubicMeter);
        QTest::newRow("Btu/ft3/hr") << generation << "Btu/ft3/hr" << int(BtuPerHourPerCubicFoot);
        QTest::newRow("case matters") << generation << "w/m3" << int(InvalidUnit);
    }

    void lookups() { LookupTable::verifyInRowCategory(); }

    // No other category lists any of these names, so a converter-wide
    // lookup finds each one here.
    void keysAreOwn_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("conductivity") << int(ThermalConductivityCategory);
        QTest::newRow("flux density") << int(ThermalFluxDensityCategory);
        QTest::newRow("generation") << int(ThermalGenerationCategory);
    }

    void keysAreOwn() { LookupTable::verifyKeysAreOwn(); }
};

QTEST_GUILESS_MAIN(TestThermal)
#include "tst_thermal.moc"
