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

} // namespace

UnitCategory buildPowerCategory()
{
    CategoryBuilder power(PowerCategory, "Power", "Power",
                          {"power unit symbol", "%1 value, %2 unit symbol (power)"});

    // Multipliers are watts per unit.
    UnitSeries watts(Yottawatt, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "W", decimalPower(p.exponent), Plain, p.name + "watts",
                p.name + "watt;" + p.name + "watts;" + p.symbol + "W", "%1 " + p.name + "watts",
                "%1 " + p.name + "watt", "%1 " + p.name + "watts"};
    });
    watts[Microwatt].synonyms += ";uW";
    watts[Kilowatt].registration = Common;
    watts[Watt].registration = Default;

    power.add(watts.rows());
    power.add({
        {Horsepower, "hp", 735.499, Common, "horsepowers", "horsepower;horsepowers;hp",
         "%1 horsepowers", "%1 horsepower", "%1 horsepowers"},
    });
    // The decibel units' multiplier is their reference power in watts.
    const QVector<UnitRow> decibels = {
        {DecibelKilowatt, "dBk", 1000, Plain, "decibel kilowatts", "dBk;dBkW;dB(kW)",
         "%1 decibel kilowatts", "%1 decibel kilowatt", "%1 decibel kilowatts"},
        {DecibelWatt, "dBW", 1, Plain, "decibel watts", "dBW;dB(W)", "%1 decibel watts",
         "%1 decibel watt", "%1 decibel watts"},
        {DecibelMilliwatt, "dBm", 0.001, Common, "decibel milliwatts", "dBm;dBmW;dB(mW)",
         "%1 decibel milliwatts", "%1 decibel milliwatt", "%1 decibel milliwatts"},
        {DecibelMicrowatt, "dBµW", 1e-6, Plain, "decibel microwatts",
         "dBuW;dBµW;dB(uW);dB(µW)", "%1 decibel microwatts", "%1 decibel microwatt",
         "%1 decibel microwatts"},
    };
    for (const UnitRow &row : decibels)
        power.add<DecibelUnitPrivate>(row);

    return power.category();
}

} // namespace Tavrim
