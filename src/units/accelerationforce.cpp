#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildAccelerationCategory()
{
    CategoryBuilder acceleration(
        AccelerationCategory, "Acceleration", "Acceleration",
        {"acceleration unit symbol", "%1 value, %2 unit symbol (acceleration)"});

    // Multipliers are meters per second squared. The standard gravity counts
    // "times" in its real and plural forms only.
    acceleration.add({
        {MeterPerSecondSquared, "m/s²", 1, Default, "meters per second squared",
         "meter per second squared;meters per second squared;m/s²;m/s2;m/s^2",
         "%1 meters per second squared", "%1 meter per second squared",
         "%1 meters per second squared"},
        {FootPerSecondSquared, "ft/s²", 0.3048, Common, "feet per second squared",
         "foot per second squared;feet per second squared;ft/s²;ft/s2;ft/s^2",
         "%1 feet per second squared", "%1 foot per second squared",
         "%1 feet per second squared"},
        {StandardGravity, "g", 9.80665, Plain, "standard gravity", "standard gravity;g",
         "%1 times standard gravity", "%1 standard gravity", "%1 times standard gravity"},
    });

    return acceleration.category();
}

UnitCategory buildForceCategory()
{
    CategoryBuilder force(ForceCategory, "Force", "Force",
                          {"force unit symbol", "%1 value, %2 unit symbol (force"});

    // Multipliers are newtons.
    UnitSeries newtons(Yottanewton, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "N", decimalPower(p.exponent), Plain, p.name + "newtons",
                p.name + "newton;" + p.name + "newtons;" + p.symbol + "N",
                "%1 " + p.name + "newtons", "%1 " + p.name + "newton",
                "%1 " + p.name + "newtons"};
    });
    newtons[Micronewton].synonyms += ";uN";
    newtons[Kilonewton].registration = Common;
    newtons[Newton].registration = Default;

    force.add(newtons.rows());
    // The dyne's factor is 0.0001 as the catalogue has it, not 1e-5.
    force.add({
        {Dyne, "dyn", 0.0001, Plain, "dynes", "dyne;dynes;dyn", "%1 dynes", "%1 dyne",
         "%1 dynes"},
        {Kilopond, "kp", 9.80665, Plain, "kiloponds", "kilogram-force;kilopond;kiloponds;kp",
         "%1 kiloponds", "%1 kilopond", "%1 kiloponds"},
        {PoundForce, "lbf", 4.448222, Plain, "pound-force", "pound-force;lbf", "%1 pound-force",
         "%1 pound-force", "%1 pound-force"},
        {Poundal, "pdl", 0.138255, Plain, "poundals", "poundal;poundals;pdl", "%1 poundals",
         "%1 poundal", "%1 poundals"},
    });

    return force.category();
}

} // namespace Tavrim
