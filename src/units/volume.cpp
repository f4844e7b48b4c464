#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildVolumeCategory()
{
    CategoryBuilder volume(VolumeCategory, "Volume", "Volume",
                           {"volume unit symbol", "%1 value, %2 unit symbol (volume)"});

    // Multipliers are cubic meters (kiloliters) per unit: the prefix counts
    // three times.
    UnitSeries cubicMeters(CubicYottameter, [](UnitId id, const SiPrefix &p) -> UnitRow {
        const QByteArray m = p.symbol + "m";
        return {id, m + "³", decimalPower(3 * p.exponent), Plain, "cubic " + p.name + "meters",
                "cubic " + p.name + "meter;cubic " + p.name + "meters;" + m + "³;" + m + "/-3;"
                    + m + "^3;" + m + "3",
                "%1 cubic " + p.name + "meters", "%1 cubic " + p.name + "meter",
                "%1 cubic " + p.name + "meters"};
    });
    cubicMeters[CubicMeter].registration = Common;
    cubicMeters[CubicMicrometer].synonyms =
        "cubic micrometer;cubic micrometers;µm³;um³;µm/-3;µm^3;µm3";

    // A liter is a thousandth of the scale's unit, so the kiloliter is 1.
    UnitSeries liters(Yottaliter, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "l", decimalPower(p.exponent - 3), Plain, p.name + "liters",
                p.name + "liter;" + p.name + "liters;" + p.symbol + "l",
                "%1 " + p.name + "liters", "%1 " + p.name + "liter", "%1 " + p.name + "liters"};
    });
    liters[Kiloliter].registration = Default;
    liters[Liter].registration = Common;
    liters[Milliliter].registration = Common;
    liters[Microliter].synonyms += ";ul";

    volume.add(cubicMeters.rows());
    volume.add(liters.rows());

    // Rounded values, used as written. Some lists name a key twice; the
    // second registration maps it to the same unit again. The spoon
    // descriptions are singular, and the barrel lists its plural first.
    volume.add({
        {CubicFoot, "ft³", 0.0283168, Plain, "cubic feet",
         "cubic foot;cubic feet;ft³;cubic ft;cu foot;cu ft;cu feet;feet³", "%1 cubic feet",
         "%1 cubic foot", "%1 cubic feet"},
        {CubicInch, "in³", 1.63871e-5, Plain, "cubic inches",
         "cubic inch;cubic inches;in³;cubic inch;cubic in;cu inches;cu inch;cu in;inch³",
         "%1 cubic inches", "%1 cubic inch", "%1 cubic inches"},
        {CubicMile, "mi³", 4.16818e9, Plain, "cubic miles",
         "cubic mile;cubic miles;mi³;cubic mile;cubic mi;cu miles;cu mile;cu mi;mile³",
         "%1 cubic miles", "%1 cubic mile", "%1 cubic miles"},
        {FluidOunce, "fl.oz.", 2.95735e-5, Common, "fluid ounces",
         "fluid ounce;fluid ounces;fl.oz.;oz.fl.;oz. fl.;fl. oz.;fl oz;fluid ounce",
         "%1 fluid ounces", "%1 fluid ounce", "%1 fluid ounces"},
        {Cup, "cp", 0.000236588, Common, "cups", "cup;cups;cp", "%1 cups", "%1 cup", "%1 cups"},
        {Teaspoon, "tsp", 5e-6, Common, "teaspoon", "teaspoon;teaspoons;tsp;tsps",
         "%1 teaspoons", "%1 teaspoon", "%1 teaspoons"},
        {Tablespoon, "tbsp", 1.5e-5, Common, "tablespoon", "tablespoon;tablespoons;tbsp;tbsps",
         "%1 tablespoons", "%1 tablespoon", "%1 tablespoons"},
        {UsGallon, "gal", 0.00378541, Common, "gallons (U.S. liquid)",
         "gallon (U.S. liquid);gallons (U.S. liquid);gal;gallon;gallons",
         "%1 gallons (U.S. liquid)", "%1 gallon (U.S. liquid)", "%1 gallons (U.S. liquid)"},
        {ImperialGallon, "imp gal", 0.00454609, Plain, "gallons (imperial)",
         "gallon (imperial);gallons (imperial);imp gal;imp gallon;imp gallons;imperial gal;"
         "imperial gallon;imperial gallons",
         "%1 gallons (imperial)", "%1 gallon (imperial)", "%1 gallons (imperial)"},
        {ImperialPint, "pt", 0.000568261, Common, "pints (imperial)",
         "pint (imperial);pints (imperial);pt;pint;pints;p", "%1 pints (imperial)",
         "%1 pint (imperial)", "%1 pints (imperial)"},
        {UsPint, "US pt", 0.000473176, Plain, "pints (U.S. liquid)",
         "pint (U.S. liquid);pints (U.S. liquid);US pt;US pint;US pints;US p",
         "%1 pints (U.S. liquid)", "%1 pint (U.S. liquid)", "%1 pints (U.S. liquid)"},
        {OilBarrel, "bbl", 0.158987294, Plain, "oil barrels", "oil barrels;oil barrel;bbl",
         "%1 oil barrels", "%1 oil barrel", "%1 oil barrels"},
    });

    return volume.category();
}

} // namespace Tavrim
