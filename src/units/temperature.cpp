#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

// Every scale but the kelvin converts by a formula of its own. The
// operations are written in the catalogue's order, without pre-combined
// factors: results are compared to the last bit. None of them reads the
// multiplier. Each formula is also given as the linear map it computes
// (toDefault() in real numbers), from which a Conversion makes one
// multiplication and one addition. Its decimal constants are long double
// literals, nearer the decimals than the doubles of the formulas, so that
// the composite offsets come out as the decimals they are (32 for Celsius
// to Fahrenheit, where the doubles give 31.999999999999943).

class CelsiusUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return x + 273.15; }
    double fromDefault(double k) const override { return k - 273.15; }
    LinearMap linearMap() const override { return LinearMap::affine(1, 273.15L); }
};

class FahrenheitUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x + 459.67) * 5) / 9; }
    double fromDefault(double k) const override { return ((k * 9) / 5) - 459.67; }
    LinearMap linearMap() const override { return LinearMap::affine(5.0L / 9, 459.67L * 5 / 9); }
};

// The degree Rankine is 5/9 kelvin, from absolute zero: the Fahrenheit
// formula without its offset, so that 491.67 °R is 273.15 K to the last bit
// as 32 °F is, where the double nearest to 5/9 would miss it.
class RankineUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return (x * 5) / 9; }
    double fromDefault(double k) const override { return (k * 9) / 5; }
    LinearMap linearMap() const override { return LinearMap::affine(5.0L / 9, 0); }
};

// The Delisle scale runs backwards from the boiling point of water.
class DelisleUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x + x) / -3) + 373.15; }
    double fromDefault(double k) const override { return ((373.15 - k) * 3) * 0.5; }
    LinearMap linearMap() const override { return LinearMap::affine(-2.0L / 3, 373.15L); }
};

class NewtonUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x * 100) / 33) + 273.15; }
    double fromDefault(double k) const override { return ((k - 273.15) * 33) / 100; }
    LinearMap linearMap() const override { return LinearMap::affine(100.0L / 33, 273.15L); }
};

class ReaumurUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x * 5) * 0.25) + 273.15; }
    double fromDefault(double k) const override { return ((k - 273.15) * 4) / 5; }
    LinearMap linearMap() const override { return LinearMap::affine(1.25L, 273.15L); }
};

class RomerUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return (((x - 7.5) * 40) / 21) + 273.15; }
    double fromDefault(double k) const override { return (((k - 273.15) * 21) / 40) + 7.5; }
    LinearMap linearMap() const override
    {
        return LinearMap::affine(40.0L / 21, 273.15L - 7.5L * 40 / 21);
    }
};

constexpr UnitKind CelsiusScale = makeUnit<CelsiusUnitPrivate>;
constexpr UnitKind FahrenheitScale = makeUnit<FahrenheitUnitPrivate>;
constexpr UnitKind RankineScale = makeUnit<RankineUnitPrivate>;
constexpr UnitKind DelisleScale = makeUnit<DelisleUnitPrivate>;
constexpr UnitKind NewtonScale = makeUnit<NewtonUnitPrivate>;
constexpr UnitKind ReaumurScale = makeUnit<ReaumurUnitPrivate>;
constexpr UnitKind RomerScale = makeUnit<RomerUnitPrivate>;

} // namespace

UnitCategory buildTemperatureCategory()
{
    CategoryBuilder temperature(TemperatureCategory, "Temperature", "Temperature",
                                {"temperature unit symbol",
                                 "%1 value, %2 unit symbol (temperature)"});

    // Everything meets on the kelvin scale; the offsets are those of the SI
    // Brochure (9th edition, 2.3.1: 0 °C is 273.15 K) and NIST SP 811 (B.8:
    // 0 °F is 459.67 °R). The scales with formulas hold the multiplier 1.
    temperature.add({
        {Kelvin, Linear, "K", 1, Default, "kelvins", "kelvin;kelvins;K", "%1 kelvin",
         "%1 kelvins"},
        {Celsius, CelsiusScale, "°C", 1, Common, "Celsius", "Celsius;°C;C",
         "%1 degree Celsius", "%1 degrees Celsius"},
        {Fahrenheit, FahrenheitScale, "°F", 1, Common, "Fahrenheit", "Fahrenheit;°F;F",
         "%1 degree Fahrenheit", "%1 degrees Fahrenheit"},
        {Rankine, RankineScale, "R", 1, Plain, "Rankine", "Rankine;°R;R;Ra", "%1 Rankine",
         "%1 Rankine"},
        {Delisle, DelisleScale, "°De", 1, Plain, "Delisle", "Delisle;°De;De",
         "%1 degree Delisle", "%1 degrees Delisle"},
        {DegreeNewton, NewtonScale, "°N", 1, Plain, "Newton", "Newton;°N;N",
         "%1 degree Newton", "%1 degrees Newton"},
        {Reaumur, ReaumurScale, "°Ré", 1, Plain, "Réaumur", "Réaumur;°Ré;Ré;Reaumur;°Re;Re",
         "%1 degree Réaumur", "%1 degrees Réaumur"},
        {Romer, RomerScale, "°Rø", 1, Plain, "Rømer", "Rømer;°Rø;Rø;Romer;°Ro;Ro",
         "%1 degree Rømer", "%1 degrees Rømer"},
    });

    return temperature.category();
}

} // namespace Tavrim
