#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildPressureCategory()
{
    CategoryBuilder pressure(PressureCategory, "Pressure", "Pressure",
                             {"pressure unit symbol", "%1 value, %2 unit symbol (pressure)"});

    // Multipliers are pascals per unit.
    UnitSeries pascals(Yottapascal, {"pascal", "pascals", "Pa"});
    pascals[Megapascal].registration = Common;
    pascals[Hectopascal].registration = Common;
    pascals[Pascal].registration = Default;
    pressure.add(pascals.rows());

    // The standard atmosphere is 101325 Pa and the torr 1/760 of it, the
    // technical atmosphere 1 kgf/cm²; the pound-force is 0.45359237 kg under
    // the standard gravity, 4.4482216152605 N, and the square inch
    // 0.00064516 m². The mercury columns are the conventional ones, of
    // mercury at 0 °C (13595.1 kg/m³) under the standard gravity: 1 mm is
    // 133.322387415 Pa, 1 in 25.4 times that (NIST SP 811, B.8).
    // The texts are kept as the catalogue has them, irregular ones included:
    // "bar" listed twice, the lower-case torr amount and the plural in both
    // integer forms of the mercury columns. The psi's former plural,
    // "pound-force per square inches", is still found.
    pressure.add({
        {Bar, Linear, "bar", 100000, Common, "bars", "bar;bars;bar", "%1 bar", "%1 bars"},
        {Millibar, Linear, "mbar", 100, Plain, "millibars", "millibar;millibars;mbar;mb",
         "%1 millibar", "%1 millibars"},
        {Decibar, Linear, "dbar", 10000, Plain, "decibars", "decibar;decibars;dbar",
         "%1 decibar", "%1 decibars"},
        {Torr, Linear, "Torr", 101325.0 / 760, Plain, "Torr", "Torr", "%1 torr", "%1 torr"},
        {TechnicalAtmosphere, Linear, "at", 98066.5, Plain, "technical atmospheres",
         "technical atmosphere;technical atmospheres;at", "%1 technical atmosphere",
         "%1 technical atmospheres"},
        {Atmosphere, Linear, "atm", 101325, Common, "atmospheres", "atmosphere;atmospheres;atm",
         "%1 atmosphere", "%1 atmospheres"},
        {PoundForcePerSquareInch, Linear, "psi", 4.4482216152605 / 0.00064516, Common,
         "pound-force per square inch",
         "pound-force per square inch;pound-force per square inches;psi;"
         "pounds-force per square inch",
         "%1 pound-force per square inch", "%1 pounds-force per square inch"},
        {InchOfMercury, Linear, "inHg", 3386.388640341, Common, "inches of mercury",
         "inch of mercury;inches of mercury;inHg;in\"", "%1 inches of mercury",
         "%1 inches of mercury"},
        {MillimeterOfMercury, Linear, "mmHg", 133.322387415, Plain, "millimeters of mercury",
         "millimeter of mercury;millimeters of mercury;mmHg", "%1 millimeters of mercury",
         "%1 millimeters of mercury"},
    });

    // The water columns are the conventional ones, of water of 1 kg/l under
    // the standard gravity: 1 mm is 9.80665 Pa, 1 in 25.4 times that (NIST
    // SP 811, B.8). The kip per square inch is 1000 psi, the pound-force
    // per square foot 4.4482216152605 N on 0.09290304 m², both as the
    // doubles nearest to the exact quotients.
    pressure.add({
        {MillimeterOfWater, Linear, "mmH₂O", 9.80665, Plain, "millimeters of water",
         "millimeter of water;millimeters of water;mmH₂O;mmH2O;mmAq;millimetre of water;"
         "millimetres of water",
         "%1 millimeter of water", "%1 millimeters of water"},
        {CentimeterOfWater, Linear, "cmH₂O", 98.0665, Plain, "centimeters of water",
         "centimeter of water;centimeters of water;cmH₂O;cmH2O;centimetre of water;"
         "centimetres of water",
         "%1 centimeter of water", "%1 centimeters of water"},
        {InchOfWater, Linear, "inH₂O", 249.08891, Plain, "inches of water",
         "inch of water;inches of water;inH₂O;inH2O", "%1 inch of water", "%1 inches of water"},
        {KilopoundForcePerSquareInch, Linear, "ksi", 6894757.2931683613, Plain,
         "kilopounds-force per square inch",
         "kilopound-force per square inch;kilopounds-force per square inch;ksi;kip per square inch;"
         "kips per square inch",
         "%1 kilopound-force per square inch", "%1 kilopounds-force per square inch"},
        {PoundForcePerSquareFoot, Linear, "psf", 47.880258980335840, Plain,
         "pounds-force per square foot",
         "pound-force per square foot;pounds-force per square foot;psf;lbf/ft²;lbf/ft2",
         "%1 pound-force per square foot", "%1 pounds-force per square foot"},
    });

    return pressure.category();
}

} // namespace Tavrim
