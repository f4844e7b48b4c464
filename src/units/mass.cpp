#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildMassCategory()
{
    CategoryBuilder mass(MassCategory, "Mass", "Mass",
                         {"mass unit symbol", "%1 value, %2 unit symbol (mass)"});

    // Multipliers are grams per unit, although the kilogram is the default:
    // both conversion steps meet on the gram scale, so only the amount in
    // between is in grams, never a result.
    UnitSeries grams(Yottagram, {"gram", "grams", "g"});
    grams[Kilogram].registration = Default;
    grams[Gram].registration = Common;
    grams[Milligram].registration = Common;
    // The prescriber's spelling, which cannot be misread as mg (ISMP).
    grams[Microgram].synonyms += ";mcg";

    mass.add(grams.rows());

    // The pound is 0.45359237 kg exactly, the ounce 1/16 and the stone 14
    // pounds, the troy ounce 480 grains of 64.79891 mg (NIST SP 811, B.8);
    // the ton is the tonne, the carat the metric one. The newton units are
    // the masses that weigh so much under the standard gravity, 9.80665 m/s²
    // (as the kilopond), 1/9.80665 kg per newton. The kilonewton's texts are
    // all singular and it names "kilonewton" twice, the stone's are "stone"
    // throughout.
    mass.add({
        {Ton, Linear, "t", 1e6, Common, "tons", "ton;tons;t;tonne;tonnes", "%1 ton", "%1 tons"},
        {Carat, Linear, "CD", 0.2, Plain, "carats", "carat;carats;CD;ct", "%1 carat",
         "%1 carats"},
        {Pound, Linear, "lb", 453.59237, Common, "pounds", "pound;pounds;lb;lbs", "%1 pound",
         "%1 pounds"},
        {Ounce, Linear, "oz", 28.349523125, Common, "ounces", "ounce;ounces;oz", "%1 ounce",
         "%1 ounces"},
        {TroyOunce, Linear, "t oz", 31.1034768, Plain, "troy ounces",
         "troy ounce;troy ounces;t oz", "%1 troy ounce", "%1 troy ounces"},
        {MassNewton, Linear, "N", 1e3 / 9.80665, Plain, "newtons", "newton;newtons;N",
         "%1 newton", "%1 newtons"},
        {MassKilonewton, Linear, "kN", 1e6 / 9.80665, Plain, "kilonewton",
         "kilonewton;kilonewton;kN", "%1 kilonewton", "%1 kilonewton"},
        {Stone, Linear, "st", 6350.29318, Plain, "stone", "stone;st", "%1 stone", "%1 stone"},
    });

    // The short ton and hundredweight are 2000 and 100 pounds, the long ones
    // 2240 and 112 pounds, the grain 64.79891 mg (NIST SP 811, B.8); "ton"
    // and "t" stay the tonne. The dalton is a twelfth of the mass of a
    // carbon-12 atom, 1.66053906660e-27 kg (CODATA 2018).
    mass.add({
        {ShortTon, Linear, "tn", 907184.74, Plain, "short tons",
         "short ton;short tons;tn;US ton;US tons", "%1 short ton", "%1 short tons"},
        {LongTon, Linear, "long tn", 1016046.9088, Plain, "long tons",
         "long ton;long tons;long tn;imperial ton;imperial tons;UK ton;UK tons", "%1 long ton",
         "%1 long tons"},
        {ShortHundredweight, Linear, "sh cwt", 45359.237, Plain, "short hundredweight",
         "short hundredweight;sh cwt;US hundredweight", "%1 short hundredweight",
         "%1 short hundredweight"},
        {LongHundredweight, Linear, "cwt", 50802.34544, Plain, "long hundredweight",
         "long hundredweight;cwt;imperial hundredweight", "%1 long hundredweight",
         "%1 long hundredweight"},
        {Grain, Linear, "gr", 0.06479891, Plain, "grains", "grain;grains;gr", "%1 grain",
         "%1 grains"},
        {Dalton, Linear, "Da", 1.66053906660e-24, Plain, "daltons",
         "dalton;daltons;Da;u;atomic mass unit;atomic mass units", "%1 dalton", "%1 daltons"},
    });

    return mass.category();
}

} // namespace Tavrim
