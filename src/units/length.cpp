#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildLengthCategory()
{
    // The symbol context lacks its ')' as published: a catalogue key (CategoryContexts).
    CategoryBuilder length(LengthCategory, "Length", "Length",
                           {"length unit symbol", "%1 value, %2 unit symbol (length"});

    // Multipliers are meters per unit.
    UnitSeries meters(Yottameter, {"meter", "meters", "m", 1, 0, "metre", "metres"});
    meters[Kilometer].registration = Common;
    meters[Meter].registration = Default;
    meters[Centimeter].registration = Common;
    meters[Millimeter].registration = Common;
    meters[Micrometer].synonyms += ";micron;microns";

    length.add(meters.rows(Yottameter, Nanometer));
    length.add({
        {Angstrom, Linear, "Å", 1e-10, Plain, "Ångström",
         "Ångström;Ångstrom;Angström;Angstrom;Ångströms;Ångstroms;Angströms;Angstroms;Å",
         "%1 Ångström", "%1 Ångströms"},
    });
    length.add(meters.rows(Picometer, Yoctometer));

    // The yard is 0.9144 m exactly, by the international yard and pound
    // agreement of 1959 (NIST SP 811, B.8); the inch, foot and mile are
    // 1/36, 1/3 and 1760 yards.
    length.add({
        {Inch, Linear, "in", 0.0254, Common, "inches", "inch;inches;in;\"", "%1 inch",
         "%1 inches"},
        {Thou, Linear, "thou", 2.54e-5, Plain, "thousandths of an inch",
         "thou;mil;point;thousandth of an inch;thousandths of an inch",
         "%1 thousandth of an inch", "%1 thousandths of an inch"},
        {Foot, Linear, "ft", 0.3048, Common, "feet", "foot;feet;ft", "%1 foot", "%1 feet"},
        {Yard, Linear, "yd", 0.9144, Common, "yards", "yard;yards;yd", "%1 yard", "%1 yards"},
        {Mile, Linear, "mi", 1609.344, Common, "miles", "mile;miles;mi", "%1 mile", "%1 miles"},
        // The international nautical mile (SI Brochure, 9th edition, table 8).
        {NauticalMile, Linear, "nmi", 1852, Plain, "nautical miles",
         "nautical mile;nautical miles;nmi", "%1 nautical mile", "%1 nautical miles"},
        // The Julian year of 365.25 days at the speed of light, 299792458 m/s
        // (IAU): 9460730472580800 m exactly.
        {LightYear, Linear, "ly", 9460730472580800, Plain, "light-years",
         "light-year;light-years;ly;lightyear;lightyears", "%1 light-year", "%1 light-years"},
        // 648000/π astronomical units (IAU 2015 resolution B2), as the double
        // nearest to 3.08567758149136727...e16 m.
        {Parsec, Linear, "pc", 3.0856775814913673e16, Plain, "parsecs", "parsec;parsecs;pc",
         "%1 parsec", "%1 parsecs"},
        // IAU 2012 resolution B2: 149597870700 m exactly.
        {AstronomicalUnit, Linear, "au", 149597870700, Plain, "astronomical units",
         "astronomical unit;astronomical units;au", "%1 astronomical unit",
         "%1 astronomical units"},
    });

    // The surveying and nautical units from the international foot (NIST
    // SP 811, B.8): the furlong is 660 ft, the chain 66 ft, the rod 16.5 ft,
    // the fathom 6 ft, the league 3 miles and the hand 4 inches. The
    // typographic point and pica are 1/72 and 1/6 inch (CSS Values 3), the
    // doubles nearest to 0.0254/72 and 0.0254/6 m; "point" stays the
    // thousandth of an inch, and "pt" and "pc" the pint and the parsec.
    length.add({
        {Furlong, Linear, "fur", 201.168, Plain, "furlongs", "furlong;furlongs;fur",
         "%1 furlong", "%1 furlongs"},
        {Chain, Linear, "ch", 20.1168, Plain, "chains", "chain;chains;ch", "%1 chain",
         "%1 chains"},
        {Rod, Linear, "rd", 5.0292, Plain, "rods", "rod;rods;pole;poles;perch;perches;rd",
         "%1 rod", "%1 rods"},
        {Fathom, Linear, "ftm", 1.8288, Plain, "fathoms", "fathom;fathoms;ftm", "%1 fathom",
         "%1 fathoms"},
        {League, Linear, "lea", 4828.032, Plain, "leagues", "league;leagues;lea", "%1 league",
         "%1 leagues"},
        {Hand, Linear, "hand", 0.1016, Plain, "hands", "hand;hands", "%1 hand", "%1 hands"},
        {TypographicPoint, Linear, "DTP pt", 3.5277777777777778e-4, Plain, "typographic points",
         "typographic point;typographic points;DTP point;DTP points;DTP pt",
         "%1 typographic point", "%1 typographic points"},
        {Pica, Linear, "pica", 4.2333333333333333e-3, Plain, "picas", "pica;picas", "%1 pica",
         "%1 picas"},
    });

    return length.category();
}

} // namespace Tavrim
