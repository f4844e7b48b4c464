#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

// Fuel used per distance (the default unit) and distance per fuel volume are
// reciprocal: for an inverse unit, liters per 100 km = K / amount, with K the
// unit's multiplier. The reciprocal is its own inverse, so both directions
// divide K by the amount; zero gives an infinite result.
class FuelUnitPrivate final : public UnitPrivate
{
public:
    FuelUnitPrivate(CategoryId categoryId, UnitId id, double multiplier, const QString &symbol,
                    const QString &description, const QString &matchString,
                    const TranslatableText &symbolString, const TranslatableText &realString,
                    const TranslatableText &integerString, bool inverse)
        : UnitPrivate(categoryId, id, multiplier, symbol, description, matchString, symbolString,
                      realString, integerString)
        , inverse(inverse)
    {
    }

    double toDefault(double v) const override
    {
        return inverse ? unitMultiplier() / v : UnitPrivate::toDefault(v);
    }
    double fromDefault(double v) const override
    {
        return inverse ? unitMultiplier() / v : UnitPrivate::fromDefault(v);
    }

    // True for a distance-per-volume unit.
    const bool inverse;
};

} // namespace

UnitCategory buildFuelEfficiencyCategory()
{
    CategoryBuilder fuel(FuelEfficiencyCategory, "Fuel Efficiency", "Fuel Efficiency",
                         {"fuelefficiency unit symbol",
                          "%1 value, %2 unit symbol (fuel efficiency)"});

    // The default unit lists its first synonym twice, and its singular reads
    // like its plural.
    fuel.add<FuelUnitPrivate>({LiterPer100Kilometers, "l/100 km", 1, Default,
                               "liters per 100 kilometers",
                               "liters per 100 kilometers;liters per 100 kilometers;l/100 km;"
                               "L/100 km",
                               "%1 liters per 100 kilometers", "%1 liters per 100 kilometers",
                               "%1 liters per 100 kilometers"},
                              false);
    fuel.add<FuelUnitPrivate>({MilePerUsGallon, "mpg", 235.215, Common, "miles per US gallon",
                               "mile per US gallon;miles per US gallon;mpg",
                               "%1 miles per US gallon", "%1 mile per US gallon",
                               "%1 miles per US gallon"},
                              true);
    fuel.add<FuelUnitPrivate>({MilePerImperialGallon, "mpg (imperial)", 282.481, Common,
                               "miles per imperial gallon",
                               "mile per imperial gallon;miles per imperial gallon;"
                               "mpg (imperial);imp mpg;mpg (imp)",
                               "%1 miles per imperial gallon", "%1 mile per imperial gallon",
                               "%1 miles per imperial gallon"},
                              true);
    fuel.add<FuelUnitPrivate>({KilometerPerLiter, "kmpl", 100, Common, "kilometers per liter",
                               "kilometer per liter;kilometers per liter;kmpl;km/l",
                               "%1 kilometers per liter", "%1 kilometer per liter",
                               "%1 kilometers per liter"},
                              true);

    return fuel.category();
}

} // namespace Tavrim
