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
    UnitSeries grams(Yottagram, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "g", decimalPower(p.exponent), Plain, p.name + "grams",
                p.name + "gram;" + p.name + "grams;" + p.symbol + "g",
                "%1 " + p.name + "grams", "%1 " + p.name + "gram", "%1 " + p.name + "grams"};
    });
    grams[Kilogram].registration = Default;
    grams[Gram].registration = Common;
    grams[Milligram].registration = Common;
    grams[Microgram].synonyms += ";ug";

    mass.add(grams.rows());

    // Rounded values, used as written. The newton units are masses that
    // weigh so much; the kilonewton's texts are all singular and it names
    // "kilonewton" twice, the stone's are "stone" throughout.
    mass.add({
        {Ton, "t", 1e6, Common, "tons", "ton;tons;t;tonne;tonnes", "%1 tons", "%1 ton", "%1 tons"},
        {Carat, "CD", 0.2, Plain, "carats", "carat;carats;CD;ct", "%1 carats", "%1 carat",
         "%1 carats"},
        {Pound, "lb", 453.592, Common, "pounds", "pound;pounds;lb;lbs", "%1 pounds", "%1 pound",
         "%1 pounds"},
        {Ounce, "oz", 28.3495, Common, "ounces", "ounce;ounces;oz", "%1 ounces", "%1 ounce",
         "%1 ounces"},
        {TroyOunce, "t oz", 31.1035, Plain, "troy ounces", "troy ounce;troy ounces;t oz",
         "%1 troy ounces", "%1 troy ounce", "%1 troy ounces"},
        {MassNewton, "N", 101.937, Plain, "newtons", "newton;newtons;N", "%1 newtons",
         "%1 newton", "%1 newtons"},
        {MassKilonewton, "kN", 101937, Plain, "kilonewton", "kilonewton;kilonewton;kN",
         "%1 kilonewton", "%1 kilonewton", "%1 kilonewton"},
        {Stone, "st", 6350.29318, Plain, "stone", "stone;st", "%1 stone", "%1 stone", "%1 stone"},
    });

    return mass.category();
}

} // namespace Tavrim
