#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildPressureCategory()
{
    CategoryBuilder pressure(PressureCategory, "Pressure", "Pressure",
                             {"pressure unit symbol", "%1 value, %2 unit symbol (pressure)"});

    // Multipliers are pascals per unit.
    UnitSeries pascals(Yottapascal, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "Pa", decimalPower(p.exponent), Plain, p.name + "pascals",
                p.name + "pascal;" + p.name + "pascals;" + p.symbol + "Pa",
                "%1 " + p.name + "pascals", "%1 " + p.name + "pascal", "%1 " + p.name + "pascals"};
    });
    pascals[Micropascal].synonyms += ";uPa";
    pascals[Megapascal].registration = Common;
    pascals[Hectopascal].registration = Common;
    pascals[Pascal].registration = Default;
    pressure.add(pascals.rows());

    // The texts are kept as the catalogue has them, irregular ones included:
    // "bar" listed twice, the lower-case torr amount, "inches" in the psi's
    // real form and the plural in both integer forms of the mercury columns.
    // The torr and the millimeter of mercury share one rounded factor.
    pressure.add({
        {Bar, "bar", 100000, Common, "bars", "bar;bars;bar", "%1 bars", "%1 bar", "%1 bars"},
        {Millibar, "mbar", 100, Plain, "millibars", "millibar;millibars;mbar;mb",
         "%1 millibars", "%1 millibar", "%1 millibars"},
        {Decibar, "dbar", 10000, Plain, "decibars", "decibar;decibars;dbar", "%1 decibars",
         "%1 decibar", "%1 decibars"},
        {Torr, "Torr", 133.322, Plain, "Torr", "Torr", "%1 torr", "%1 torr", "%1 torr"},
        {TechnicalAtmosphere, "at", 98066.5, Plain, "technical atmospheres",
         "technical atmosphere;technical atmospheres;at", "%1 technical atmospheres",
         "%1 technical atmosphere", "%1 technical atmospheres"},
        {Atmosphere, "atm", 101325, Common, "atmospheres", "atmosphere;atmospheres;atm",
         "%1 atmospheres", "%1 atmosphere", "%1 atmospheres"},
        {PoundForcePerSquareInch, "psi", 6894.76, Common, "pound-force per square inch",
         "pound-force per square inch;pound-force per square inches;psi",
         "%1 pound-force per square inches", "%1 pound-force per square inch",
         "%1 pound-force per square inch"},
        {InchOfMercury, "inHg", 3386.39, Common, "inches of mercury",
         "inch of mercury;inches of mercury;inHg;in\"", "%1 inches of mercury",
         "%1 inches of mercury", "%1 inches of mercury"},
        {MillimeterOfMercury, "mmHg", 133.322, Plain, "millimeters of mercury",
         "millimeter of mercury;millimeters of mercury;mmHg", "%1 millimeters of mercury",
         "%1 millimeters of mercury", "%1 millimeters of mercury"},
    });

    return pressure.category();
}

} // namespace Tavrim
