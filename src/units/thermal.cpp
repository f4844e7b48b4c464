#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

// The heat-transfer quantities: an SI unit each, with British-thermal-unit
// companions. The symbols, with middle dots, degree signs and superscripts,
// are lookup keys too, after the ASCII spellings among the synonyms.
//
// The Btu is the international-table one, 1055.05585262 J, the foot 0.3048 m,
// the inch 0.0254 m and the degree Fahrenheit 5/9 K (NIST SP 811, B.8); each
// factor is the Btu divided by the product of the other units, written out.

namespace Tavrim
{

UnitCategory buildThermalConductivityCategory()
{
    CategoryBuilder conductivity(ThermalConductivityCategory, "Thermal Conductivity",
                                 "Thermal Conductivity",
                                 {"thermal conductivity unit symbol",
                                  "%1 value, %2 unit symbol (thermal conductivity)"});

    // Multipliers are watts per meter kelvin.
    conductivity.add({
        {WattPerMeterKelvin, Linear, "W/m·K", 1, Default, "watt per meter kelvin",
         "watt per meter kelvin;watt per meter-kelvin;W/mK;W/m.K;W/m·K", "%1 watt per meter kelvin",
         "%1 watts per meter kelvin"},
        // Btu/(ft·h·°F): 0.3048 m × 3600 s × 5/9 K = 609.6 m·s·K.
        {BtuPerFootHourDegreeFahrenheit, Linear, "Btu/ft·hr·°F", 1055.05585262 / 609.6, Common,
         "btu per foot hour degree Fahrenheit",
         "btu per foot hour degree Fahrenheit;btu per foot hour Fahrenheit;"
         "btu per foot-hour-Fahrenheit;Btu/ft-hr-F;Btu/ft·hr·°F",
         "%1 btu per foot hour degree Fahrenheit", "%1 btu per foot hour degree Fahrenheit"},
        // Btu·in/(ft²·h·°F), the conductivity of a layer an inch thick:
        // 0.09290304 m² × 3600 s × 5/9 K / 0.0254 m = 7315.2 m·s·K.
        {BtuPerSquareFootHourDegreeFahrenheitPerInch, Linear, "Btu/ft²·hr·°F/in",
         1055.05585262 / 7315.2, Common, "btu per square foot hour degree Fahrenheit per inch",
         "btu per square foot hour degree Fahrenheit per inch;"
         "btu per foot squared hour Fahrenheit per inch;"
         "btu per sq foot-hour-Fahrenheit per inch;Btu/ft^2-hr-F/in;Btu/ft²·hr·°F/in",
         "%1 btu per square foot hour degree Fahrenheit per inch",
         "%1 btu per square foot hour degree Fahrenheit per inch"},
    });
    return conductivity.category();
}

UnitCategory buildThermalFluxDensityCategory()
{
    // The symbols' context lacks the word "density".
    CategoryBuilder flux(ThermalFluxDensityCategory, "Thermal Flux Density",
                         "Thermal Flux Density",
                         {"thermal flux unit symbol",
                          "%1 value, %2 unit symbol (thermal flux density)"});

    // Multipliers are watts per square meter.
    flux.add({
        {WattPerSquareMeter, Linear, "W/m²", 1, Default, "watt per square meter",
         "watt per square meter;W/m2;W/m^2;W/m²", "%1 watt per square meter",
         "%1 watts per square meter"},
        // 3600 s × 0.09290304 m² = 334.450944 s·m².
        {BtuPerHourPerSquareFoot, Linear, "Btu/hr/ft²", 1055.05585262 / 334.450944, Common,
         "btu per hour per square foot",
         "btu per hour per square foot;Btu/hr/ft2;Btu/hr/ft^2;Btu/ft^2/hr;Btu/ft2/hr;Btu/hr/ft²",
         "%1 btu per hour per square foot", "%1 btu per hour per square foot"},
    });
    return flux.category();
}

UnitCategory buildThermalGenerationCategory()
{
    CategoryBuilder generation(ThermalGenerationCategory, "Thermal Generation",
                               "Thermal Generation",
                               {"thermal generation unit symbol",
                                "%1 value, %2 unit symbol (thermal generation)"});

    // Multipliers are watts per cubic meter.
    generation.add({
        {WattPerCubicMeter, Linear, "W/m³", 1, Default, "watt per cubic meter",
         "watt per cubic meter;W/m3;W/m^3;W/m³", "%1 watt per cubic meter",
         "%1 watts per cubic meter"},
        // 3600 s × 0.028316846592 m³ = 101.9406477312 s·m³.
        {BtuPerHourPerCubicFoot, Linear, "Btu/hr/ft³", 1055.05585262 / 101.9406477312, Common,
         "btu per hour per cubic foot",
         "btu per hour per cubic foot;Btu/hr/ft3;Btu/hr/ft^3;Btu/ft^3/hr;Btu/ft3/hr;Btu/hr/ft³",
         "%1 btu per hour per cubic foot", "%1 btu per hour per cubic foot"},
    });
    return generation.category();
}

} // namespace Tavrim
