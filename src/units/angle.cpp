#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

/// The radian converts through a full turn (2π as the nearest double, 360
/// degrees) and ignores its multiplier.
class RadiansUnitPrivate : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    // Both directions divide first; the results differ in the last bit
    // from multiplying first.
    double toDefault(double value) const override { return value / fullTurn * 360.0; }
    double fromDefault(double value) const override { return value / 360.0 * fullTurn; }
    LinearMap linearMap() const override
    {
        return LinearMap::affine(360 / static_cast<long double>(fullTurn), 0);
    }

private:
    static constexpr double fullTurn = 6.283185307179586;
};

constexpr UnitKind ThroughFullTurn = makeUnit<RadiansUnitPrivate>;

UnitCategory buildAngleCategory()
{
    CategoryBuilder angle(AngleCategory, "Angle", "Angle",
                          {"angle unit symbol", "%1 value, %2 unit symbol (angle)"});

    // Multipliers are degrees per unit; the arc minute's and arc second's
    // are the doubles nearest to 1/60 and 1/3600.
    angle.add({
        {Degree, Linear, "°", 1, Default, "degrees", "deg;degree;degrees;°", "%1 degree",
         "%1 degrees"},
        {Radian, ThroughFullTurn, "rad", 1, Common, "radians", "rad;radian;radians",
         "%1 radian", "%1 radians"},
        {Gradian, Linear, "grad", 0.9, Plain, "gradians", "grad;gradian;gradians;grade;gon",
         "%1 gradian", "%1 gradians"},
        {ArcMinute, Linear, "'", 0.016666666666666666, Common, "arc minutes",
         "minute of arc;MOA;arcminute;minute;'", "%1 arc minute", "%1 arc minutes"},
        {ArcSecond, Linear, "\"", 0.0002777777777777778, Common, "arc seconds",
         "second of arc;arcsecond;second;\"", "%1 arc second", "%1 arc seconds"},
        // The turn is 360° (ISO 80000-3); the milliradian the double nearest
        // to 0.18/π degrees; the NATO mil a 6400th of a turn.
        {Turn, Linear, "tr", 360, Plain, "turns", "turn;turns;tr;rev;revolution;revolutions",
         "%1 turn", "%1 turns"},
        {Milliradian, Linear, "mrad", 0.05729577951308232, Plain, "milliradians",
         "milliradian;milliradians;mrad", "%1 milliradian", "%1 milliradians"},
        {NatoMil, Linear, "mil", 0.05625, Plain, "NATO mils", "NATO mil;NATO mils;mil;mils",
         "%1 NATO mil", "%1 NATO mils"},
    });

    return angle.category();
}

} // namespace Tavrim
