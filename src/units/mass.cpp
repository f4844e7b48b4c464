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

    return mass.category();
}

} // namespace Tavrim
