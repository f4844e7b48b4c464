#ifndef TAVRIM_BUILDERS_P_H
#define TAVRIM_BUILDERS_P_H

#include <Tavrim/unitcategory.h>

namespace Tavrim
{

// One builder per category, each defined in its own source in this folder.
// The registry calls them in the order listed in converter.cpp.
UnitCategory buildLengthCategory();
UnitCategory buildAreaCategory();
UnitCategory buildVolumeCategory();
UnitCategory buildTemperatureCategory();
UnitCategory buildSpeedCategory();
UnitCategory buildMassCategory();
UnitCategory buildPressureCategory();
UnitCategory buildEnergyCategory();
UnitCategory buildCurrencyCategory();
UnitCategory buildPowerCategory();
UnitCategory buildTimeCategory();
UnitCategory buildFuelEfficiencyCategory();
UnitCategory buildDensityCategory();
UnitCategory buildAccelerationCategory();
UnitCategory buildForceCategory();
UnitCategory buildAngleCategory();
UnitCategory buildFrequencyCategory();
UnitCategory buildThermalConductivityCategory();
UnitCategory buildThermalFluxDensityCategory();
UnitCategory buildThermalGenerationCategory();
UnitCategory buildVoltageCategory();
UnitCategory buildElectricalCurrentCategory();
UnitCategory buildResistanceCategory();
UnitCategory buildPermeabilityCategory();
UnitCategory buildBinaryDataCategory();
UnitCategory buildDataRateCategory();
UnitCategory buildTorqueCategory();
UnitCategory buildElectricChargeCategory();
UnitCategory buildVolumetricFlowCategory();
UnitCategory buildElectricVehicleConsumptionCategory();

} // namespace Tavrim

#endif
