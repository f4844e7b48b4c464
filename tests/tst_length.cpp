#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestLength : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are meters.
        verifyCategory(LengthCategory, {
        {Yottameter, "Ym", 1e24, Plain, "yottameters", "yottameter;yottameters;Ym;yottametre;yottametres", "%1 yottameters", "%1 yottameter", "%1 yottameters"},
        {Zettameter, "Zm", 1e21, Plain, "zettameters", "zettameter;zettameters;Zm;zettametre;zettametres", "%1 zettameters", "%1 zettameter", "%1 zettameters"},
        {Exameter, "Em", 1e18, Plain, "exameters", "exameter;exameters;Em;exametre;exametres", "%1 exameters", "%1 exameter", "%1 exameters"},
        {Petameter, "Pm", 1e15, Plain, "petameters", "petameter;petameters;Pm;petametre;petametres", "%1 petameters", "%1 petameter", "%1 petameters"},
        {Terameter, "Tm", 1e12, Plain, "terameters", "terameter;terameters;Tm;terametre;terametres", "%1 terameters", "%1 terameter", "%1 terameters"},
        {Gigameter, "Gm", 1e9, Plain, "gigameters", "gigameter;gigameters;Gm;gigametre;gigametres", "%1 gigameters", "%1 gigameter", "%1 gigameters"},
        {Megameter, "Mm", 1e6, Plain, "megameters", "megameter;megameters;Mm;megametre;megametres", "%1 megameters", "%1 megameter", "%1 megameters"},
        {Kilometer, "km", 1e3, Common, "kilometers", "kilometer;kilometers;km;kilometre;kilometres", "%1 kilometers", "%1 kilometer", "%1 kilometers"},
        {Hectometer, "hm", 1e2, Plain, "hectometers", "hectometer;hectometers;hm;hectometre;hectometres", "%1 hectometers", "%1 hectometer", "%1 hectometers"},
        {Decameter, "dam", 1e1, Plain, "decameters", "decameter;decameters;dam;decametre;decametres", "%1 decameters", "%1 decameter", "%1 decameters"},
        {Meter, "m", 1e0, Default, "meters", "meter;meters;m;metre;metres", "%1 meters", "%1 meter", "%1 meters"},
        {Decimeter, "dm", 1e-1, Plain, "decimeters", "decimeter;decimeters;dm;decimetre;decimetres", "%1 decimeters", "%1 decimeter", "%1 decimeters"},
        {Centimeter, "cm", 1e-2, Common, "centimeters", "centimeter;centimeters;cm;centimetre;centimetres", "%1 centimeters", "%1 centimeter", "%1 centimeters"},
        {Millimeter, "mm", 1e-3, Common, "millimeters", "millimeter;millimeters;mm;millimetre;millimetres", "%1 millimeters", "%1 millimeter", "%1 millimeters"},
        {Micrometer, "µm", 1e-6, Plain, "micrometers", "micrometer;micrometers;µm;um;micron;microns;micrometre;micrometres", "%1 micrometers", "%1 micrometer", "%1 micrometers"},
        {Nanometer, "nm", 1e-9, Plain, "nanometers", "nanometer;nanometers;nm;nanometre;nanometres", "%1 nanometers", "%1 nanometer", "%1 nanometers"},
        {Angstrom, "Å", 1e-10, Plain, "Ångström", "Ångström;Ångstrom;Angström;Angstrom;Ångströms;Ångstroms;Angströms;Angstroms;Å", "%1 Ångströms", "%1 Ångström", "%1 Ångströms"},
        {Picometer, "pm", 1e-12, Plain, "picometers", "picometer;picometers;pm;picometre;picometres", "%1 picometers", "%1 picometer", "%1 picometers"},
        {Femtometer, "fm", 1e-15, Plain, "femtometers", "femtometer;femtometers;fm;femtometre;femtometres", "%1 femtometers", "%1 femtometer", "%1 femtometers"},
        {Attometer, "am", 1e-18, Plain, "attometers", "attometer;attometers;am;attometre;attometres", "%1 attometers", "%1 attometer", "%1 attometers"},
        {Zeptometer, "zm", 1e-21, Plain, "zeptometers", "zeptometer;zeptometers;zm;zeptometre;zeptometres", "%1 zeptometers", "%1 zeptometer", "%1 zeptometers"},
        {Yoctometer, "ym", 1e-24, Plain, "yoctometers", "yoctometer;yoctometers;ym;yoctometre;yoctometres", "%1 yoctometers", "%1 yoctometer", "%1 yoctometers"},
        {Inch, "in", 0.0254, Common, "inches", "inch;inches;in;\"", "%1 inches", "%1 inch", "%1 inches"},
        {Thou, "thou", 2.54e-5, Plain, "thousandths of an inch", "thou;mil;point;thousandth of an inch;thousandths of an inch", "%1 thousandths of an inch", "%1 thousandth of an inch", "%1 thousandths of an inch"},
        {Foot, "ft", 0.3048, Common, "feet", "foot;feet;ft", "%1 feet", "%1 foot", "%1 feet"},
        {Yard, "yd", 0.9144, Common, "yards", "yard;yards;yd", "%1 yards", "%1 yard", "%1 yards"},
        {Mile, "mi", 1609.344, Common, "miles", "mile;miles;mi", "%1 miles", "%1 mile", "%1 miles"},
        {NauticalMile, "nmi", 1852, Plain, "nautical miles", "nautical mile;nautical miles;nmi", "%1 nautical miles", "%1 nautical mile", "%1 nautical miles"},
        {LightYear, "ly", 9460730472580800, Plain, "light-years", "light-year;light-years;ly;lightyear;lightyears", "%1 light-years", "%1 light-year", "%1 light-years"},
        {Parsec, "pc", 3.0856775814913673e16, Plain, "parsecs", "parsec;parsecs;pc", "%1 parsecs", "%1 parsec", "%1 parsecs"},
        {AstronomicalUnit, "au", 149597870700, Plain, "astronomical units", "astronomical unit;astronomical units;au", "%1 astronomical units", "%1 astronomical unit", "%1 astronomical units"},
        {Furlong, "fur", 201.168, Plain, "furlongs", "furlong;furlongs;fur", "%1 furlongs", "%1 furlong", "%1 furlongs"},
        {Chain, "ch", 20.1168, Plain, "chains", "chain;chains;ch", "%1 chains", "%1 chain", "%1 chains"},
        {Rod, "rd", 5.0292, Plain, "rods", "rod;rods;pole;poles;perch;perches;rd", "%1 rods", "%1 rod", "%1 rods"},
        {Fathom, "ftm", 1.8288, Plain, "fathoms", "fathom;fathoms;ftm", "%1 fathoms", "%1 fathom", "%1 fathoms"},
        {League, "lea", 4828.032, Plain, "leagues", "league;leagues;lea", "%1 leagues", "%1 league", "%1 leagues"},
        {Hand, "hand", 0.1016, Plain, "hands", "hand;hands", "%1 hands", "%1 hand", "%1 hands"},
        {TypographicPoint, "DTP pt", 0.00035277777777777776, Plain, "typographic points", "typographic point;typographic points;DTP point;DTP points;DTP pt", "%1 typographic points", "%1 typographic point", "%1 typographic points"},
        {Pica, "pica", 0.004233333333333333, Plain, "picas", "pica;picas", "%1 picas", "%1 pica", "%1 picas"},
        });
    }

    void category()
    {
        const UnitCategory length = Converter().category(LengthCategory);
        QCOMPARE(length.name(), QStringLiteral("Length"));
        QCOMPARE(length.description(), QStringLiteral("Length"));
        QCOMPARE(length.defaultUnit().id(), Meter);
        // The rows marked Common or Default begin with km, m and cm in the table above, so the
        // meter is expected second; being the default does not move it to the front.
        QCOMPARE(length.mostCommonUnits().at(1).id(), Meter);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("mile in meters") << 1.0 << "mi" << "m" << 1609.344;
        QTest::newRow("mile in feet") << 1.0 << "mi" << "ft" << 5280.0;
        QTest::newRow("10 km in miles") << 10.0 << "km" << "mi" << 6.2137119223733395;
        QTest::newRow("foot in inches") << 1.0 << "ft" << "in" << 12.000000000000002;
        QTest::newRow("yard in feet") << 1.0 << "yd" << "ft" << 3.0;
        // Factors are the decimal constants as doubles, so ratios need not be round.
        QTest::newRow("inch in thou") << 1.0 << "in" << "mil" << 999.9999999999999;
        QTest::newRow("nautical mile in meters") << 1.0 << "nmi" << "m" << 1852.0;
        QTest::newRow("Ångström in nanometers") << 1.0 << "Å" << "nm" << 0.09999999999999999;
        QTest::newRow("parsec in light-years") << 1.0 << "pc" << "ly" << 3.2615637771674333;
        QTest::newRow("to the default") << 2.5 << "km" << "" << 2500.0;
    }

    void conversions()
    {
        ConversionTable::verifyByName();
    }

    // Each name here is looked up twice, so a valid one must mean the same unit inside the
    // category and across all of them, and an invalid one must be unknown everywhere.
    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("Mm") << "Mm" << int(Megameter);
        QTest::newRow("mm") << "mm" << int(Millimeter);
        // Mm and mm are a factor of 1e9 apart, so an all-capitals spelling is refused rather than
        // matched to either.
        QTest::newRow("MM") << "MM" << int(InvalidUnit);
        QTest::newRow("um") << "um" << int(Micrometer);
        QTest::newRow("micro sign") << "\u00b5m" << int(Micrometer);
        // Only U+00B5 and the plain letter u are listed for micro; the look-alike Greek letter is
        // a different character.
        QTest::newRow("Greek mu is not the micro sign") << "\u03bcm" << int(InvalidUnit);
        QTest::newRow("mil") << "mil" << int(Thou);
        // Listed as another name of the thou, 2.54e-5 m, and not as the typographic point of 1/72
        // inch.
        QTest::newRow("point") << "point" << int(Thou);
        QTest::newRow("lightyear") << "lightyear" << int(LightYear);
        QTest::newRow("double quote") << "\"" << int(Inch);
        // Stands for the nanometer; the nautical mile is reached by nmi.
        QTest::newRow("nm") << "nm" << int(Nanometer);
        QTest::newRow("Angstrom") << "Angstrom" << int(Angstrom);
        QTest::newRow("dam") << "dam" << int(Decameter);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(LengthCategory, LookupTable::ConverterWide);
    }
};

QTEST_GUILESS_MAIN(TestLength)
#include "tst_length.moc"
