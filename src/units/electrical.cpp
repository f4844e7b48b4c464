#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

/// The names of a unit that an SI series prefixes.
struct BaseUnit {
    QByteArray singular; // "volt"
    QByteArray plural;   // "volts"
    QByteArray symbol;   // "V"
};

/**
 * The SI series shared by the three electrical categories, at ids first to
 * first + 20: the prefix joined to the names unchanged ("kiloohms",
 * "exaamperes"), factors the double nearest to 10 to the prefix's power;
 * giga, mega and kilo common, the unprefixed unit the default.
 */
UnitSeries electricalSeries(UnitId first, const BaseUnit &u)
{
    return UnitSeries(first, [&u](UnitId id, const SiPrefix &p) -> UnitRow {
        const QByteArray symbol = p.symbol + u.symbol;
        Registration registration = Plain;
        if (p.exponent == 0)
            registration = Default;
        else if (p.exponent == 3 || p.exponent == 6 || p.exponent == 9) // kilo, mega, giga
            registration = Common;
        return {id, symbol, decimalPower(p.exponent), registration, p.name + u.plural,
                p.name + u.singular + ';' + p.name + u.plural + ';' + symbol,
                "%1 " + p.name + u.plural, "%1 " + p.name + u.singular, "%1 " + p.name + u.plural};
    });
}

} // namespace

UnitCategory buildVoltageCategory()
{
    CategoryBuilder voltage(VoltageCategory, "Voltage", "Voltage",
                            {"voltage unit symbol", "%1 value, %2 unit symbol (voltage"});

    // Multipliers are volts per unit.
    UnitSeries volts = electricalSeries(Yottavolt, {"volt", "volts", "V"});
    volts[Microvolt].synonyms += ";uV";

    voltage.add(volts.rows());
    voltage.add({
        {Statvolt, "stV", 299.792458, Plain, "statvolts", "statvolt;statvolts;stV",
         "%1 statvolts", "%1 statvolt", "%1 statvolts"},
    });
    return voltage.category();
}

UnitCategory buildElectricalCurrentCategory()
{
    CategoryBuilder current(ElectricalCurrentCategory, "ElectricalCurrent", "ElectricalCurrent",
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
    CategoryBuilder resistance(ResistanceCategory, "Resistance", "Resistance",
                               {"electrical resistance unit symbol",
                                "%1 value, %2 unit symbol (electrical resistance"});

    // Multipliers are ohms per unit; the ohm sign is the Greek capital omega.
    UnitSeries ohms = electricalSeries(Yottaohm, {"ohm", "ohms", "Ω"});
    ohms[Microohm].synonyms += ";uΩ";

    resistance.add(ohms.rows());
    return resistance.category();
}

} // namespace Tavrim
