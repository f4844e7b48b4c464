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

constexpr UnitKind BeaufortScale = makeUnit<BeaufortUnitPrivate>;

} // namespace

UnitCategory buildSpeedCategory()
{
    CategoryBuilder speed(SpeedCategory, "Speed", "Speed",
                          {"velocity unit symbol", "%1 value, %2 unit symbol (velocity)"});

    // Multipliers are meters per second: the kilometer per hour is 1000 m
    // in 3600 s, the knot one nautical mile (1852 m) per hour, the mile per
    // hour 1609.344 m per hour (NIST SP 811, B.8), all exactly; the speed of
    // light is exact (SI Brochure, 9th edition). Mach 1 is the speed of sound
    // in dry air at 20 °C, 343 m/s.
    speed.add({
        {MeterPerSecond, Linear, "m/s", 1, Default, "meters per second",
         "meter per second;meters per second;m/s;ms", "%1 meter per second",
         "%1 meters per second"},
        {KilometerPerHour, Linear, "km/h", 1000.0 / 3600, Common, "kilometers per hour",
         "kilometer per hour;kilometers per hour;km/h;kmh;kph", "%1 kilometer per hour",
         "%1 kilometers per hour"},
        {MilePerHour, Linear, "mph", 0.44704, Common, "miles per hour",
         "mile per hour;miles per hour;mph", "%1 mile per hour", "%1 miles per hour"},
        {FootPerSecond, Linear, "ft/s", 0.3048, Plain, "feet per second",
         "foot per second;feet per second;ft/s;ft/sec;fps", "%1 foot per second",
         "%1 feet per second"},
        {InchPerSecond, Linear, "in/s", 0.0254, Plain, "inches per second",
         "inch per second;inches per second;in/s;in/sec;ips", "%1 inch per second",
         "%1 inches per second"},
        {Knot, Linear, "kt", 1852.0 / 3600, Common, "knots",
         "knot;knots;kt;nautical miles per hour;kn", "%1 knot", "%1 knots"},
        // The number follows the word.
        {Mach, Linear, "Ma", 343, Common, "Mach", "mach;machs;Ma;speed of sound", "Mach %1",
         "Mach %1"},
        {SpeedOfLight, Linear, "c", 299792458, Plain, "speed of light", "speed of light;c",
         "%1 speed of light", "%1 speed of light"},
        {Beaufort, BeaufortScale, "bft", 1, Plain, "Beaufort", "Beaufort;Bft;bft",
         "%1 on the Beaufort scale", "%1 on the Beaufort scale"},
    });

    // The foot per minute is 0.3048 m in 60 s (NIST SP 811, B.8). A pace is
    // the time a distance takes, the reciprocal of a speed: p minutes per
    // kilometer are 1000 / (60 p) m/s, p minutes per mile 1609.344 / (60 p)
    // m/s, so K is 1000/60 and 1609.344/60 = 26.8224 m·min/s.
    speed.add({
        {FootPerMinute, Linear, "ft/min", 0.00508, Plain, "feet per minute",
         "foot per minute;feet per minute;ft/min;fpm", "%1 foot per minute",
         "%1 feet per minute"},
        {KilometerPerSecond, Linear, "km/s", 1000, Plain, "kilometers per second",
         "kilometer per second;kilometers per second;km/s;kilometre per second;"
         "kilometres per second",
         "%1 kilometer per second", "%1 kilometers per second"},
        {MinutePerKilometer, Reciprocal, "min/km", 1000.0 / 60, Plain, "minutes per kilometer",
         "minute per kilometer;minutes per kilometer;min/km;minute per kilometre;"
         "minutes per kilometre",
         "%1 minute per kilometer", "%1 minutes per kilometer"},
        {MinutePerMile, Reciprocal, "min/mi", 26.8224, Plain, "minutes per mile",
         "minute per mile;minutes per mile;min/mi", "%1 minute per mile",
         "%1 minutes per mile"},
    });

    return speed.category();
}

} // namespace Tavrim
