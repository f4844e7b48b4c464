#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

#include <cmath>

namespace Tavrim
{

namespace
{

// The Beaufort wind force B relates to the speed v in meters per second by
// v = 0.836 B^(3/2). The amount is a real number, not rounded to a force
// step; a negative amount gives NaN. The multiplier (1) is not read.
class BeaufortUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double b) const override { return std::pow(b, 1.5) * 0.836; }
    double fromDefault(double v) const override { return std::pow(v / 0.836, 2.0 / 3.0); }
};

} // namespace

UnitCategory buildSpeedCategory()
{
    CategoryBuilder speed(SpeedCategory, "Speed", "Speed",
                          {"velocity unit symbol", "%1 value, %2 unit symbol (velocity)"});

    // Multipliers are meters per second; km/h and the knot are rounded
    // constants, used as written.
    speed.add({
        {MeterPerSecond, "m/s", 1, Default, "meters per second",
         "meter per second;meters per second;m/s;ms", "%1 meters per second",
         "%1 meter per second", "%1 meters per second"},
        {KilometerPerHour, "km/h", 0.277778, Common, "kilometers per hour",
         "kilometer per hour;kilometers per hour;km/h;kmh;kph", "%1 kilometers per hour",
         "%1 kilometer per hour", "%1 kilometers per hour"},
        {MilePerHour, "mph", 0.44704, Common, "miles per hour", "mile per hour;miles per hour;mph",
         "%1 miles per hour", "%1 mile per hour", "%1 miles per hour"},
        {FootPerSecond, "ft/s", 0.3048, Plain, "feet per second",
         "foot per second;feet per second;ft/s;ft/sec;fps", "%1 feet per second",
         "%1 foot per second", "%1 feet per second"},
        {InchPerSecond, "in/s", 0.0254, Plain, "inches per second",
         "inch per second;inches per second;in/s;in/sec;ips", "%1 inches per second",
         "%1 inch per second", "%1 inches per second"},
        {Knot, "kt", 0.514444, Common, "knots", "knot;knots;kt;nautical miles per hour",
         "%1 knots", "%1 knot", "%1 knots"},
        // The number follows the word.
        {Mach, "Ma", 343, Common, "Mach", "mach;machs;Ma;speed of sound", "Mach %1", "Mach %1",
         "Mach %1"},
        {SpeedOfLight, "c", 299792458, Plain, "speed of light", "speed of light;c",
         "%1 speed of light", "%1 speed of light", "%1 speed of light"},
    });
    speed.add<BeaufortUnitPrivate>({Beaufort, "bft", 1, Plain, "Beaufort", "Beaufort;Bft",
                                    "%1 on the Beaufort scale", "%1 on the Beaufort scale",
                                    "%1 on the Beaufort scale"});

    return speed.category();
}

} // namespace Tavrim
