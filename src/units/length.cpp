#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildLengthCategory()
{
    CategoryBuilder length(LengthCategory, "Length", "Length",
                           {"length unit symbol", "%1 value, %2 unit symbol (length"});

    // Multipliers are meters per unit.
    UnitSeries meters(Yottameter, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "m", decimalPower(p.exponent), Plain, p.name + "meters",
                p.name + "meter;" + p.name + "meters;" + p.symbol + "m",
                "%1 " + p.name + "meters", "%1 " + p.name + "meter", "%1 " + p.name + "meters"};
    });
    meters[Micrometer].synonyms += ";um";
    meters[Kilometer].registration = Common;
    meters[Meter].registration = Default;
    meters[Centimeter].registration = Common;
    meters[Millimeter].registration = Common;

    length.add(meters.rows(Yottameter, Nanometer));
    length.add({
        {Angstrom, "Å", 1e-10, Plain, "Ångström",
         "Ångström;Ångstrom;Angström;Angstrom;Ångströms;Ångstroms;Angströms;Angstroms;Å",
         "%1 Ångströms", "%1 Ångström", "%1 Ångströms"},
    });
    length.add(meters.rows(Picometer, Yoctometer));

    // The mile and the astronomical lengths are rounded values, used as written.
    length.add({
        {Inch, "in", 0.0254, Common, "inches", "inch;inches;in;\"", "%1 inches", "%1 inch",
         "%1 inches"},
        {Thou, "thou", 2.54e-5, Plain, "thousandths of an inch",
         "thou;mil;point;thousandth of an inch;thousandths of an inch",
         "%1 thousandths of an inch", "%1 thousandth of an inch", "%1 thousandths of an inch"},
        {Foot, "ft", 0.3048, Common, "feet", "foot;feet;ft", "%1 feet", "%1 foot", "%1 feet"},
        {Yard, "yd", 0.9144, Common, "yards", "yard;yards;yd", "%1 yards", "%1 yard", "%1 yards"},
        {Mile, "mi", 1609.34, Common, "miles", "mile;miles;mi", "%1 miles", "%1 mile", "%1 miles"},
        {NauticalMile, "nmi", 1852, Plain, "nautical miles", "nautical mile;nautical miles;nmi",
         "%1 nautical miles", "%1 nautical mile", "%1 nautical miles"},
        {LightYear, "ly", 9.46073e15, Plain, "light-years",
         "light-year;light-years;ly;lightyear;lightyears", "%1 light-years", "%1 light-year",
         "%1 light-years"},
        {Parsec, "pc", 3.08568e16, Plain, "parsecs", "parsec;parsecs;pc", "%1 parsecs",
         "%1 parsec", "%1 parsecs"},
        {AstronomicalUnit, "au", 1.49598e11, Plain, "astronomical units",
         "astronomical unit;astronomical units;au", "%1 astronomical units",
         "%1 astronomical unit", "%1 astronomical units"},
    });

    return length.category();
}

} // namespace Tavrim
