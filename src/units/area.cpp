#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildAreaCategory()
{
    CategoryBuilder area(AreaCategory, "Area", "Area",
                         {"area unit symbol", "%1 value, %2 unit symbol (area)"},
                         "Unit Category: two dimensional size of a surface");

    // Multipliers are square meters per unit.
    UnitSeries squareMeters(SquareYottameter, {"meter", "meters", "m", 2, 0, "metre", "metres"});
    squareMeters[SquareKilometer].synonyms =
        "square kilometer;square kilometers;sq km;km²;km/-2;km^2;km2";
    squareMeters[SquareKilometer].registration = Common;
    // There is no hectare of its own: it is the square hectometer.
    squareMeters[SquareHectometer].synonyms += ";hectare;hectares;ha";
    squareMeters[SquareHectometer].registration = Common;
    // The are (SI Brochure, 9th edition, table 8) is the square decameter.
    squareMeters[SquareDecameter].synonyms += ";are;ares";
    squareMeters[SquareMeter].synonyms = "square meter;square meters;sq m;m²;m/-2;m^2;m2";
    squareMeters[SquareMeter].registration = Default;
    squareMeters[SquareCentimeter].synonyms =
        "square centimeter;square centimeters;sq cm;cm²;cm/-2;cm^2;cm2";
    squareMeters[SquareMillimeter].synonyms =
        "square millimeter;square millimeters;sq mm;mm²;mm/-2;mm^2;mm2";

    area.add(squareMeters.rows());

    // From the foot of 0.3048 m and the inch of 0.0254 m (NIST SP 811, B.8):
    // the international acre is 43560 square feet. "square inch" is listed
    // twice; the second registration maps the key to the same unit again.
    area.add({
        {Acre, Linear, "acre", 4046.8564224, Common, "acres", "acre;acres", "%1 acre",
         "%1 acres"},
        {SquareFoot, Linear, "ft²", 0.09290304, Common, "square feet",
         "square foot;square feet;ft²;square ft;sq foot;sq ft;sq feet;feet²", "%1 square foot",
         "%1 square feet"},
        {SquareInch, Linear, "in²", 0.00064516, Plain, "square inches",
         "square inch;square inches;in²;square inch;square in;sq inches;sq inch;sq in;inch²",
         "%1 square inch", "%1 square inches"},
        {SquareMile, Linear, "mi²", 2589988.110336, Common, "square miles",
         "square mile;square miles;mi²;square mi;sq miles;sq mile;sq mi;mile²",
         "%1 square mile", "%1 square miles"},
        // 9 square feet.
        {SquareYard, Linear, "yd²", 0.83612736, Plain, "square yards",
         "square yard;square yards;yd²;sq yd;yd^2;yd2", "%1 square yard", "%1 square yards"},
    });

    return area.category();
}

} // namespace Tavrim
