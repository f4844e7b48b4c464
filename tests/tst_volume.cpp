#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestVolume : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are cubic meters (kiloliters).
        verifyCategory(VolumeCategory, {
        {CubicYottameter, "Ym³", 1e72, Plain, "cubic yottameters", "cubic yottameter;cubic yottameters;Ym³;Ym/-3;Ym^3;Ym3;cubic yottametre;cubic yottametres", "%1 cubic yottameters", "%1 cubic yottameter", "%1 cubic yottameters"},
        {CubicZettameter, "Zm³", 1e63, Plain, "cubic zettameters", "cubic zettameter;cubic zettameters;Zm³;Zm/-3;Zm^3;Zm3;cubic zettametre;cubic zettametres", "%1 cubic zettameters", "%1 cubic zettameter", "%1 cubic zettameters"},
        {CubicExameter, "Em³", 1e54, Plain, "cubic exameters", "cubic exameter;cubic exameters;Em³;Em/-3;Em^3;Em3;cubic exametre;cubic exametres", "%1 cubic exameters", "%1 cubic exameter", "%1 cubic exameters"},
        {CubicPetameter, "Pm³", 1e45, Plain, "cubic petameters", "cubic petameter;cubic petameters;Pm³;Pm/-3;Pm^3;Pm3;cubic petametre;cubic petametres", "%1 cubic petameters", "%1 cubic petameter", "%1 cubic petameters"},
        {CubicTerameter, "Tm³", 1e36, Plain, "cubic terameters", "cubic terameter;cubic terameters;Tm³;Tm/-3;Tm^3;Tm3;cubic terametre;cubic terametres", "%1 cubic terameters", "%1 cubic terameter", "%1 cubic terameters"},
        {CubicGigameter, "Gm³", 1e27, Plain, "cubic gigameters", "cubic gigameter;cubic gigameters;Gm³;Gm/-3;Gm^3;Gm3;cubic gigametre;cubic gigametres", "%1 cubic gigameters", "%1 cubic gigameter", "%1 cubic gigameters"},
        {CubicMegameter, "Mm³", 1e18, Plain, "cubic megameters", "cubic megameter;cubic megameters;Mm³;Mm/-3;Mm^3;Mm3;cubic megametre;cubic megametres", "%1 cubic megameters", "%1 cubic megameter", "%1 cubic megameters"},
        {CubicKilometer, "km³", 1e9, Plain, "cubic kilometers", "cubic kilometer;cubic kilometers;km³;km/-3;km^3;km3;cubic kilometre;cubic kilometres", "%1 cubic kilometers", "%1 cubic kilometer", "%1 cubic kilometers"},
        {CubicHectometer, "hm³", 1e6, Plain, "cubic hectometers", "cubic hectometer;cubic hectometers;hm³;hm/-3;hm^3;hm3;cubic hectometre;cubic hectometres", "%1 cubic hectometers", "%1 cubic hectometer", "%1 cubic hectometers"},
        {CubicDecameter, "dam³", 1e3, Plain, "cubic decameters", "cubic decameter;cubic decameters;dam³;dam/-3;dam^3;dam3;cubic decametre;cubic decametres", "%1 cubic decameters", "%1 cubic decameter", "%1 cubic decameters"},
        {CubicMeter, "m³", 1e0, Common, "cubic meters", "cubic meter;cubic meters;m³;m/-3;m^3;m3;cubic metre;cubic metres", "%1 cubic meters", "%1 cubic meter", "%1 cubic meters"},
        {CubicDecimeter, "dm³", 1e-3, Plain, "cubic decimeters", "cubic decimeter;cubic decimeters;dm³;dm/-3;dm^3;dm3;cubic decimetre;cubic decimetres", "%1 cubic decimeters", "%1 cubic decimeter", "%1 cubic decimeters"},
        {CubicCentimeter, "cm³", 1e-6, Plain, "cubic centimeters", "cubic centimeter;cubic centimeters;cm³;cm/-3;cm^3;cm3;cc;cubic centimetre;cubic centimetres", "%1 cubic centimeters", "%1 cubic centimeter", "%1 cubic centimeters"},
        {CubicMillimeter, "mm³", 1e-9, Plain, "cubic millimeters", "cubic millimeter;cubic millimeters;mm³;mm/-3;mm^3;mm3;cubic millimetre;cubic millimetres", "%1 cubic millimeters", "%1 cubic millimeter", "%1 cubic millimeters"},
        {CubicMicrometer, "µm³", 1e-18, Plain, "cubic micrometers", "cubic micrometer;cubic micrometers;µm³;um³;µm/-3;µm^3;µm3;cubic micrometre;cubic micrometres", "%1 cubic micrometers", "%1 cubic micrometer", "%1 cubic micrometers"},
        {CubicNanometer, "nm³", 1e-27, Plain, "cubic nanometers", "cubic nanometer;cubic nanometers;nm³;nm/-3;nm^3;nm3;cubic nanometre;cubic nanometres", "%1 cubic nanometers", "%1 cubic nanometer", "%1 cubic nanometers"},
        {CubicPicometer, "pm³", 1e-36, Plain, "cubic picometers", "cubic picometer;cubic picometers;pm³;pm/-3;pm^3;pm3;cubic picometre;cubic picometres", "%1 cubic picometers", "%1 cubic picometer", "%1 cubic picometers"},
        {CubicFemtometer, "fm³", 1e-45, Plain, "cubic femtometers", "cubic femtometer;cubic femtometers;fm³;fm/-3;fm^3;fm3;cubic femtometre;cubic femtometres", "%1 cubic femtometers", "%1 cubic femtometer", "%1 cubic femtometers"},
        {CubicAttometer, "am³", 1e-54, Plain, "cubic attometers", "cubic attometer;cubic attometers;am³;am/-3;am^3;am3;cubic attometre;cubic attometres", "%1 cubic attometers", "%1 cubic attometer", "%1 cubic attometers"},
        {CubicZeptometer, "zm³", 1e-63, Plain, "cubic zeptometers", "cubic zeptometer;cubic zeptometers;zm³;zm/-3;zm^3;zm3;cubic zeptometre;cubic zeptometres", "%1 cubic zeptometers", "%1 cubic zeptometer", "%1 cubic zeptometers"},
        {CubicYoctometer, "ym³", 1e-72, Plain, "cubic yoctometers", "cubic yoctometer;cubic yoctometers;ym³;ym/-3;ym^3;ym3;cubic yoctometre;cubic yoctometres", "%1 cubic yoctometers", "%1 cubic yoctometer", "%1 cubic yoctometers"},
        {Yottaliter, "Yl", 1e21, Plain, "yottaliters", "yottaliter;yottaliters;Yl;YL;yottalitre;yottalitres", "%1 yottaliters", "%1 yottaliter", "%1 yottaliters"},
        {Zettaliter, "Zl", 1e18, Plain, "zettaliters", "zettaliter;zettaliters;Zl;ZL;zettalitre;zettalitres", "%1 zettaliters", "%1 zettaliter", "%1 zettaliters"},
        {Exaliter, "El", 1e15, Plain, "exaliters", "exaliter;exaliters;El;EL;exalitre;exalitres", "%1 exaliters", "%1 exaliter", "%1 exaliters"},
        {Petaliter, "Pl", 1e12, Plain, "petaliters", "petaliter;petaliters;Pl;PL;petalitre;petalitres", "%1 petaliters", "%1 petaliter", "%1 petaliters"},
        {Teraliter, "Tl", 1e9, Plain, "teraliters", "teraliter;teraliters;Tl;TL;teralitre;teralitres", "%1 teraliters", "%1 teraliter", "%1 teraliters"},
        {Gigaliter, "Gl", 1e6, Plain, "gigaliters", "gigaliter;gigaliters;Gl;GL;gigalitre;gigalitres", "%1 gigaliters", "%1 gigaliter", "%1 gigaliters"},
        {Megaliter, "Ml", 1e3, Plain, "megaliters", "megaliter;megaliters;Ml;ML;megalitre;megalitres", "%1 megaliters", "%1 megaliter", "%1 megaliters"},
        {Kiloliter, "kl", 1e0, Default, "kiloliters", "kiloliter;kiloliters;kl;kL;kilolitre;kilolitres", "%1 kiloliters", "%1 kiloliter", "%1 kiloliters"},
        {Hectoliter, "hl", 1e-1, Plain, "hectoliters", "hectoliter;hectoliters;hl;hL;hectolitre;hectolitres", "%1 hectoliters", "%1 hectoliter", "%1 hectoliters"},
        {Decaliter, "dal", 1e-2, Plain, "decaliters", "decaliter;decaliters;dal;daL;decalitre;decalitres", "%1 decaliters", "%1 decaliter", "%1 decaliters"},
        {Liter, "l", 1e-3, Common, "liters", "liter;liters;l;L;litre;litres", "%1 liters", "%1 liter", "%1 liters"},
        {Deciliter, "dl", 1e-4, Plain, "deciliters", "deciliter;deciliters;dl;dL;decilitre;decilitres", "%1 deciliters", "%1 deciliter", "%1 deciliters"},
        {Centiliter, "cl", 1e-5, Plain, "centiliters", "centiliter;centiliters;cl;cL;centilitre;centilitres", "%1 centiliters", "%1 centiliter", "%1 centiliters"},
        {Milliliter, "ml", 1e-6, Common, "milliliters", "milliliter;milliliters;ml;mL;millilitre;millilitres", "%1 milliliters", "%1 milliliter", "%1 milliliters"},
        {Microliter, "µl", 1e-9, Plain, "microliters", "microliter;microliters;µl;ul;µL;uL;microlitre;microlitres", "%1 microliters", "%1 microliter", "%1 microliters"},
        {Nanoliter, "nl", 1e-12, Plain, "nanoliters", "nanoliter;nanoliters;nl;nL;nanolitre;nanolitres", "%1 nanoliters", "%1 nanoliter", "%1 nanoliters"},
        {Picoliter, "pl", 1e-15, Plain, "picoliters", "picoliter;picoliters;pl;pL;picolitre;picolitres", "%1 picoliters", "%1 picoliter", "%1 picoliters"},
        {Femtoliter, "fl", 1e-18, Plain, "femtoliters", "femtoliter;femtoliters;fl;fL;femtolitre;femtolitres", "%1 femtoliters", "%1 femtoliter", "%1 femtoliters"},
        {Attoliter, "al", 1e-21, Plain, "attoliters", "attoliter;attoliters;al;aL;attolitre;attolitres", "%1 attoliters", "%1 attoliter", "%1 attoliters"},
        {Zeptoliter, "zl", 1e-24, Plain, "zeptoliters", "zeptoliter;zeptoliters;zl;zL;zeptolitre;zeptolitres", "%1 zeptoliters", "%1 zeptoliter", "%1 zeptoliters"},
        {Yoctoliter, "yl", 1e-27, Plain, "yoctoliters", "yoctoliter;yoctoliters;yl;yL;yoctolitre;yoctolitres", "%1 yoctoliters", "%1 yoctoliter", "%1 yoctoliters"},
        {CubicFoot, "ft³", 0.028316846592, Plain, "cubic feet", "cubic foot;cubic feet;ft³;cubic ft;cu foot;cu ft;cu feet;feet³", "%1 cubic feet", "%1 cubic foot", "%1 cubic feet"},
        {CubicInch, "in³", 1.6387064e-5, Plain, "cubic inches", "cubic inch;cubic inches;in³;cubic inch;cubic in;cu inches;cu inch;cu in;inch³", "%1 cubic inches", "%1 cubic inch", "%1 cubic inches"},
        {CubicMile, "mi³", 4168181825.440579584, Plain, "cubic miles", "cubic mile;cubic miles;mi³;cubic mile;cubic mi;cu miles;cu mile;cu mi;mile³", "%1 cubic miles", "%1 cubic mile", "%1 cubic miles"},
        {FluidOunce, "fl.oz.", 2.95735295625e-5, Common, "fluid ounces", "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce", "%1 fluid ounces", "%1 fluid ounce", "%1 fluid ounces"},
        {Cup, "cp", 2.365882365e-4, Common, "cups", "cup;cups;cp", "%1 cups", "%1 cup", "%1 cups"},
        {Teaspoon, "tsp", 5e-6, Common, "teaspoon", "teaspoon;teaspoons;tsp;tsps", "%1 teaspoons", "%1 teaspoon", "%1 teaspoons"},
        {Tablespoon, "tbsp", 1.5e-5, Common, "tablespoon", "tablespoon;tablespoons;tbsp;tbsps", "%1 tablespoons", "%1 tablespoon", "%1 tablespoons"},
        {UsGallon, "gal", 3.785411784e-3, Common, "gallons (U.S. liquid)", "gallon (U.S. liquid);gallons (U.S. liquid);gal;gallon;gallons", "%1 gallons (U.S. liquid)", "%1 gallon (U.S. liquid)", "%1 gallons (U.S. liquid)"},
        {ImperialGallon, "imp gal", 4.54609e-3, Plain, "gallons (imperial)", "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;imperial gal;imperial gallon;imperial gallons", "%1 gallons (imperial)", "%1 gallon (imperial)", "%1 gallons (imperial)"},
        {ImperialPint, "pt", 5.6826125e-4, Common, "pints (imperial)", "pint (imperial);pints (imperial);pt;pint;pints;p", "%1 pints (imperial)", "%1 pint (imperial)", "%1 pints (imperial)"},
        {UsPint, "US pt", 4.73176473e-4, Plain, "pints (U.S. liquid)", "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p;liquid pint;liquid pints", "%1 pints (U.S. liquid)", "%1 pint (U.S. liquid)", "%1 pints (U.S. liquid)"},
        {OilBarrel, "bbl", 0.158987294928, Plain, "oil barrels", "oil barrels;oil barrel;bbl", "%1 oil barrels", "%1 oil barrel", "%1 oil barrels"},
        {UsQuart, "qt", 0.000946352946, Plain, "quarts (U.S. liquid)", "quart (U.S. liquid);quarts (U.S. liquid);qt;quart;quarts;US quart;US quarts", "%1 quarts (U.S. liquid)", "%1 quart (U.S. liquid)", "%1 quarts (U.S. liquid)"},
        {ImperialQuart, "imp qt", 0.0011365225, Plain, "quarts (imperial)", "quart (imperial);quarts (imperial);imp qt;imperial quart;imperial quarts;UK quart;UK quarts", "%1 quarts (imperial)", "%1 quart (imperial)", "%1 quarts (imperial)"},
        {UsTablespoon, "US tbsp", 1.478676478125e-05, Plain, "tablespoons (U.S.)", "tablespoon (U.S.);tablespoons (U.S.);US tbsp;US tablespoon;US tablespoons", "%1 tablespoons (U.S.)", "%1 tablespoon (U.S.)", "%1 tablespoons (U.S.)"},
        {UsTeaspoon, "US tsp", 4.92892159375e-06, Plain, "teaspoons (U.S.)", "teaspoon (U.S.);teaspoons (U.S.);US tsp;US teaspoon;US teaspoons", "%1 teaspoons (U.S.)", "%1 teaspoon (U.S.)", "%1 teaspoons (U.S.)"},
        {ImperialFluidOunce, "imp fl oz", 2.84130625e-05, Plain, "fluid ounces (imperial)", "fluid ounce (imperial);fluid ounces (imperial);imp fl oz;UK fl oz;imperial fluid ounce;imperial fluid ounces", "%1 fluid ounces (imperial)", "%1 fluid ounce (imperial)", "%1 fluid ounces (imperial)"},
        {CubicYard, "yd³", 0.764554857984, Plain, "cubic yards", "cubic yard;cubic yards;yd³;cu yd;yd^3;yd3", "%1 cubic yards", "%1 cubic yard", "%1 cubic yards"},
        {AcreFoot, "ac·ft", 1233.48183754752, Plain, "acre-feet", "acre-foot;acre-feet;ac·ft;ac-ft;acre foot;acre feet", "%1 acre-feet", "%1 acre-foot", "%1 acre-feet"},
        });
    }

    // Pins the facts about the category that matter when no unit is named: which unit is the
    // default and which common units come first.
    void category()
    {
        // The converter is a temporary that is gone after this statement, so the category object
        // has to stay usable without it.
        const UnitCategory volume = Converter().category(VolumeCategory);
        QCOMPARE(volume.name(), QStringLiteral("Volume"));
        QCOMPARE(volume.description(), QStringLiteral("Volume"));
        // The cubic meter has the default's factor but is only common.
        QCOMPARE(volume.defaultUnit().id(), Kiloliter);
        // Both units are expected in the order of their catalogue rows, the cubic meter before the
        // kiloliter. The default therefore belongs to the common units but does not come first.
        QCOMPARE(volume.mostCommonUnits().at(0).id(), CubicMeter);
        QCOMPARE(volume.mostCommonUnits().at(1).id(), Kiloliter);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        // 0.001 divided by 1e-6 in double precision.
        QTest::newRow("liter in milliliters") << 1.0 << "l" << "ml" << 1000.0000000000001;
        QTest::newRow("cubic meter in liters") << 1.0 << "m³" << "l" << 1000.0;
        QTest::newRow("kiloliter in cubic meters") << 1.0 << "kl" << "m³" << 1.0;
        QTest::newRow("U.S. gallon in liters") << 1.0 << "gal" << "l" << 3.785411784;
        QTest::newRow("imperial gallon in U.S. gallons") << 1.0 << "imp gal" << "gal" << 1.2009499255048548;
        QTest::newRow("oil barrel in U.S. gallons") << 1.0 << "bbl" << "gal" << 42.0;
        QTest::newRow("tablespoon in teaspoons") << 1.0 << "tbsp" << "tsp" << 3.0;
        QTest::newRow("cubic decimeter in liters") << 1.0 << "dm³" << "l" << 1.0;
        QTest::newRow("cubic meter to the default") << 2.5 << "m³" << "" << 2.5;
        QTest::newRow("liter to the default") << 1.0 << "l" << "" << 0.001;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(VolumeCategory);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("gallon") << "gallon" << int(UsGallon);
        QTest::newRow("gallons") << "gallons" << int(UsGallon);
        QTest::newRow("imp gallon") << "imp gallon" << int(ImperialGallon);
        QTest::newRow("pint") << "pint" << int(ImperialPint);
        QTest::newRow("pints") << "pints" << int(ImperialPint);
        QTest::newRow("pt") << "pt" << int(ImperialPint);
        QTest::newRow("p") << "p" << int(ImperialPint);
        QTest::newRow("US pt") << "US pt" << int(UsPint);
        QTest::newRow("US pint") << "US pint" << int(UsPint);
        QTest::newRow("US pints") << "US pints" << int(UsPint);
        QTest::newRow("US p") << "US p" << int(UsPint);
        QTest::newRow("us pt") << "us pt" << int(InvalidUnit);
        QTest::newRow("Ml") << "Ml" << int(Megaliter);
        QTest::newRow("ml") << "ml" << int(Milliliter);
        // Both symbols of the liter (SI Brochure, 9th edition, table 8).
        QTest::newRow("ML") << "ML" << int(Megaliter);
        QTest::newRow("mL") << "mL" << int(Milliliter);
        QTest::newRow("L") << "L" << int(Liter);
        QTest::newRow("µL") << "µL" << int(Microliter);
        QTest::newRow("uL") << "uL" << int(Microliter);
        QTest::newRow("litre") << "litre" << int(Liter);
        QTest::newRow("millilitres") << "millilitres" << int(Milliliter);
        QTest::newRow("cubic metre") << "cubic metre" << int(CubicMeter);
        QTest::newRow("cc") << "cc" << int(CubicCentimeter);
        QTest::newRow("qt is the U.S. quart") << "qt" << int(UsQuart);
        QTest::newRow("pint stays imperial") << "pint" << int(ImperialPint);
        QTest::newRow("tbsp stays metric") << "tbsp" << int(Tablespoon);
        QTest::newRow("US tsp") << "US tsp" << int(UsTeaspoon);
        QTest::newRow("lL") << "lL" << int(InvalidUnit);
        QTest::newRow("Mm³") << "Mm³" << int(CubicMegameter);
        QTest::newRow("mm³") << "mm³" << int(CubicMillimeter);
        QTest::newRow("mm3") << "mm3" << int(CubicMillimeter);
        QTest::newRow("m/-3") << "m/-3" << int(CubicMeter);
        QTest::newRow("um³") << "um³" << int(CubicMicrometer);
        QTest::newRow("ul") << "ul" << int(Microliter);
        QTest::newRow("µl") << "\u00b5l" << int(Microliter);
        QTest::newRow("dal") << "dal" << int(Decaliter);
        QTest::newRow("cubic inch, listed twice") << "cubic inch" << int(CubicInch);
        QTest::newRow("cubic mile, listed twice") << "cubic mile" << int(CubicMile);
        QTest::newRow("fluid ounce, listed twice") << "fluid ounce" << int(FluidOunce);
        QTest::newRow("oz. fl.") << "oz. fl." << int(FluidOunce);
        QTest::newRow("oil barrel") << "oil barrel" << int(OilBarrel);
    }

    void lookups()
    {
        // Only Length and Area are searched before this category.
        LookupTable::verifyInCategory(VolumeCategory, LookupTable::ConverterWideWhenFound);
    }
};

// Supplies a main function with a QCoreApplication, so the test needs no display. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestVolume)
#include "tst_volume.moc"
