#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

// Fuel used per distance (the default unit) and distance per fuel volume are
// reciprocal: for a distance-per-volume unit, liters per 100 km = K / amount,
// with K the unit's multiplier.
constexpr UnitKind DistancePerFuel = Reciprocal;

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
         "liters per 100 kilometers;liters per 100 kilometers;l/100 km;L/100 km;l/100km;"
         "L/100km",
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

UnitCategory buildElectricVehicleConsumptionCategory()
{
    CategoryBuilder consumption(ElectricVehicleConsumptionCategory,
                                "Electric Vehicle Consumption", "Electric Vehicle Consumption",
                                {"electric vehicle consumption unit symbol",
                                 "%1 value, %2 unit symbol (electric vehicle consumption)"});

    // Multipliers are kilowatt-hours per 100 km, as fuel is counted: a
    // watt-hour per kilometer is 0.1 of them, per mile 0.1/1.609344. The
    // distance per energy units are reciprocal, with K = 100 km over their
    // distance: 100 for km/kWh, 100/1.609344 for mi/kWh (the mile of
    // 1609.344 m, NIST SP 811, B.8), as the doubles nearest to the quotients.
    consumption.add({
        {KilowattHourPer100Kilometers, Linear, "kWh/100 km", 1, Default,
         "kilowatt-hours per 100 kilometers",
         "kilowatt-hour per 100 kilometers;kilowatt-hours per 100 kilometers;kWh/100 km;"
         "kWh/100km;kilowatt-hour per 100 kilometres;kilowatt-hours per 100 kilometres",
         "%1 kilowatt-hour per 100 kilometers", "%1 kilowatt-hours per 100 kilometers"},
        {WattHourPerKilometer, Linear, "Wh/km", 0.1, Common, "watt-hours per kilometer",
         "watt-hour per kilometer;watt-hours per kilometer;Wh/km;watt-hour per kilometre;"
         "watt-hours per kilometre",
         "%1 watt-hour per kilometer", "%1 watt-hours per kilometer"},
        {WattHourPerMile, Linear, "Wh/mi", 0.062137119223733397, Common, "watt-hours per mile",
         "watt-hour per mile;watt-hours per mile;Wh/mi", "%1 watt-hour per mile",
         "%1 watt-hours per mile"},
        {KilometerPerKilowattHour, Reciprocal, "km/kWh", 100, Plain,
         "kilometers per kilowatt-hour",
         "kilometer per kilowatt-hour;kilometers per kilowatt-hour;km/kWh;"
         "kilometre per kilowatt-hour;kilometres per kilowatt-hour",
         "%1 kilometer per kilowatt-hour", "%1 kilometers per kilowatt-hour"},
        {MilePerKilowattHour, Reciprocal, "mi/kWh", 62.137119223733397, Common,
         "miles per kilowatt-hour", "mile per kilowatt-hour;miles per kilowatt-hour;mi/kWh",
         "%1 mile per kilowatt-hour", "%1 miles per kilowatt-hour"},
    });

    return consumption.category();
}

} // namespace Tavrim
