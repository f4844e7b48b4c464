#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestPressure : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are pascals.
        verifyCategory(PressureCategory, {
        {Yottapascal, "YPa", 1e24, Plain, "yottapascals", "yottapascal;yottapascals;YPa", "%1 yottapascals", "%1 yottapascal", "%1 yottapascals"},
        {Zettapascal, "ZPa", 1e21, Plain, "zettapascals", "zettapascal;zettapascals;ZPa", "%1 zettapascals", "%1 zettapascal", "%1 zettapascals"},
        {Exapascal, "EPa", 1e18, Plain, "exapascals", "exapascal;exapascals;EPa", "%1 exapascals", "%1 exapascal", "%1 exapascals"},
        {Petapascal, "PPa", 1e15, Plain, "petapascals", "petapascal;petapascals;PPa", "%1 petapascals", "%1 petapascal", "%1 petapascals"},
        {Terapascal, "TPa", 1e12, Plain, "terapascals", "terapascal;terapascals;TPa", "%1 terapascals", "%1 terapascal", "%1 terapascals"},
        {Gigapascal, "GPa", 1e9, Plain, "gigapascals", "gigapascal;gigapascals;GPa", "%1 gigapascals", "%1 gigapascal", "%1 gigapascals"},
        {Megapascal, "MPa", 1e6, Common, "megapascals", "megapascal;megapascals;MPa", "%1 megapascals", "%1 megapascal", "%1 megapascals"},
        {Kilopascal, "kPa", 1e3, Plain, "kilopascals", "kilopascal;kilopascals;kPa", "%1 kilopascals", "%1 kilopascal", "%1 kilopascals"},
        {Hectopascal, "hPa", 1e2, Common, "hectopascals", "hectopascal;hectopascals;hPa", "%1 hectopascals", "%1 hectopascal", "%1 hectopascals"},
        {Decapascal, "daPa", 1e1, Plain, "decapascals", "decapascal;decapascals;daPa", "%1 decapascals", "%1 decapascal", "%1 decapascals"},
        {Pascal, "Pa", 1e0, Default, "pascals", "pascal;pascals;Pa", "%1 pascals", "%1 pascal", "%1 pascals"},
        {Decipascal, "dPa", 1e-1, Plain, "decipascals", "decipascal;decipascals;dPa", "%1 decipascals", "%1 decipascal", "%1 decipascals"},
        {Centipascal, "cPa", 1e-2, Plain, "centipascals", "centipascal;centipascals;cPa", "%1 centipascals", "%1 centipascal", "%1 centipascals"},
        {Millipascal, "mPa", 1e-3, Plain, "millipascals", "millipascal;millipascals;mPa", "%1 millipascals", "%1 millipascal", "%1 millipascals"},
        {Micropascal, "µPa", 1e-6, Plain, "micropascals", "micropascal;micropascals;µPa;uPa", "%1 micropascals", "%1 micropascal", "%1 micropascals"},
        {Nanopascal, "nPa", 1e-9, Plain, "nanopascals", "nanopascal;nanopascals;nPa", "%1 nanopascals", "%1 nanopascal", "%1 nanopascals"},
        {Picopascal, "pPa", 1e-12, Plain, "picopascals", "picopascal;picopascals;pPa", "%1 picopascals", "%1 picopascal", "%1 picopascals"},
        {Femtopascal, "fPa", 1e-15, Plain, "femtopascals", "femtopascal;femtopascals;fPa", "%1 femtopascals", "%1 femtopascal", "%1 femtopascals"},
        {Attopascal, "aPa", 1e-18, Plain, "attopascals", "attopascal;attopascals;aPa", "%1 attopascals", "%1 attopascal", "%1 attopascals"},
        {Zeptopascal, "zPa", 1e-21, Plain, "zeptopascals", "zeptopascal;zeptopascals;zPa", "%1 zeptopascals", "%1 zeptopascal", "%1 zeptopascals"},
        {Yoctopascal, "yPa", 1e-24, Plain, "yoctopascals", "yoctopascal;yoctopascals;yPa", "%1 yoctopascals", "%1 yoctopascal", "%1 yoctopascals"},
        {Bar, "bar", 100000, Common, "bars", "bar;bars;bar", "%1 bars", "%1 bar", "%1 bars"},
        {Millibar, "mbar", 100, Plain, "millibars", "millibar;millibars;mbar;mb", "%1 millibars", "%1 millibar", "%1 millibars"},
        {Decibar, "dbar", 10000, Plain, "decibars", "decibar;decibars;dbar", "%1 decibars", "%1 decibar", "%1 decibars"},
        {Torr, "Torr", 101325.0 / 760, Plain, "Torr", "Torr", "%1 torr", "%1 torr", "%1 torr"},
        {TechnicalAtmosphere, "at", 98066.5, Plain, "technical atmospheres", "technical atmosphere;technical atmospheres;at", "%1 technical atmospheres", "%1 technical atmosphere", "%1 technical atmospheres"},
        {Atmosphere, "atm", 101325, Common, "atmospheres", "atmosphere;atmospheres;atm", "%1 atmospheres", "%1 atmosphere", "%1 atmospheres"},
        {PoundForcePerSquareInch, "psi", 4.4482216152605 / 0.00064516, Common, "pound-force per square inch", "pound-force per square inch;pound-force per square inches;psi;pounds-force per square inch", "%1 pounds-force per square inch", "%1 pound-force per square inch", "%1 pounds-force per square inch"},
        {InchOfMercury, "inHg", 3386.388640341, Common, "inches of mercury", "inch of mercury;inches of mercury;inHg;in\"", "%1 inches of mercury", "%1 inches of mercury", "%1 inches of mercury"},
        {MillimeterOfMercury, "mmHg", 133.322387415, Plain, "millimeters of mercury", "millimeter of mercury;millimeters of mercury;mmHg", "%1 millimeters of mercury", "%1 millimeters of mercury", "%1 millimeters of mercury"},
        {MillimeterOfWater, "mmH₂O", 9.80665, Plain, "millimeters of water", "millimeter of water;millimeters of water;mmH₂O;mmH2O;mmAq;millimetre of water;millimetres of water", "%1 millimeters of water", "%1 millimeter of water", "%1 millimeters of water"},
        {CentimeterOfWater, "cmH₂O", 98.0665, Plain, "centimeters of water", "centimeter of water;centimeters of water;cmH₂O;cmH2O;centimetre of water;centimetres of water", "%1 centimeters of water", "%1 centimeter of water", "%1 centimeters of water"},
        {InchOfWater, "inH₂O", 249.08891, Plain, "inches of water", "inch of water;inches of water;inH₂O;inH2O", "%1 inches of water", "%1 inch of water", "%1 inches of water"},
        {KilopoundForcePerSquareInch, "ksi", 6894757.293168361, Plain, "kilopounds-force per square inch", "kilopound-force per square inch;kilopounds-force per square inch;ksi;kip per square inch;kips per square inch", "%1 kilopounds-force per square inch", "%1 kilopound-force per square inch", "%1 kilopounds-force per square inch"},
        {PoundForcePerSquareFoot, "psf", 47.88025898033584, Plain, "pounds-force per square foot", "pound-force per square foot;pounds-force per square foot;psf;lbf/ft²;lbf/ft2", "%1 pounds-force per square foot", "%1 pound-force per square foot", "%1 pounds-force per square foot"},
        });
    }

    void category()
    {
        const UnitCategory pressure = Converter().category(PressureCategory);
        QCOMPARE(pressure.name(), QStringLiteral("Pressure"));
        QCOMPARE(pressure.description(), QStringLiteral("Pressure"));
        // The units marked Common or Default stand in registration order here: megapascal at 0,
        // hectopascal at 1, pascal at 2. Marking another unit before the pascal as common, or
        // moving one, shifts this index.
        QCOMPARE(pressure.mostCommonUnits().at(2).id(), Pascal);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("atmosphere in bars") << 1.0 << "atm" << "bar" << 1.01325;
        QTest::newRow("atmosphere in psi") << 1.0 << "atm" << "psi" << 14.69594877551345;
        // The conventional millimeter of mercury is not the torr, 1/760 atm.
        QTest::newRow("atmosphere in mmHg") << 1.0 << "atm" << "mmHg" << 759.9998917256112;
        QTest::newRow("atmosphere in inHg") << 1.0 << "atm" << "inHg" << 29.921255579748475;
        QTest::newRow("torr in mmHg") << 1.0 << "Torr" << "mmHg" << 0.999999857533699;
        QTest::newRow("bar in hPa") << 1.0 << "bar" << "hPa" << 1000.0;
        QTest::newRow("millibar in hPa") << 1.0 << "mbar" << "hPa" << 1.0;
        QTest::newRow("technical atmosphere in bars") << 1.0 << "at" << "bar" << 0.980665;
        QTest::newRow("decibar in kPa") << 1.0 << "dbar" << "kPa" << 10.0;
        QTest::newRow("to the default") << 2.5 << "kPa" << "" << 2500.0;
    }

    void conversions()
    {
        // Units from this category only: several of these names mean other
        // units in categories searched earlier.
        ConversionTable::verifyInCategory(PressureCategory, ConversionTable::TargetUnit);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // The capitalised form is the only name in the catalogue row. The printed text is "%1
        // torr", so what toString() writes is not a key, as the next row shows.
        QTest::newRow("Torr") << "Torr" << int(Torr);
        QTest::newRow("torr") << "torr" << int(InvalidUnit);
        // A second short form beside "mbar", listed in the catalogue after it. Both must lead to
        // the millibar.
        QTest::newRow("mb") << "mb" << int(Millibar);
        // MPa and mPa differ only in the case of the first letter and by a factor of 1e9, so a
        // lookup that ignored case could not keep them apart.
        QTest::newRow("MPa") << "MPa" << int(Megapascal);
        QTest::newRow("mPa") << "mPa" << int(Millipascal);
        QTest::newRow("Pa") << "Pa" << int(Pascal);
        QTest::newRow("pa") << "pa" << int(InvalidUnit);
        // The ASCII spelling stands in for the micro sign, and both are listed as names of the
        // micropascal.
        QTest::newRow("uPa") << "uPa" << int(Micropascal);
        // U+03BC looks like the micro sign U+00B5 but is another character, and the lookup does
        // not treat them as one.
        QTest::newRow("Greek mu is not the micro sign") << "\u03bcPa" << int(InvalidUnit);
        // The name ends in a quote character, which belongs to the key. A lookup that stripped
        // quotes would search for "in" instead.
        QTest::newRow("in and double quote") << "in\"" << int(InchOfMercury);
        QTest::newRow("bar") << "bar" << int(Bar);
        QTest::newRow("psi") << "psi" << int(PoundForcePerSquareInch);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(PressureCategory);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc file included below
// must come after the class, since the class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPressure)
#include "tst_pressure.moc"
