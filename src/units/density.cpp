/*
 * Builds the density category from a single table of linear units, each scaled against the
 * kilogram per cubic meter. The builder is created with the category's identity and texts, takes
 * the rows in one call and then hands over the finished category. No state outlives the call here.
 */
#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

// Each multiplier is the unit's mass in kilograms over its volume in cubic meters, so the default
// row has to stay at 1: every other row is expressed in it. For example, 1 lb/ft³ is 0.45359237 /
// 0.028316846592, about 16.018 kg/m³, and 1 oz/ft³ is a sixteenth of that, about 1.001. Some units
// share a multiplier because mass and volume shrink together: g/l equals kg/m³, and g/ml equals
// kg/l at 1000. A changed or added row must keep these ratios; lb/in³, for instance, is 1728 times
// lb/ft³.
UnitCategory buildDensityCategory()
{
    CategoryBuilder density(DensityCategory, "Density", "Density",
                            {"density unit symbol", "%1 value, %2 unit symbol (density)"});

    // Multipliers are kilograms per cubic meter. The identifiers leave gaps
    // (13011 to 13020, 13026). The imperial units divide the pound
    // (0.45359237 kg) or the ounce (1/16 lb) by the cubic inch
    // (1.6387064e-5 m³), foot (0.028316846592 m³) or yard (0.764554857984 m³),
    // all exact (NIST SP 811, B.8).
    density.add({
        {KilogramPerCubicMeter, Linear, "kg/m³", 1, Default, "kilograms per cubic meter",
         "kilogram per cubic meter;kilograms per cubic meter;kg/m³",
         "%1 kilogram per cubic meter", "%1 kilograms per cubic meter"},
        {KilogramPerLiter, Linear, "kg/l", 1000, Common, "kilograms per liter",
         "kilogram per liter;kilograms per liter;kg/l", "%1 kilogram per liter",
         "%1 kilograms per liter"},
        {GramPerLiter, Linear, "g/l", 1, Plain, "grams per liter",
         "gram per liter;grams per liter;g/l", "%1 gram per liter", "%1 grams per liter"},
        {GramPerMilliliter, Linear, "g/ml", 1000, Plain, "grams per milliliter",
         "gram per milliliter;grams per milliliter;g/ml", "%1 gram per milliliter",
         "%1 grams per milliliter"},
        {OuncePerCubicInch, Linear, "oz/in³", 0.028349523125 / 1.6387064e-5, Plain,
         "ounces per cubic inch", "ounce per cubic inch;ounces per cubic inch;oz/in³",
         "%1 ounce per cubic inch", "%1 ounces per cubic inch"},
        {OuncePerCubicFoot, Linear, "oz/ft³", 0.028349523125 / 0.028316846592, Common,
         "ounces per cubic foot", "ounce per cubic foot;ounces per cubic foot;oz/ft³",
         "%1 ounce per cubic foot", "%1 ounces per cubic foot"},
        {PoundPerCubicInch, Linear, "lb/in³", 0.45359237 / 1.6387064e-5, Plain,
         "pounds per cubic inch", "pound per cubic inch;pounds per cubic inch;lb/in³",
         "%1 pound per cubic inch", "%1 pounds per cubic inch"},
        {PoundPerCubicFoot, Linear, "lb/ft³", 0.45359237 / 0.028316846592, Plain,
         "pounds per cubic foot", "pound per cubic foot;pounds per cubic foot;lb/ft³",
         "%1 pound per cubic foot", "%1 pounds per cubic foot"},
        {PoundPerCubicYard, Linear, "lb/yd³", 0.45359237 / 0.764554857984, Plain,
         "pounds per cubic yard", "pound per cubic yard;pounds per cubic yard;lb/yd³",
         "%1 pound per cubic yard", "%1 pounds per cubic yard"},
    });

    // Comes after add(), so the category is handed over with its rows in place.
    return density.category();
}

} // namespace Tavrim
