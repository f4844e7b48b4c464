#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildAccelerationCategory()
{
    CategoryBuilder acceleration(
        AccelerationCategory, "Acceleration", "Acceleration",
        {"acceleration unit symbol", "%1 value, %2 unit symbol (acceleration)"});

    // Multipliers are meters per second squared; the standard gravity is
    // 9.80665 m/s² exactly (NIST SP 811, B.8). It counts "times" in its real
    // and plural forms only.
    acceleration.add({
        {MeterPerSecondSquared, Linear, "m/s²", 1, Default, "meters per second squared",
         "meter per second squared;meters per second squared;m/s²;m/s2;m/s^2",
         "%1 meter per second squared", "%1 meters per second squared"},
        {FootPerSecondSquared, Linear, "ft/s²", 0.3048, Common, "feet per second squared",
         "foot per second squared;feet per second squared;ft/s²;ft/s2;ft/s^2",
         "%1 foot per second squared", "%1 feet per second squared"},
        {StandardGravity, Linear, "g", 9.80665, Plain, "standard gravity", "standard gravity;g",
         "%1 standard gravity", "%1 times standard gravity"},
    });

    return acceleration.category();
}

UnitCategory buildForceCategory()
{
    // The symbol context lacks its ')' as published: a catalogue key (CategoryContexts).
    CategoryBuilder force(ForceCategory, "Force", "Force",
                          {"force unit symbol", "%1 value, %2 unit symbol (force"});

    // Multipliers are newtons.
    UnitSeries newtons(Yottanewton, {"newton", "newtons", "N"});
    newtons[Kilonewton].registration = Common;
    newtons[Newton].registration = Default;

    force.add(newtons.rows());
    // The dyne is 1 g·cm/s², 1e-5 N; the kilopond and the pound-force are the
    // kilogram and the pound (0.45359237 kg) under the standard gravity, the
    // poundal 1 lb·ft/s² (NIST SP 811, B.8), all exact.
    force.add({
        {Dyne, Linear, "dyn", 1e-5, Plain, "dynes", "dyne;dynes;dyn", "%1 dyne", "%1 dynes"},
        {Kilopond, Linear, "kp", 9.80665, Plain, "kiloponds",
         "kilogram-force;kilopond;kiloponds;kp", "%1 kilopond", "%1 kiloponds"},
        {PoundForce, Linear, "lbf", 4.4482216152605, Plain, "pound-force", "pound-force;lbf",
         "%1 pound-force", "%1 pound-force"},
        {Poundal, Linear, "pdl", 0.138254954376, Plain, "poundals", "poundal;poundals;pdl",
         "%1 poundal", "%1 poundals"},
    });

    return force.category();
}

} // namespace Tavrim
