#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildVolumetricFlowCategory()
{
    CategoryBuilder flow(VolumetricFlowCategory, "Volumetric Flow", "Volumetric Flow",
                         {"volumetric flow unit symbol",
                          "%1 value, %2 unit symbol (volumetric flow)"});

    // Multipliers are cubic meters per second, each the double nearest to
    // the exact quotient: the liter is 1e-3 m³, the U.S. gallon 3.785411784 l,
    // the imperial gallon 4.54609 l and the cubic foot 0.028316846592 m³
    // (NIST SP 811, B.8), in 60 s or 3600 s.
    flow.add({
        {CubicMeterPerSecond, Linear, "m³/s", 1, Default, "cubic meters per second",
         "cubic meter per second;cubic meters per second;m³/s;m3/s;m^3/s;"
         "cubic metre per second;cubic metres per second",
         "%1 cubic meter per second", "%1 cubic meters per second"},
        {CubicMeterPerHour, Linear, "m³/h", 1.0 / 3600, Common, "cubic meters per hour",
         "cubic meter per hour;cubic meters per hour;m³/h;m3/h;m^3/h;cubic metre per hour;"
         "cubic metres per hour",
         "%1 cubic meter per hour", "%1 cubic meters per hour"},
        {LiterPerSecond, Linear, "l/s", 1e-3, Common, "liters per second",
         "liter per second;liters per second;l/s;L/s;litre per second;litres per second",
         "%1 liter per second", "%1 liters per second"},
        {LiterPerMinute, Linear, "l/min", 1.6666666666666667e-5, Common, "liters per minute",
         "liter per minute;liters per minute;l/min;L/min;lpm;LPM;litre per minute;"
         "litres per minute",
         "%1 liter per minute", "%1 liters per minute"},
        {LiterPerHour, Linear, "l/h", 2.7777777777777778e-7, Plain, "liters per hour",
         "liter per hour;liters per hour;l/h;L/h;litre per hour;litres per hour",
         "%1 liter per hour", "%1 liters per hour"},
        {UsGallonPerMinute, Linear, "gpm", 6.30901964e-5, Common, "U.S. gallons per minute",
         "U.S. gallon per minute;U.S. gallons per minute;gpm;GPM;gal/min;US gallon per minute;"
         "US gallons per minute;gallon per minute;gallons per minute",
         "%1 U.S. gallon per minute", "%1 U.S. gallons per minute"},
        {ImperialGallonPerMinute, Linear, "imp gpm", 7.5768166666666667e-5, Plain,
         "imperial gallons per minute",
         "imperial gallon per minute;imperial gallons per minute;imp gpm;imp gal/min",
         "%1 imperial gallon per minute", "%1 imperial gallons per minute"},
        {CubicFootPerMinute, Linear, "cfm", 4.719474432e-4, Common, "cubic feet per minute",
         "cubic foot per minute;cubic feet per minute;cfm;CFM;ft³/min;ft3/min;cu ft/min",
         "%1 cubic foot per minute", "%1 cubic feet per minute"},
    });

    return flow.category();
}

} // namespace Tavrim
