// Conversions against reference values worked out by hand from the
// definitions: NIST SP 811 (2008) Appendix B.8, the SI Brochure (9th
// edition), CODATA 2018 (the exact constants of the 2019 SI) and the IAU
// (2012 for the astronomical unit, 2015 for the parsec). Each value is the
// exact quotient of the definitions, written to 17 digits; a conversion
// passes within a relative 1e-12, which a factor rounded to six or seven
// figures misses by far.

#include <Tavrim/converter.h>

#include <QtTest>

#include <cmath>

using namespace Tavrim;

class TestReferenceValues : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("expected");

        auto row = [](const char *name, double amount, UnitId from, UnitId to, double expected) {
            QTest::newRow(name) << amount << int(from) << int(to) << expected;
        };

        // Length: the international yard of 0.9144 m, the mile of 1760 yards;
        // the light-year of 365.25 days at c = 299792458 m/s; the parsec of
        // 648000/π au.
        row("mi in m", 1, Mile, Meter, 1609.344);
        row("12 km in mi", 12, Kilometer, Mile, 7.4564543068480076);
        row("ly in m", 1, LightYear, Meter, 9460730472580800);
        row("au in m", 1, AstronomicalUnit, Meter, 149597870700);
        row("pc in au", 1, Parsec, AstronomicalUnit, 206264.80624709636);
        row("pc in ly", 1, Parsec, LightYear, 3.2615637771674336);

        // Area: the acre is 43560 ft², a square mile 640 acres.
        row("acre in m²", 1, Acre, SquareMeter, 4046.8564224);
        row("ft² in m²", 1, SquareFoot, SquareMeter, 0.09290304);
        row("mi² in km²", 1, SquareMile, SquareKilometer, 2.589988110336);
        row("mi² in acres", 1, SquareMile, Acre, 640);

        // Volume: the U.S. gallon is 231 in³, its fluid ounce 1/128, cup
        // 1/16 and pint 1/8; the imperial gallon 4.54609 l; the barrel 42
        // U.S. gallons.
        row("ft³ in l", 1, CubicFoot, Liter, 28.316846592);
        row("in³ in ml", 1, CubicInch, Milliliter, 16.387064);
        row("mi³ in km³", 1, CubicMile, CubicKilometer, 4.1681818254405796);
        row("gal in l", 1, UsGallon, Liter, 3.785411784);
        row("gal in in³", 1, UsGallon, CubicInch, 231);
        row("fl oz in ml", 1, FluidOunce, Milliliter, 29.5735295625);
        row("cup in ml", 1, Cup, Milliliter, 236.5882365);
        row("cup in fl oz", 1, Cup, FluidOunce, 8);
        row("US pt in ml", 1, UsPint, Milliliter, 473.176473);
        row("imperial pt in ml", 1, ImperialPint, Milliliter, 568.26125);
        row("bbl in l", 1, OilBarrel, Liter, 158.987294928);

        // Temperature: the degree Rankine is 5/9 K; water freezes at 491.67 °R
        // and 273.15 K.
        row("°R in K", 1, Rankine, Kelvin, 0.55555555555555556);
        row("491.67 °R in °C", 491.67, Rankine, Celsius, 0);
        row("671.67 °R in °C", 671.67, Rankine, Celsius, 100);
        row("32 °F in °R", 32, Fahrenheit, Rankine, 491.67);

        // Speed.
        row("100 km/h in m/s", 100, KilometerPerHour, MeterPerSecond, 27.777777777777778);
        row("kt in km/h", 1, Knot, KilometerPerHour, 1.852);
        row("mph in km/h", 1, MilePerHour, KilometerPerHour, 1.609344);

        // Mass: the pound is 0.45359237 kg, the troy ounce 480 grains of
        // 64.79891 mg; a newton weighs 1/9.80665 kg under the standard gravity.
        row("lb in kg", 1, Pound, Kilogram, 0.45359237);
        row("oz in g", 1, Ounce, Gram, 28.349523125);
        row("troy oz in g", 1, TroyOunce, Gram, 31.1034768);
        row("st in kg", 1, Stone, Kilogram, 6.35029318);
        row("N in kg", 1, MassNewton, Kilogram, 0.10197162129779282);
        row("kN in kg", 1, MassKilonewton, Kilogram, 101.97162129779282);
        row("kg in N", 1, Kilogram, MassNewton, 9.80665);

        // Pressure: the torr is 101325/760 Pa; the conventional mercury column
        // of 13595.1 kg/m³ under 9.80665 m/s²; the pound-force per square inch
        // from the pound and the inch.
        row("Torr in Pa", 1, Torr, Pascal, 133.32236842105263);
        row("760 Torr in atm", 760, Torr, Atmosphere, 1);
        row("mmHg in Pa", 1, MillimeterOfMercury, Pascal, 133.322387415);
        row("inHg in Pa", 1, InchOfMercury, Pascal, 3386.388640341);
        row("inHg in mmHg", 1, InchOfMercury, MillimeterOfMercury, 25.4);
        row("psi in Pa", 1, PoundForcePerSquareInch, Pascal, 6894.7572931683613);
        row("atm in psi", 1, Atmosphere, PoundForcePerSquareInch, 14.695948775513449);

        // Energy: e = 1.602176634e-19 C, N_A = 6.02214076e23 /mol,
        // h = 6.62607015e-34 J s, c = 299792458 m/s, all exact; the rydberg
        // R∞hc = 2.1798723611035e-18 J, which CODATA gives as
        // 13.605693122994 eV; the international-table Btu.
        row("eV in J", 1, Electronvolt, Joule, 1.602176634e-19);
        row("J/mol in J", 1, JoulePerMole, Joule, 1.6605390671738467e-24);
        row("kJ/mol in eV", 1, KilojoulePerMole, Electronvolt, 0.010364269656262174);
        row("Ry in eV", 1, Rydberg, Electronvolt, 13.605693122993704);
        row("BTU in J", 1, BritishThermalUnit, Joule, 1055.05585262);
        row("1 eV photon in nm", 1, Electronvolt, PhotonWavelength, 1239.8419843320026);
        row("500 nm photon in eV", 500, PhotonWavelength, Electronvolt, 2.4796839686640052);

        // Power: the metric horsepower, 75 kgf·m/s.
        row("hp in W", 1, Horsepower, Watt, 735.49875);

        // Fuel efficiency: 100 km per mile times the gallon in liters.
        row("mpg in l/100 km", 1, MilePerUsGallon, LiterPer100Kilometers, 235.21458333333333);
        row("imperial mpg in l/100 km", 1, MilePerImperialGallon, LiterPer100Kilometers,
            282.48093633182216);

        // Density.
        row("lb/ft³ in kg/m³", 1, PoundPerCubicFoot, KilogramPerCubicMeter, 16.018463373960140);
        row("kg/l in lb/ft³", 1, KilogramPerLiter, PoundPerCubicFoot, 62.427960576144612);
        row("lb/in³ in kg/m³", 1, PoundPerCubicInch, KilogramPerCubicMeter, 27679.904710203121);
        row("oz/in³ in kg/m³", 1, OuncePerCubicInch, KilogramPerCubicMeter, 1729.9940443876951);
        row("oz/ft³ in kg/m³", 1, OuncePerCubicFoot, KilogramPerCubicMeter, 1.0011539608725087);
        row("lb/yd³ in kg/m³", 1, PoundPerCubicYard, KilogramPerCubicMeter, 0.59327642125778295);

        // Force: the dyne is 1 g·cm/s², the pound-force 1 lb × 9.80665 m/s²,
        // the poundal 1 lb·ft/s².
        row("dyn in N", 1, Dyne, Newton, 1e-5);
        row("lbf in N", 1, PoundForce, Newton, 4.4482216152605);
        row("pdl in N", 1, Poundal, Newton, 0.138254954376);
        row("lbf in pdl", 1, PoundForce, Poundal, 32.174048556430446);

        // Heat transfer: the international-table Btu, the foot, the inch, the
        // hour and the degree Fahrenheit of 5/9 K. NIST SP 811 gives 1.730735,
        // 1.442279e-1, 3.154591 and 1.034971e1 to seven figures.
        row("Btu/(ft·h·°F) in W/(m·K)", 1, BtuPerFootHourDegreeFahrenheit, WattPerMeterKelvin,
            1.7307346663713911);
        row("Btu·in/(ft²·h·°F) in W/(m·K)", 1, BtuPerSquareFootHourDegreeFahrenheitPerInch,
            WattPerMeterKelvin, 0.14422788886428259);
        row("Btu/(h·ft²) in W/m²", 1, BtuPerHourPerSquareFoot, WattPerSquareMeter,
            3.1545907450630488);
        row("Btu/(h·ft³) in W/m³", 1, BtuPerHourPerCubicFoot, WattPerCubicMeter,
            10.349707168842024);

        // Permeability: the darcy is 1e-12 m² / 1.01325 (1 cP, 1 cm³/s through
        // 1 cm² under 1 atm/cm).
        row("µm² in darcy", 1, PermeabilitySquareMicrometer, Darcy, 1.01325);
        row("darcy in µm²", 1, Darcy, PermeabilitySquareMicrometer, 0.98692326671601283);
    }

    void conversions()
    {
        QFETCH(double, amount);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, expected);
        const Value result = Value(amount, UnitId(from)).convertTo(UnitId(to));
        QCOMPARE(int(result.unit().id()), to);
        const double actual = result.number();
        QVERIFY2(std::fabs(actual - expected) <= 1e-12 * std::fabs(expected),
                 qPrintable(QStringLiteral("actual %1, expected %2")
                                .arg(actual, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
    }

    // What a user reads at the default six significant digits.
    void printed_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("text");

        QTest::newRow("12 km in mi") << 12.0 << "km" << "mi" << "7.45645 miles";
        QTest::newRow("491.67 R in °C") << 491.67 << "R" << "°C" << "0 degrees Celsius";
        QTest::newRow("1 dyn in N") << 1.0 << "dyn" << "mN" << "0.01 millinewtons";
        QTest::newRow("100 kg in N") << 100.0 << "kg" << "N" << "980.665 newtons";
    }

    void printed()
    {
        QFETCH(double, amount);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, text);
        QCOMPARE(Value(amount, from).convertTo(to).toString(), text);
    }
};

QTEST_GUILESS_MAIN(TestReferenceValues)
#include "tst_referencevalues.moc"
