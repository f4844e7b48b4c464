#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

/// The SI series of an electrical category: giga, mega and kilo common, the
/// unprefixed unit the default.
UnitSeries electricalSeries(UnitId first, const SiUnit &unit)
{
    UnitSeries series(first, unit);
    const auto &prefixes = UnitSeries::prefixes();
    for (int i = 0; i < int(prefixes.size()); ++i) {
        const int e = prefixes[size_t(i)].exponent;
        if (e == 0)
            series[UnitId(first + i)].registration = Default;
        else if (e == 3 || e == 6 || e == 9)
            series[UnitId(first + i)].registration = Common;
    }
    return series;
}

} // namespace

UnitCategory buildVoltageCategory()
{
    // The symbol context lacks its ')' as published: a catalogue key (CategoryContexts).
    CategoryBuilder voltage(VoltageCategory, "Voltage", "Voltage",
                            {"voltage unit symbol", "%1 value, %2 unit symbol (voltage"});

    // Multipliers are volts per unit.
    voltage.add(electricalSeries(Yottavolt, {"volt", "volts", "V"}).rows());
    // The Gaussian statvolt: the speed of light in centimeters per second
    // times 1e-8 V, 299.792458 V exactly.
    voltage.add({
        {Statvolt, Linear, "stV", 299.792458, Plain, "statvolts", "statvolt;statvolts;stV",
         "%1 statvolt", "%1 statvolts"},
    });
    return voltage.category();
}

UnitCategory buildElectricalCurrentCategory()
{
    // Formerly named "ElectricalCurrent", which Converter::category() still finds.
    // The symbol context lacks its ')' as published: a catalogue key (CategoryContexts).
    CategoryBuilder current(ElectricalCurrentCategory, "Electrical Current", "Electrical Current",
                            {"electrical current unit symbol",
                             "%1 value, %2 unit symbol (electrical current"});

    // Multipliers are amperes per unit. Five members are also known by the
    // short "amp", listed before the long names.
    UnitSeries amperes = electricalSeries(Yottaampere, {"ampere", "amperes", "A"});
    amperes[Ampere].synonyms = "amp;amps;ampere;amperes;A";
    amperes[Milliampere].synonyms = "milliamp;milliamps;milliampere;milliamperes;mA";
    amperes[Microampere].synonyms = "microamp;microamps;microampere;microamperes;µA;uA";
    amperes[Nanoampere].synonyms = "nanoamp;nanoamps;nanoampere;nanoamperes;nA";
    amperes[Picoampere].synonyms = "picoamp;picoamps;picoampere;picoamperes;pA";

    current.add(amperes.rows());
    return current.category();
}

UnitCategory buildResistanceCategory()
{
    // The symbol context lacks its ')' as published: a catalogue key (CategoryContexts).
    CategoryBuilder resistance(ResistanceCategory, "Resistance", "Resistance",
                               {"electrical resistance unit symbol",
                                "%1 value, %2 unit symbol (electrical resistance"});

    // Multipliers are ohms per unit; the ohm sign is the Greek capital omega.
    resistance.add(electricalSeries(Yottaohm, {"ohm", "ohms", "Ω"}).rows());
    return resistance.category();
}

UnitCategory buildElectricChargeCategory()
{
    CategoryBuilder charge(ElectricChargeCategory, "Electric Charge", "Electric Charge",
                           {"electric charge unit symbol",
                            "%1 value, %2 unit symbol (electric charge)"});

    // Multipliers are coulombs per unit; the ampere-hour is 3600 C. "C" is
    // also the degree Celsius, which the converter finds first; a target of
    // this category decides.
    UnitSeries coulombs(Kilocoulomb, {"coulomb", "coulombs", "C"}, {3, 0, -3, -6, -9});
    coulombs[Coulomb].registration = Default;
    UnitSeries ampereHours(KiloampereHour, {"ampere-hour", "ampere-hours", "Ah", 1, 0,
                                            "ampere hour", "ampere hours", "A·h;A h", 3600},
                           {3, 0, -3});
    ampereHours[AmpereHour].registration = Common;
    ampereHours[MilliampereHour].registration = Common;
    charge.add(coulombs.rows());
    charge.add(ampereHours.rows());
    return charge.category();
}

} // namespace Tavrim
