#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

// Fuel used per distance (the default unit) and distance per fuel volume are
// reciprocal: for a distance-per-volume unit, liters per 100 km = K / amount,
// with K the unit's multiplier. The reciprocal is its own inverse, so both
// directions divide K by the amount; zero gives an infinite result.
class ReciprocalUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double v) const override { return unitMultiplier() / v; }
    double fromDefault(double v) const override { return unitMultiplier() / v; }
};

constexpr UnitKind DistancePerFuel = makeUnit<ReciprocalUnitPrivate>;

} // namespace

UnitCategory buildFuelEfficiencyCategory()
{
    CategoryBuilder fuel(FuelEfficiencyCategory, "Fuel Efficiency", "Fuel Efficiency",
                         {"fuelefficiency unit symbol",
                          "%1 value, %2 unit symbol (fuel efficiency)"});

    // K is 100 km over the distance per volume unit's distance, times its
    // volume in liters: the mile is 1.609344 km, the U.S. gallon 3.785411784 l,
    // the imperial gallon 4.54609 l (NIST SP 811, B.8). The default unit
    // lists its first synonym twice, and its singular reads like its plural.
    fuel.add({
        {LiterPer100Kilometers, Linear, "l/100 km", 1, Default, "liters per 100 kilometers",
         "liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km",
         "%1 liters per 100 kilometers", "%1 liters per 100 kilometers"},
        {MilePerUsGallon, DistancePerFuel, "mpg", 100 * 3.785411784 / 1.609344, Common,
         "miles per US gallon", "mile per US gallon;miles per US gallon;mpg",
         "%1 mile per US gallon", "%1 miles per US gallon"},
        {MilePerImperialGallon, DistancePerFuel, "mpg (imperial)", 100 * 4.54609 / 1.609344,
         Common, "miles per imperial gallon",
         "mile per imperial gallon;miles per imperial gallon;mpg (imperial);imp mpg;mpg (imp)",
         "%1 mile per imperial gallon", "%1 miles per imperial gallon"},
        {KilometerPerLiter, DistancePerFuel, "kmpl", 100, Common, "kilometers per liter",
         "kilometer per liter;kilometers per liter;kmpl;km/l", "%1 kilometer per liter",
         "%1 kilometers per liter"},
    });

    return fuel.category();
}

} // namespace Tavrim
