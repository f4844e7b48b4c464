#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildDensityCategory()
{
    CategoryBuilder density(DensityCategory, "Density", "Density",
                            {"density unit symbol", "%1 value, %2 unit symbol (density)"});

    // Multipliers are kilograms per cubic meter. The identifiers leave gaps
    // (13011 to 13020, 13026); the imperial factors are rounded values, used
    // as written.
    density.add({
        {KilogramPerCubicMeter, "kg/m³", 1, Default, "kilograms per cubic meter",
         "kilogram per cubic meter;kilograms per cubic meter;kg/m³",
         "%1 kilograms per cubic meter", "%1 kilogram per cubic meter",
         "%1 kilograms per cubic meter"},
        {KilogramPerLiter, "kg/l", 1000, Common, "kilograms per liter",
         "kilogram per liter;kilograms per liter;kg/l", "%1 kilograms per liter",
         "%1 kilogram per liter", "%1 kilograms per liter"},
        {GramPerLiter, "g/l", 1, Plain, "grams per liter", "gram per liter;grams per liter;g/l",
         "%1 grams per liter", "%1 gram per liter", "%1 grams per liter"},
        {GramPerMilliliter, "g/ml", 1000, Plain, "grams per milliliter",
         "gram per milliliter;grams per milliliter;g/ml", "%1 grams per milliliter",
         "%1 gram per milliliter", "%1 grams per milliliter"},
        {OuncePerCubicInch, "oz/in³", 1729.99404, Plain, "ounces per cubic inch",
         "ounce per cubic inch;ounces per cubic inch;oz/in³", "%1 ounces per cubic inch",
         "%1 ounce per cubic inch", "%1 ounces per cubic inch"},
        {OuncePerCubicFoot, "oz/ft³", 1.00115396, Common, "ounces per cubic foot",
         "ounce per cubic foot;ounces per cubic foot;oz/ft³", "%1 ounces per cubic foot",
         "%1 ounce per cubic foot", "%1 ounces per cubic foot"},
        {PoundPerCubicInch, "lb/in³", 27679.9047, Plain, "pounds per cubic inch",
         "pound per cubic inch;pounds per cubic inch;lb/in³", "%1 pounds per cubic inch",
         "%1 pound per cubic inch", "%1 pounds per cubic inch"},
        {PoundPerCubicFoot, "lb/ft³", 16.0184634, Plain, "pounds per cubic foot",
         "pound per cubic foot;pounds per cubic foot;lb/ft³", "%1 pounds per cubic foot",
         "%1 pound per cubic foot", "%1 pounds per cubic foot"},
        {PoundPerCubicYard, "lb/yd³", 0.593276421, Plain, "pounds per cubic yard",
         "pound per cubic yard;pounds per cubic yard;lb/yd³", "%1 pounds per cubic yard",
         "%1 pound per cubic yard", "%1 pounds per cubic yard"},
    });

    return density.category();
}

} // namespace Tavrim
