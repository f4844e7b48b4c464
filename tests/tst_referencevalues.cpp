// Conversions against reference values worked out by hand from the
// definitions: NIST SP 811 (2008) Appendix B.8, the SI Brochure (9th
// edition), CODATA 2018 (the exact constants of the 2019 SI) and the IAU
// (2012 for the astronomical unit, 2015 for the parsec). Each value is the
// exact quotient of the definitions (worked in exact rational arithmetic,
// not by the library), written to 17 digits; a conversion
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

        // Length: the furlong is 660 ft, the chain 66 ft, the rod 16.5 ft, the fathom
        // 6 ft, the league 3 mi, the hand 4 in; the typographic point 1/72 in and
        // the pica 1/6 in.
        row("furlong in m", 1, Furlong, Meter, 201.168);
        row("furlong in chains", 1, Furlong, Chain, 10);
        row("rod in ft", 1, Rod, Foot, 16.5);
        row("rod in m", 1, Rod, Meter, 5.0292);
        row("fathom in m", 1, Fathom, Meter, 1.8288);
        row("league in mi", 1, League, Mile, 3);
        row("league in m", 1, League, Meter, 4828.032);
        row("hand in cm", 1, Hand, Centimeter, 10.16);
        row("DTP pt in mm", 1, TypographicPoint, Millimeter, 0.35277777777777778);
        row("pica in DTP pt", 1, Pica, TypographicPoint, 12);
        row("pica in in", 1, Pica, Inch, 0.16666666666666667);

        // Area and volume: the yard of 0.9144 m; the U.S. quart 1/4, tablespoon 1/256
        // and teaspoon 1/768 U.S. gallon of 231 in³; the imperial quart 1/4 and fluid
        // ounce 1/160 of 4.54609 l; the acre-foot 43560 ft³.
        row("yd² in m²", 1, SquareYard, SquareMeter, 0.83612736);
        row("yd² in ft²", 1, SquareYard, SquareFoot, 9);
        row("qt in l", 1, UsQuart, Liter, 0.946352946);
        row("gal in qt", 1, UsGallon, UsQuart, 4);
        row("qt in US pt", 1, UsQuart, UsPint, 2);
        row("imp qt in l", 1, ImperialQuart, Liter, 1.1365225);
        row("US tbsp in ml", 1, UsTablespoon, Milliliter, 14.78676478125);
        row("fl oz in US tbsp", 1, FluidOunce, UsTablespoon, 2);
        row("US tsp in ml", 1, UsTeaspoon, Milliliter, 4.92892159375);
        row("US tbsp in US tsp", 1, UsTablespoon, UsTeaspoon, 3);
        row("imp fl oz in ml", 1, ImperialFluidOunce, Milliliter, 28.4130625);
        row("imp gal in imp fl oz", 1, ImperialGallon, ImperialFluidOunce, 160);
        row("yd³ in m³", 1, CubicYard, CubicMeter, 0.764554857984);
        row("yd³ in ft³", 1, CubicYard, CubicFoot, 27);
        row("ac·ft in m³", 1, AcreFoot, CubicMeter, 1233.48183754752);
        row("ac·ft in gal", 1, AcreFoot, UsGallon, 325851.42857142857);

        // Mass: the short ton 2000 lb, the long ton 2240 lb, the hundredweights 100
        // and 112 lb; the grain 64.79891 mg; the dalton of CODATA 2018.
        row("tn in kg", 1, ShortTon, Kilogram, 907.18474);
        row("long tn in kg", 1, LongTon, Kilogram, 1016.0469088);
        row("long tn in tn", 1, LongTon, ShortTon, 1.12);
        row("sh cwt in kg", 1, ShortHundredweight, Kilogram, 45.359237);
        row("cwt in kg", 1, LongHundredweight, Kilogram, 50.80234544);
        row("cwt in lb", 1, LongHundredweight, Pound, 112);
        row("gr in mg", 1, Grain, Milligram, 64.79891);
        row("troy oz in gr", 1, TroyOunce, Grain, 480);
        row("Da in kg", 1, Dalton, Kilogram, 1.6605390666e-27);

        // Time: the month a twelfth of the year of 365 days; the fortnight 14 days;
        // decades, centuries and millennia of those years.
        row("mo in s", 1, Month, Second, 2628000);
        row("y in mo", 1, Year, Month, 12);
        row("fortnight in d", 1, Fortnight, Day, 14);
        row("decade in y", 1, Decade, Year, 10);
        row("century in s", 1, Century, Second, 3153600000);
        row("millennium in y", 1, Millennium, Year, 1000);

        // Speed: a pace of p minutes per km is 1000 m in 60 p s; per mile 1609.344 m.
        row("ft/min in m/s", 1, FootPerMinute, MeterPerSecond, 0.00508);
        row("km/s in km/h", 1, KilometerPerSecond, KilometerPerHour, 3600);
        row("5 min/km in km/h", 5, MinutePerKilometer, KilometerPerHour, 12);
        row("4 min/km in m/s", 4, MinutePerKilometer, MeterPerSecond, 4.1666666666666667);
        row("8 min/mi in mph", 8, MinutePerMile, MilePerHour, 7.5);
        row("8 min/mi in min/km", 8, MinutePerMile, MinutePerKilometer, 4.9709695378986718);

        // Pressure: water of 1 kg/l under 9.80665 m/s², 1 mm a column; the
        // pound-force of 0.45359237 kg × 9.80665 m/s² on a square inch or foot.
        row("mmH₂O in Pa", 1, MillimeterOfWater, Pascal, 9.80665);
        row("cmH₂O in Pa", 1, CentimeterOfWater, Pascal, 98.0665);
        row("inH₂O in Pa", 1, InchOfWater, Pascal, 249.08891);
        row("inH₂O in mmH₂O", 1, InchOfWater, MillimeterOfWater, 25.4);
        row("ksi in Pa", 1, KilopoundForcePerSquareInch, Pascal, 6894757.2931683613);
        row("ksi in psi", 1, KilopoundForcePerSquareInch, PoundForcePerSquareInch, 1000);
        row("psf in Pa", 1, PoundForcePerSquareFoot, Pascal, 47.880258980335843);
        row("psi in psf", 1, PoundForcePerSquareInch, PoundForcePerSquareFoot, 144);

        // Energy: the watt-hour of 3600 J; the international-table calorie and Btu;
        // the U.S. therm 1.054804e8 J, the EC therm 1e5 Btu; the ton of TNT 4.184e9 J;
        // the toe 1e7 kcal; the foot-pound 0.3048 m × 4.4482216152605 N.
        row("Wh in J", 1, WattHour, Joule, 3600);
        row("kWh in MJ", 1, KilowattHour, Megajoule, 3.6);
        row("MWh in GJ", 1, MegawattHour, Gigajoule, 3.6);
        row("GWh in TJ", 1, GigawattHour, Terajoule, 3.6);
        row("TWh in PJ", 1, TerawattHour, Petajoule, 3.6);
        row("cal in J", 1, Calorie, Joule, 4.1868);
        row("kcal in cal", 1, Kilocalorie, Calorie, 1000);
        row("thm in J", 1, UsTherm, Joule, 105480400);
        row("thm in kWh", 1, UsTherm, KilowattHour, 29.300111111111111);
        row("EC therm in BTU", 1, EcTherm, BritishThermalUnit, 100000);
        row("tTNT in J", 1, TonOfTnt, Joule, 4184000000);
        row("ktTNT in tTNT", 1, KilotonOfTnt, TonOfTnt, 1000);
        row("MtTNT in PJ", 1, MegatonOfTnt, Petajoule, 4.184);
        row("toe in kcal", 1, TonneOfOilEquivalent, Kilocalorie, 10000000);
        row("toe in GJ", 1, TonneOfOilEquivalent, Gigajoule, 41.868);
        row("ft·lbf in J", 1, FootPoundForce, Joule, 1.3558179483314004);

        // Power: the mechanical horsepower 550 ft·lbf/s; the electric 746 W; the
        // ton of refrigeration 12000 Btu/h.
        row("hp(I) in W", 1, MechanicalHorsepower, Watt, 745.69987158227022);
        row("hp(E) in W", 1, ElectricHorsepower, Watt, 746);
        row("Btu/h in W", 1, BtuPerHour, Watt, 0.29307107017222222);
        row("TR in kW", 1, TonOfRefrigeration, Kilowatt, 3.5168528420666667);
        row("TR in Btu/h", 1, TonOfRefrigeration, BtuPerHour, 12000);

        // Angle: a turn of 360°, 2π rad or 6400 NATO mils.
        row("turn in °", 1, Turn, Degree, 360);
        row("turn in NATO mil", 1, Turn, NatoMil, 6400);
        row("mrad in °", 1, Milliradian, Degree, 0.057295779513082321);
        row("NATO mil in °", 1, NatoMil, Degree, 0.05625);

        // Data rate: 8 bits a byte, SI prefixes decimal, IEC prefixes binary.
        row("kbit/s in bit/s", 1, KilobitPerSecond, BitPerSecond, 1000);
        row("100 Mbit/s in MB/s", 100, MegabitPerSecond, MegabytePerSecond, 12.5);
        row("Gbit/s in Mbit/s", 1, GigabitPerSecond, MegabitPerSecond, 1000);
        row("Tbit/s in Gbit/s", 1, TerabitPerSecond, GigabitPerSecond, 1000);
        row("Pbit/s in Tbit/s", 1, PetabitPerSecond, TerabitPerSecond, 1000);
        row("B/s in bit/s", 1, BytePerSecond, BitPerSecond, 8);
        row("kB/s in B/s", 1, KilobytePerSecond, BytePerSecond, 1000);
        row("GB/s in MB/s", 1, GigabytePerSecond, MegabytePerSecond, 1000);
        row("TB/s in GB/s", 1, TerabytePerSecond, GigabytePerSecond, 1000);
        row("KiB/s in B/s", 1, KibibytePerSecond, BytePerSecond, 1024);
        row("MiB/s in Mbit/s", 1, MebibytePerSecond, MegabitPerSecond, 8.388608);
        row("GiB/s in MiB/s", 1, GibibytePerSecond, MebibytePerSecond, 1024);
        row("TiB/s in GB/s", 1, TebibytePerSecond, GigabytePerSecond, 1099.511627776);

        // Torque: the pound-force on a foot, an inch; the ounce-force 1/16 lbf; the
        // kilogram-force 9.80665 N.
        row("kN·m in N·m", 1, KilonewtonMeter, NewtonMeter, 1000);
        row("mN·m in N·m", 1, MillinewtonMeter, NewtonMeter, 0.001);
        row("lbf·ft in N·m", 1, PoundForceFoot, NewtonMeter, 1.3558179483314004);
        row("lbf·in in N·m", 1, PoundForceInch, NewtonMeter, 0.1129848290276167);
        row("lbf·ft in lbf·in", 1, PoundForceFoot, PoundForceInch, 12);
        row("kgf·m in N·m", 1, KilogramForceMeter, NewtonMeter, 9.80665);
        row("ozf·in in N·m", 1, OunceForceInch, NewtonMeter, 0.0070615518142260438);
        row("40 N·m in lbf·ft", 40, NewtonMeter, PoundForceFoot, 29.502485971090615);

        // Electric charge: the ampere-hour is 3600 C.
        row("kC in C", 1, Kilocoulomb, Coulomb, 1000);
        row("mC in C", 1, Millicoulomb, Coulomb, 0.001);
        row("µC in nC", 1, Microcoulomb, Nanocoulomb, 1000);
        row("Ah in C", 1, AmpereHour, Coulomb, 3600);
        row("3000 mAh in Ah", 3000, MilliampereHour, AmpereHour, 3);
        row("mAh in C", 1, MilliampereHour, Coulomb, 3.6);
        row("kAh in Ah", 1, KiloampereHour, AmpereHour, 1000);

        // Volumetric flow: the U.S. and imperial gallons and the cubic foot above.
        row("m³/h in m³/s", 1, CubicMeterPerHour, CubicMeterPerSecond, 0.00027777777777777778);
        row("l/s in m³/h", 1, LiterPerSecond, CubicMeterPerHour, 3.6);
        row("l/min in l/h", 1, LiterPerMinute, LiterPerHour, 60);
        row("l/h in m³/s", 1, LiterPerHour, CubicMeterPerSecond, 2.7777777777777778e-7);
        row("gpm in l/min", 1, UsGallonPerMinute, LiterPerMinute, 3.785411784);
        row("10 l/min in gpm", 10, LiterPerMinute, UsGallonPerMinute, 2.6417205235814842);
        row("imp gpm in l/min", 1, ImperialGallonPerMinute, LiterPerMinute, 4.54609);
        row("cfm in m³/h", 1, CubicFootPerMinute, CubicMeterPerHour, 1.69901079552);

        // Electric vehicle consumption: kWh/100 km = 100 / (km per kWh); the mile
        // of 1.609344 km.
        row("Wh/km in kWh/100 km", 1, WattHourPerKilometer, KilowattHourPer100Kilometers, 0.1);
        row("Wh/mi in Wh/km", 1, WattHourPerMile, WattHourPerKilometer, 0.62137119223733397);
        row("5 km/kWh in kWh/100 km", 5, KilometerPerKilowattHour, KilowattHourPer100Kilometers, 20);
        row("4 mi/kWh in Wh/km", 4, MilePerKilowattHour, WattHourPerKilometer, 155.34279805933349);
        row("4 mi/kWh in km/kWh", 4, MilePerKilowattHour, KilometerPerKilowattHour, 6.437376);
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
