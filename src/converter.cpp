/*
 * Builds the set of unit categories from a fixed table of builder functions, keeps it in one
 * process-wide holder, and answers lookups and conversions from it. A default-constructed
 * Converter takes a share of that holder, so only the first one pays for the build. Lookups by
 * name or by unit id walk the categories in ascending id order and the first match wins.
 * Conversions start from the value's own unit and leave the arithmetic to that unit's category.
 */
#include "converter_p.h"

#include "units/builders_p.h"

namespace Tavrim
{

namespace
{

// The build order matters only for what builders may rely on; the map keeps
// the categories in ascending id order whatever the order here. Force is
// built before Angle and Frequency.
constexpr UnitCategory (*categoryBuilders[])() = {
    buildLengthCategory,
    buildAreaCategory,
    buildVolumeCategory,
    buildTemperatureCategory,
    buildSpeedCategory,
    buildMassCategory,
    buildPressureCategory,
    buildEnergyCategory,
    buildCurrencyCategory,
    buildPowerCategory,
    buildTimeCategory,
    buildFuelEfficiencyCategory,
    buildDensityCategory,
    buildAccelerationCategory,
    buildForceCategory,
    buildAngleCategory,
    buildFrequencyCategory,
    buildThermalConductivityCategory,
    buildThermalFluxDensityCategory,
    buildThermalGenerationCategory,
    buildVoltageCategory,
    buildElectricalCurrentCategory,
    buildResistanceCategory,
    buildPermeabilityCategory,
    buildBinaryDataCategory,
};

} // namespace

ConverterPrivate *buildRegistry()
{
    auto *registry = new ConverterPrivate;
    for (auto build : categoryBuilders) {
        const UnitCategory category = build();
        // QMap::insert() replaces an existing entry, so two builders must not return the same id:
        // the later category would silently displace the earlier one.
        registry->categories.insert(category.id(), category);
    }
    return registry;
}

namespace
{

// The process-wide holder: built once, by the first caller, under the
// thread-safe guard of a function-local static; released at exit.
const QExplicitlySharedDataPointer<ConverterPrivate> &registry()
{
    static const QExplicitlySharedDataPointer<ConverterPrivate> holder(buildRegistry());
    return holder;
}

} // namespace

Converter::Converter()
    : d(registry())
{
}

Converter::Converter(const Converter &other) = default;
Converter::~Converter() = default;
Converter &Converter::operator=(const Converter &other) = default;

QList<UnitCategory> Converter::categories() const
{
    return d ? d->categories.values() : QList<UnitCategory>();
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    // QMap::value() gives a default-constructed UnitCategory for an unknown id, which is a null
    // category.
    return d ? d->categories.value(categoryId) : UnitCategory();
}

UnitCategory Converter::category(const QString &category) const
{
    if (d) {
        for (const UnitCategory &c : d->categories) {
            if (c.name() == category)
                return c;
        }
    }
    return UnitCategory();
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    if (d) {
        for (const UnitCategory &c : d->categories) {
            // Asks only whether the name is known, not whether its unit is valid. If categories 2
            // and 5 both know a name and the unit in 2 has no symbol, this returns category 2,
            // while unit() passes over it and returns the unit of 5.
            if (c.hasUnit(unit))
                return c;
        }
    }
    return UnitCategory();
}

Unit Converter::unit(const QString &unitString) const
{
    if (d) {
        for (const UnitCategory &c : d->categories) {
            const Unit u = c.unit(unitString);
            if (u.isValid())
                return u;
        }
    }
    return Unit();
}

Unit Converter::unit(UnitId unitId) const
{
    if (d) {
        for (const UnitCategory &c : d->categories) {
            const Unit u = c.unit(unitId);
            if (u.isValid())
                return u;
        }
    }
    return Unit();
}

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    const Unit from = value.unit();
    // The validity test comes first because a null unit has no category to ask. The name is then
    // looked up in the source unit's category alone, so a name known only to another category
    // gives a null value.
    return from.isValid() ? from.category().convert(value, toUnit) : Value();
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    const Unit from = value.unit();
    return from.isValid() ? from.category().convert(value, toUnit) : Value();
}

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    const Unit from = value.unit();
    return from.isValid() && toUnit.isValid() ? from.category().convert(value, toUnit) : Value();
}

bool Converter::operator==(const Converter &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    if (d == other.d)
        return true;
    if (d->categories.size() != other.d->categories.size())
        return false;
    // The sizes are equal here, so testing the end of one map is enough for both iterators. Both
    // maps are sorted by id, so equal registries agree at every step.
    for (auto a = d->categories.cbegin(), b = other.d->categories.cbegin();
         a != d->categories.cend(); ++a, ++b) {
        if (a.key() != b.key() || a.value() != b.value())
            return false;
    }
    return true;
}

bool Converter::operator!=(const Converter &other) const
{
    return !(*this == other);
}

} // namespace Tavrim
