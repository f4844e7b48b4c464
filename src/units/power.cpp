#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

#include <cmath>

namespace Tavrim
{

namespace
{

/// A power level in decibels relative to a reference power: the multiplier
/// is the reference in watts, the power a level of 0 stands for.
class DecibelUnitPrivate : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    double toDefault(double level) const override
    {
        return std::pow(10.0, level / 10.0) * unitMultiplier();
    }
    // By the natural logarithm and ln 10, not log10: 1 W is 29.999999999999996 dBm.
    // No guard: 0 W is minus infinity, a negative power NaN.
    double fromDefault(double watts) const override
    {
        return std::log(watts / unitMultiplier()) * 10.0 / 2.302585092994046;
    }
};

constexpr UnitKind DecibelLevel = makeUnit<DecibelUnitPrivate>;

} // namespace

UnitCategory buildPowerCategory()
{
    CategoryBuilder power(PowerCategory, "Power", "Power",
                          {"power unit symbol", "%1 value, %2 unit symbol (power)"});

    // Multipliers are watts per unit.
    UnitSeries watts(Yottawatt, {"watt", "watts", "W"});
    watts[Kilowatt].registration = Common;
    watts[Watt].registration = Default;

    power.add(watts.rows());
    // The horsepower is the metric one, 75 kilogram-force meters per second:
    // 735.49875 W exactly (NIST SP 811, B.8). The decibel units' multiplier
    // is their reference power in watts.
    power.add({
        {Horsepower, Linear, "hp", 735.49875, Common, "horsepowers",
         "horsepower;horsepowers;hp", "%1 horsepower", "%1 horsepowers"},
        {DecibelKilowatt, DecibelLevel, "dBk", 1000, Plain, "decibel kilowatts",
         "dBk;dBkW;dB(kW)", "%1 decibel kilowatt", "%1 decibel kilowatts"},
        {DecibelWatt, DecibelLevel, "dBW", 1, Plain, "decibel watts", "dBW;dB(W)",
         "%1 decibel watt", "%1 decibel watts"},
        {DecibelMilliwatt, DecibelLevel, "dBm", 0.001, Common, "decibel milliwatts",
         "dBm;dBmW;dB(mW)", "%1 decibel milliwatt", "%1 decibel milliwatts"},
        {DecibelMicrowatt, DecibelLevel, "dBµW", 1e-6, Plain, "decibel microwatts",
         "dBuW;dBµW;dB(uW);dB(µW)", "%1 decibel microwatt", "%1 decibel microwatts"},
    });

    // The mechanical horsepower is 550 foot-pounds per second, the double
    // nearest to 745.69987158227022 W; the electric horsepower 746 W; the
    // Btu per hour the international-table Btu in 3600 s, 0.29307107017222...
    // W, and the ton of refrigeration 12000 of them (NIST SP 811, B.8).
    power.add({
        {MechanicalHorsepower, Linear, "hp(I)", 745.69987158227022, Plain,
         "mechanical horsepower",
         "mechanical horsepower;hp(I);bhp;imperial horsepower", "%1 mechanical horsepower",
         "%1 mechanical horsepower"},
        {ElectricHorsepower, Linear, "hp(E)", 746, Plain, "electric horsepower",
         "electric horsepower;hp(E)", "%1 electric horsepower", "%1 electric horsepower"},
        {BtuPerHour, Linear, "Btu/h", 0.29307107017222222, Plain, "Btu per hour",
         "Btu per hour;Btus per hour;Btu/h;BTU/h;Btu/hr;BTU/hr", "%1 Btu per hour",
         "%1 Btu per hour"},
        {TonOfRefrigeration, Linear, "TR", 3516.8528420666667, Plain, "tons of refrigeration",
         "ton of refrigeration;tons of refrigeration;TR;RT", "%1 ton of refrigeration",
         "%1 tons of refrigeration"},
    });

    return power.category();
}

} // namespace Tavrim
