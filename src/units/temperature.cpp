#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

// The scales other than kelvin and Rankine are offset from the kelvin scale,
// so each converts by a formula of its own. The operations are written in
// the catalogue's order, without pre-combined factors: results are compared
// to the last bit. None of them reads the multiplier, which holds 1.

class CelsiusUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return x + 273.15; }
    double fromDefault(double k) const override { return k - 273.15; }
};

class FahrenheitUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x + 459.67) * 5) / 9; }
    double fromDefault(double k) const override { return ((k * 9) / 5) - 459.67; }
};

// The Delisle scale runs backwards from the boiling point of water.
class DelisleUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x + x) / -3) + 373.15; }
    double fromDefault(double k) const override { return ((373.15 - k) * 3) * 0.5; }
};

class NewtonUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x * 100) / 33) + 273.15; }
    double fromDefault(double k) const override { return ((k - 273.15) * 33) / 100; }
};

class ReaumurUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return ((x * 5) * 0.25) + 273.15; }
    double fromDefault(double k) const override { return ((k - 273.15) * 4) / 5; }
};

class RomerUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double x) const override { return (((x - 7.5) * 40) / 21) + 273.15; }
    double fromDefault(double k) const override { return (((k - 273.15) * 21) / 40) + 7.5; }
};

} // namespace

UnitCategory buildTemperatureCategory()
{
    CategoryBuilder temperature(TemperatureCategory, "Temperature", "Temperature",
                                {"temperature unit symbol",
                                 "%1 value, %2 unit symbol (temperature)"});

    // Everything meets on the kelvin scale. The Rankine factor is the rounded
    // 0.555556, used as written.
    temperature.add({
        {Kelvin, "K", 1, Default, "kelvins", "kelvin;kelvins;K", "%1 kelvins", "%1 kelvin",
         "%1 kelvins"},
    });
    temperature.add<CelsiusUnitPrivate>({Celsius, "°C", 1, Common, "Celsius", "Celsius;°C;C",
                                         "%1 degrees Celsius", "%1 degree Celsius",
                                         "%1 degrees Celsius"});
    temperature.add<FahrenheitUnitPrivate>({Fahrenheit, "°F", 1, Common, "Fahrenheit",
                                            "Fahrenheit;°F;F", "%1 degrees Fahrenheit",
                                            "%1 degree Fahrenheit", "%1 degrees Fahrenheit"});
    temperature.add({
        {Rankine, "R", 0.555556, Plain, "Rankine", "Rankine;°R;R;Ra", "%1 Rankine", "%1 Rankine",
         "%1 Rankine"},
    });
    temperature.add<DelisleUnitPrivate>({Delisle, "°De", 1, Plain, "Delisle", "Delisle;°De;De",
                                         "%1 degrees Delisle", "%1 degree Delisle",
                                         "%1 degrees Delisle"});
    temperature.add<NewtonUnitPrivate>({DegreeNewton, "°N", 1, Plain, "Newton", "Newton;°N;N",
                                        "%1 degrees Newton", "%1 degree Newton",
                                        "%1 degrees Newton"});
    temperature.add<ReaumurUnitPrivate>({Reaumur, "°Ré", 1, Plain, "Réaumur",
                                         "Réaumur;°Ré;Ré;Reaumur;°Re;Re", "%1 degrees Réaumur",
                                         "%1 degree Réaumur", "%1 degrees Réaumur"});
    temperature.add<RomerUnitPrivate>({Romer, "°Rø", 1, Plain, "Rømer",
                                       "Rømer;°Rø;Rø;Romer;°Ro;Ro", "%1 degrees Rømer",
                                       "%1 degree Rømer", "%1 degrees Rømer"});

    return temperature.category();
}

} // namespace Tavrim
