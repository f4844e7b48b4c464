#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildVolumeCategory()
{
    CategoryBuilder volume(VolumeCategory, "Volume", "Volume",
                           {"volume unit symbol", "%1 value, %2 unit symbol (volume)"});

    // Multipliers are cubic meters (kiloliters) per unit.
    UnitSeries cubicMeters(CubicYottameter, {"meter", "meters", "m", 3});
    cubicMeters[CubicMeter].registration = Common;

    // A liter is a thousandth of the scale's unit, so the kiloliter is 1.
    UnitSeries liters(Yottaliter, {"liter", "liters", "l", 1, -3});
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
         "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p",
         "%1 pint (U.S. liquid)", "%1 pints (U.S. liquid)"},
        {OilBarrel, Linear, "bbl", 0.158987294928, Plain, "oil barrels",
         "oil barrels;oil barrel;bbl", "%1 oil barrel", "%1 oil barrels"},
    });

    return volume.category();
}

} // namespace Tavrim
