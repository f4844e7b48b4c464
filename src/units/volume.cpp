#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildVolumeCategory()
{
    CategoryBuilder volume(VolumeCategory, "Volume", "Volume",
                           {"volume unit symbol", "%1 value, %2 unit symbol (volume)"});

    // Multipliers are cubic meters (kiloliters) per unit.
    UnitSeries cubicMeters(CubicYottameter, {"meter", "meters", "m", 3, 0, "metre", "metres"});
    cubicMeters[CubicMeter].registration = Common;
    cubicMeters[CubicCentimeter].synonyms += ";cc";

    // A liter is a thousandth of the scale's unit, so the kiloliter is 1.
    // Its symbol is l or L (SI Brochure, 9th edition, table 8).
    UnitSeries liters(Yottaliter, {"liter", "liters", "l", 1, -3, "litre", "litres", "L"});
    liters[Kiloliter].registration = Default;
    liters[Liter].registration = Common;
    liters[Milliliter].registration = Common;

    volume.add(cubicMeters.rows());
    volume.add(liters.rows());

    // From the inch of 0.0254 m, the mile of 1609.344 m, the U.S. gallon of
    // 231 cubic inches (3.785411784 l) and the imperial gallon of 4.54609 l
    // (NIST SP 811, B.8): the U.S. fluid ounce is 1/128, the cup 1/16 and the
    // pint 1/8 U.S. gallon, the imperial pint 1/8 imperial gallon and the oil
    // barrel 42 U.S. gallons. The spoons are the metric ones, 5 ml and 15 ml.
    // Some lists name a key twice; the second registration maps it to the
    // same unit again. The spoon descriptions are singular, and the barrel
    // lists its plural first.
    volume.add({
        {CubicFoot, Linear, "ft³", 0.028316846592, Plain, "cubic feet",
         "cubic foot;cubic feet;ft³;cubic ft;cu foot;cu ft;cu feet;feet³", "%1 cubic foot",
         "%1 cubic feet"},
        {CubicInch, Linear, "in³", 1.6387064e-5, Plain, "cubic inches",
         "cubic inch;cubic inches;in³;cubic inch;cubic in;cu inches;cu inch;cu in;inch³",
         "%1 cubic inch", "%1 cubic inches"},
        {CubicMile, Linear, "mi³", 4168181825.440579584, Plain, "cubic miles",
         "cubic mile;cubic miles;mi³;cubic mile;cubic mi;cu miles;cu mile;cu mi;mile³",
         "%1 cubic mile", "%1 cubic miles"},
        {FluidOunce, Linear, "fl.oz.", 2.95735295625e-5, Common, "fluid ounces",
         "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce",
         "%1 fluid ounce", "%1 fluid ounces"},
        {Cup, Linear, "cp", 2.365882365e-4, Common, "cups", "cup;cups;cp", "%1 cup", "%1 cups"},
        {Teaspoon, Linear, "tsp", 5e-6, Common, "teaspoon", "teaspoon;teaspoons;tsp;tsps",
         "%1 teaspoon", "%1 teaspoons"},
        {Tablespoon, Linear, "tbsp", 1.5e-5, Common, "tablespoon",
         "tablespoon;tablespoons;tbsp;tbsps", "%1 tablespoon", "%1 tablespoons"},
        {UsGallon, Linear, "gal", 3.785411784e-3, Common, "gallons (U.S. liquid)",
         "gallon (U.S. liquid);gallons (U.S. liquid);gal;gallon;gallons",
         "%1 gallon (U.S. liquid)", "%1 gallons (U.S. liquid)"},
        {ImperialGallon, Linear, "imp gal", 4.54609e-3, Plain, "gallons (imperial)",
         "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;imperial gal;"
         "imperial gallon;imperial gallons",
         "%1 gallon (imperial)", "%1 gallons (imperial)"},
        {ImperialPint, Linear, "pt", 5.6826125e-4, Common, "pints (imperial)",
         "pint (imperial);pints (imperial);pt;pint;pints;p", "%1 pint (imperial)",
         "%1 pints (imperial)"},
        {UsPint, Linear, "US pt", 4.73176473e-4, Plain, "pints (U.S. liquid)",
         "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p;liquid pint;"
         "liquid pints",
         "%1 pint (U.S. liquid)", "%1 pints (U.S. liquid)"},
        {OilBarrel, Linear, "bbl", 0.158987294928, Plain, "oil barrels",
         "oil barrels;oil barrel;bbl", "%1 oil barrel", "%1 oil barrels"},
    });

    // The U.S. liquid quart is 1/4 U.S. gallon, the U.S. tablespoon 1/2 and
    // teaspoon 1/6 U.S. fluid ounce (NIST SP 811, B.8); the imperial quart
    // 1/4 and the imperial fluid ounce 1/160 imperial gallon (UK Weights and
    // Measures Act 1985). The cubic yard is 27 cubic feet, the acre-foot
    // 43560 of them.
    volume.add({
        {UsQuart, Linear, "qt", 9.46352946e-4, Plain, "quarts (U.S. liquid)",
         "quart (U.S. liquid);quarts (U.S. liquid);qt;quart;quarts;US quart;US quarts",
         "%1 quart (U.S. liquid)", "%1 quarts (U.S. liquid)"},
        {ImperialQuart, Linear, "imp qt", 1.1365225e-3, Plain, "quarts (imperial)",
         "quart (imperial);quarts (imperial);imp qt;imperial quart;imperial quarts;UK quart;"
         "UK quarts",
         "%1 quart (imperial)", "%1 quarts (imperial)"},
        {UsTablespoon, Linear, "US tbsp", 1.478676478125e-5, Plain, "tablespoons (U.S.)",
         "tablespoon (U.S.);tablespoons (U.S.);US tbsp;US tablespoon;US tablespoons",
         "%1 tablespoon (U.S.)", "%1 tablespoons (U.S.)"},
        {UsTeaspoon, Linear, "US tsp", 4.92892159375e-6, Plain, "teaspoons (U.S.)",
         "teaspoon (U.S.);teaspoons (U.S.);US tsp;US teaspoon;US teaspoons",
         "%1 teaspoon (U.S.)", "%1 teaspoons (U.S.)"},
        {ImperialFluidOunce, Linear, "imp fl oz", 2.84130625e-5, Plain,
         "fluid ounces (imperial)",
         "fluid ounce (imperial);fluid ounces (imperial);imp fl oz;UK fl oz;"
         "imperial fluid ounce;imperial fluid ounces",
         "%1 fluid ounce (imperial)", "%1 fluid ounces (imperial)"},
        {CubicYard, Linear, "yd³", 0.764554857984, Plain, "cubic yards",
         "cubic yard;cubic yards;yd³;cu yd;yd^3;yd3", "%1 cubic yard", "%1 cubic yards"},
        {AcreFoot, Linear, "ac·ft", 1233.48183754752, Plain, "acre-feet",
         "acre-foot;acre-feet;ac·ft;ac-ft;acre foot;acre feet", "%1 acre-foot",
         "%1 acre-feet"},
    });

    return volume.category();
}

} // namespace Tavrim
