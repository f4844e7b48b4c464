#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestArea : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are square meters.
        verifyCategory(AreaCategory, {
        {SquareYottameter, "Ym²", 1e48, Plain, "square yottameters", "square yottameter;square yottameters;Ym²;Ym/-2;Ym^2;Ym2;square yottametre;square yottametres", "%1 square yottameters", "%1 square yottameter", "%1 square yottameters"},
        {SquareZettameter, "Zm²", 1e42, Plain, "square zettameters", "square zettameter;square zettameters;Zm²;Zm/-2;Zm^2;Zm2;square zettametre;square zettametres", "%1 square zettameters", "%1 square zettameter", "%1 square zettameters"},
        {SquareExameter, "Em²", 1e36, Plain, "square exameters", "square exameter;square exameters;Em²;Em/-2;Em^2;Em2;square exametre;square exametres", "%1 square exameters", "%1 square exameter", "%1 square exameters"},
        {SquarePetameter, "Pm²", 1e30, Plain, "square petameters", "square petameter;square petameters;Pm²;Pm/-2;Pm^2;Pm2;square petametre;square petametres", "%1 square petameters", "%1 square petameter", "%1 square petameters"},
        {SquareTerameter, "Tm²", 1e24, Plain, "square terameters", "square terameter;square terameters;Tm²;Tm/-2;Tm^2;Tm2;square terametre;square terametres", "%1 square terameters", "%1 square terameter", "%1 square terameters"},
        {SquareGigameter, "Gm²", 1e18, Plain, "square gigameters", "square gigameter;square gigameters;Gm²;Gm/-2;Gm^2;Gm2;square gigametre;square gigametres", "%1 square gigameters", "%1 square gigameter", "%1 square gigameters"},
        {SquareMegameter, "Mm²", 1e12, Plain, "square megameters", "square megameter;square megameters;Mm²;Mm/-2;Mm^2;Mm2;square megametre;square megametres", "%1 square megameters", "%1 square megameter", "%1 square megameters"},
        {SquareKilometer, "km²", 1e6, Common, "square kilometers", "square kilometer;square kilometers;sq km;km²;km/-2;km^2;km2;square kilometre;square kilometres", "%1 square kilometers", "%1 square kilometer", "%1 square kilometers"},
        {SquareHectometer, "hm²", 1e4, Common, "square hectometers", "square hectometer;square hectometers;hm²;hm/-2;hm^2;hm2;hectare;hectares;ha;square hectometre;square hectometres", "%1 square hectometers", "%1 square hectometer", "%1 square hectometers"},
        {SquareDecameter, "dam²", 1e2, Plain, "square decameters", "square decameter;square decameters;dam²;dam/-2;dam^2;dam2;are;ares;square decametre;square decametres", "%1 square decameters", "%1 square decameter", "%1 square decameters"},
        {SquareMeter, "m²", 1e0, Default, "square meters", "square meter;square meters;sq m;m²;m/-2;m^2;m2;square metre;square metres", "%1 square meters", "%1 square meter", "%1 square meters"},
        {SquareDecimeter, "dm²", 1e-2, Plain, "square decimeters", "square decimeter;square decimeters;dm²;dm/-2;dm^2;dm2;square decimetre;square decimetres", "%1 square decimeters", "%1 square decimeter", "%1 square decimeters"},
        {SquareCentimeter, "cm²", 1e-4, Plain, "square centimeters", "square centimeter;square centimeters;sq cm;cm²;cm/-2;cm^2;cm2;square centimetre;square centimetres", "%1 square centimeters", "%1 square centimeter", "%1 square centimeters"},
        {SquareMillimeter, "mm²", 1e-6, Plain, "square millimeters", "square millimeter;square millimeters;sq mm;mm²;mm/-2;mm^2;mm2;square millimetre;square millimetres", "%1 square millimeters", "%1 square millimeter", "%1 square millimeters"},
        {SquareMicrometer, "µm²", 1e-12, Plain, "square micrometers", "square micrometer;square micrometers;µm²;um²;µm/-2;µm^2;µm2;square micrometre;square micrometres", "%1 square micrometers", "%1 square micrometer", "%1 square micrometers"},
        {SquareNanometer, "nm²", 1e-18, Plain, "square nanometers", "square nanometer;square nanometers;nm²;nm/-2;nm^2;nm2;square nanometre;square nanometres", "%1 square nanometers", "%1 square nanometer", "%1 square nanometers"},
        {SquarePicometer, "pm²", 1e-24, Plain, "square picometers", "square picometer;square picometers;pm²;pm/-2;pm^2;pm2;square picometre;square picometres", "%1 square picometers", "%1 square picometer", "%1 square picometers"},
        {SquareFemtometer, "fm²", 1e-30, Plain, "square femtometers", "square femtometer;square femtometers;fm²;fm/-2;fm^2;fm2;square femtometre;square femtometres", "%1 square femtometers", "%1 square femtometer", "%1 square femtometers"},
        {SquareAttometer, "am²", 1e-36, Plain, "square attometers", "square attometer;square attometers;am²;am/-2;am^2;am2;square attometre;square attometres", "%1 square attometers", "%1 square attometer", "%1 square attometers"},
        {SquareZeptometer, "zm²", 1e-42, Plain, "square zeptometers", "square zeptometer;square zeptometers;zm²;zm/-2;zm^2;zm2;square zeptometre;square zeptometres", "%1 square zeptometers", "%1 square zeptometer", "%1 square zeptometers"},
        {SquareYoctometer, "ym²", 1e-48, Plain, "square yoctometers", "square yoctometer;square yoctometers;ym²;ym/-2;ym^2;ym2;square yoctometre;square yoctometres", "%1 square yoctometers", "%1 square yoctometer", "%1 square yoctometers"},
        {Acre, "acre", 4046.8564224, Common, "acres", "acre;acres", "%1 acres", "%1 acre", "%1 acres"},
        {SquareFoot, "ft²", 0.09290304, Common, "square feet", "square foot;square feet;ft²;square ft;sq foot;sq ft;sq feet;feet²", "%1 square feet", "%1 square foot", "%1 square feet"},
        {SquareInch, "in²", 0.00064516, Plain, "square inches", "square inch;square inches;in²;square inch;square in;sq inches;sq inch;sq in;inch²", "%1 square inches", "%1 square inch", "%1 square inches"},
        {SquareMile, "mi²", 2589988.110336, Common, "square miles", "square mile;square miles;mi²;square mi;sq miles;sq mile;sq mi;mile²", "%1 square miles", "%1 square mile", "%1 square miles"},
        {SquareYard, "yd²", 0.83612736, Plain, "square yards", "square yard;square yards;yd²;sq yd;yd^2;yd2", "%1 square yards", "%1 square yard", "%1 square yards"},
        });
    }

    // Checks what belongs to the category itself and not to a single unit.
    void category()
    {
        // The converter is a temporary that is gone after this statement, so the category has to
        // stay usable without it.
        const UnitCategory area = Converter().category(AreaCategory);
        QCOMPARE(area.name(), QStringLiteral("Area"));
        QCOMPARE(area.description(), QStringLiteral("Area"));
        QCOMPARE(area.defaultUnit().id(), SquareMeter);
        // Counting the rows marked Common or Default from the top of the table gives km², hm² and
        // then m², hence index 2. A new common unit registered before the square meter would shift
        // it.
        QCOMPARE(area.mostCommonUnits().at(2).id(), SquareMeter);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        // From the exact foot and inch, the customary ratios are round.
        QTest::newRow("acre in square feet") << 1.0 << "acre" << "ft²" << 43560.0;
        QTest::newRow("square foot in square inches") << 1.0 << "ft²" << "in²" << 144.0;
        QTest::newRow("square mile in square kilometers") << 1.0 << "mi²" << "km²" << 2.5899881103360003;
        QTest::newRow("square kilometer in square hectometers") << 1.0 << "km²" << "hm²" << 100.0;
        QTest::newRow("hectare in square meters") << 1.0 << "hectare" << "m²" << 10000.0;
        QTest::newRow("square meter in square centimeters") << 1.0 << "m2" << "cm2" << 10000.0;
        QTest::newRow("to the default") << 2.5 << "km²" << "" << 2500000.0;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(AreaCategory);
    }

    // The rows cover the three forms of the text. All amounts are doubles, so 1.0 and 3.0 show
    // that the choice between singular, plural and real depends on the value and not on its type.
    void hectareIsPrintedAsSquareHectometers_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");

        QTest::newRow("integral, singular") << 1.0 << "1 square hectometer";
        QTest::newRow("integral, plural") << 3.0 << "3 square hectometers";
        QTest::newRow("real") << 2.5 << "2.5 square hectometers";
    }

    void hectareIsPrintedAsSquareHectometers()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        // The value is made from a synonym but prints the unit's own wording, so "hectares" goes
        // in and "3 square hectometers" comes out.
        QCOMPARE(Value(amount, "hectares").toString(), text);
        // QString::number() writes at most six significant digits by default, so new rows should
        // keep to amounts that fit, as 2.5 does.
        QCOMPARE(Value(amount, "hectare").toSymbolString(), QString::number(amount) + QStringLiteral(" hm²"));
    }

    // Rows come in groups: letter case, alternative spellings of the square, synonyms, and names
    // that must not be found, which expect InvalidUnit.
    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("Mm²") << "Mm²" << int(SquareMegameter);
        QTest::newRow("mm²") << "mm²" << int(SquareMillimeter);
        // Case is significant in both letters: Mm² and mm² differ by a factor of 1e18, so a lookup
        // that ignored case could not tell them apart.
        QTest::newRow("MM²") << "MM²" << int(InvalidUnit);
        QTest::newRow("sq m") << "sq m" << int(SquareMeter);
        QTest::newRow("m^2") << "m^2" << int(SquareMeter);
        QTest::newRow("m2") << "m2" << int(SquareMeter);
        QTest::newRow("m/-2") << "m/-2" << int(SquareMeter);
        // The bare length symbol must not be taken for an area.
        QTest::newRow("m without the square") << "m" << int(InvalidUnit);
        QTest::newRow("hectare") << "hectare" << int(SquareHectometer);
        QTest::newRow("hectares") << "hectares" << int(SquareHectometer);
        QTest::newRow("Hectare") << "Hectare" << int(InvalidUnit);
        QTest::newRow("sq km") << "sq km" << int(SquareKilometer);
        QTest::newRow("um²") << "um²" << int(SquareMicrometer);
        // The escape fixes the micro sign U+00B5. The Greek letter mu looks the same but is
        // another character, and the lookup compares characters.
        QTest::newRow("µm2") << "\u00b5m2" << int(SquareMicrometer);
        // The plain "u" spelling is in the table with the superscript only, as "um²", so spellings
        // are not derived from each other.
        QTest::newRow("um2 is not listed") << "um2" << int(InvalidUnit);
        QTest::newRow("dam/-2") << "dam/-2" << int(SquareDecameter);
        // The table row holds this name twice, and the repetition must neither hide the unit nor
        // make the name ambiguous.
        QTest::newRow("square inch, listed twice") << "square inch" << int(SquareInch);
        QTest::newRow("feet²") << "feet²" << int(SquareFoot);
        QTest::newRow("sq mi") << "sq mi" << int(SquareMile);
        // Names are matched as they are, without trimming.
        QTest::newRow("trailing blank") << "acre " << int(InvalidUnit);
    }

    void lookups()
    {
        // Only Length is searched before this category.
        LookupTable::verifyInCategory(AreaCategory, LookupTable::ConverterWideWhenFound);
    }
};

// The tests need only a QCoreApplication, so no display is required. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestArea)
#include "tst_area.moc"
