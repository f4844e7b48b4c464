#include "core/converter_p.h"

#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "core/value_p.h"
#include "units/builders_p.h"

namespace Tavrim
{

namespace
{

// The map keeps the categories in ascending id order whatever the order
// here, but the order here is the order in which the messages are first
// asked for, which tavrim-pot records: it is the catalogue template's
// order. Force (16) is built before Angle (14) and Frequency (15), as the
// template has always listed it; building by id would reorder the template
// and every catalogue made from it.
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
    buildDataRateCategory,
    buildTorqueCategory,
    buildElectricChargeCategory,
    buildVolumetricFlowCategory,
    buildElectricVehicleConsumptionCategory,
};

} // namespace

ConverterPrivate *buildRegistry()
{
    auto *registry = new ConverterPrivate;
    // Opened before the first builder runs and closed on return, so the categories and the indexes
    // are both built inside this scope.
    const TextArena::Scope arena(&registry->texts);
    for (auto build : categoryBuilders) {
        const UnitCategory category = build();
        registry->categories.insert(category.id(), category);
    }
    registry->buildIndexes();
    return registry;
}

void ConverterPrivate::buildIndexes()
{
    int keys = 0;
    int units = 0;
    for (const UnitCategory &category : qAsConst(categories)) {
        keys += UnitCategoryPrivate::get(category)->unitMap.size();
        units += UnitCategoryPrivate::get(category)->idMap.size();
    }
    // An upper bound: a name known to two categories is counted twice but takes one entry.
    // Categories with 3 and 4 names, one of them in common, reserve 7 places and fill 6.
    names.reserve(keys);
    ids.reserve(units);
    // Ascending id order, so the first category that has an entry keeps it.
    for (const UnitCategory &category : qAsConst(categories)) {
        UnitCategoryPrivate *c = UnitCategoryPrivate::get(category);
        c->unitMap.squeeze();
        c->idMap.squeeze();
        // The hash computed by the category's table is reused for the index, so both tables must
        // hash a name in the same way.
        c->unitMap.forEachHashed([this, c](QStringView name, UnitPrivate *unit, uint hash) {
            NameEntry &entry = names.insert(name, hash);
            // The first category to bring a name owns the entry; a different one that brings it
            // later only sets shared, which tells units() that it has to search.
            if (!entry.category)
                entry.category = c;
            else if (entry.category != c)
                entry.shared = true;
            // Chosen apart from the category, so the two may disagree. If category 2 knows a name
            // whose unit has no symbol and category 5 has a valid unit under it, the entry holds
            // category 2 and the unit of 5.
            if (!entry.unit && !unit->symbol.isEmpty())
                entry.unit = unit;
        });
        c->idMap.forEachHashed([this](int id, UnitPrivate *unit, uint hash) {
            UnitPrivate *&first = ids.insert(id, hash);
            if (!first && !unit->symbol.isEmpty())
                first = unit;
        });
    }
}

// Must run before the registry is handed out, so that no handle in another thread sees its data
// change from counted to permanent. A registry taken directly from buildRegistry() has not been
// through this step.
void ConverterPrivate::makePermanent()
{
    permanent = true;
    for (const UnitCategory &category : qAsConst(categories)) {
        UnitCategoryPrivate *c = UnitCategoryPrivate::get(category);
        c->permanent = true;
        for (const Unit &unit : qAsConst(c->units))
            UnitPrivate::get(unit)->permanent = true;
    }
}

// The process-wide registry: built once, by the first caller, under the
// thread-safe guard of a function-local static, and permanent from then
// on. It is never freed, so no handle on it, however late it is released
// at exit, can outlive it.
ConverterPrivate *processRegistry()
{
    // Building and marking form one initializer, so a thread that arrives meanwhile waits until
    // both are done.
    static ConverterPrivate *const instance = [] {
        ConverterPrivate *registry = buildRegistry();
        registry->makePermanent();
        return registry;
    }();
    return instance;
}

Converter::Converter()
    : d(processRegistry())
{
    // Each constructor retains a share and the destructor releases one; a new constructor has to
    // keep this balance.
    retainShare(d);
}

Converter::Converter(const Converter &other)
    : d(other.d)
{
    retainShare(d);
}

Converter::~Converter()
{
    releaseShare(d);
}

Converter &Converter::operator=(const Converter &other)
{
    assignShare(d, other.d);
    return *this;
}

QList<UnitCategory> Converter::categories() const
{
    return d ? d->categories.values() : QList<UnitCategory>();
}

UnitCategory Converter::category(CategoryId categoryId) const
{
    return d ? d->categories.value(categoryId) : UnitCategory();
}

UnitCategory Converter::category(const QString &category) const
{
    if (d) {
        for (const UnitCategory &c : d->categories) {
            if (c.name() == category)
                return c;
        }
        // Names that categories had before, which callers may have stored.
        if (category == QLatin1String("ElectricalCurrent"))
            return d->categories.value(ElectricalCurrentCategory);
    }
    return UnitCategory();
}

UnitCategory Converter::categoryForUnit(const QString &unit) const
{
    if (d) {
        const ConverterPrivate::NameEntry *entry = d->names.find(unit);
        // The category counts even if its unit under this name has no symbol, so unit() may return
        // a unit of another category for the same name.
        if (entry && entry->category)
            return UnitCategoryPrivate::handle(entry->category);
    }
    return UnitCategory();
}

Unit Converter::unit(const QString &unitString) const
{
    if (d) {
        if (UnitPrivate *unit = d->unit(unitString))
            return UnitPrivate::handle(unit);
    }
    return Unit();
}

Unit Converter::unit(UnitId unitId) const
{
    if (d) {
        if (UnitPrivate *unit = d->unit(unitId))
            return UnitPrivate::handle(unit);
    }
    return Unit();
}

QList<Unit> Converter::units(const QString &name) const
{
    QList<Unit> found;
    // The index knows every name: unknown names and the names of one
    // category, most of them, need no search.
    const ConverterPrivate::NameEntry *entry = d ? d->names.find(name) : nullptr;
    // A null d leaves entry null and returns here, so the loop below can use d without a test.
    if (!entry || !entry->shared) {
        if (entry && entry->unit)
            found.append(UnitPrivate::handle(entry->unit));
        return found;
    }
    for (const UnitCategory &category : qAsConst(d->categories)) {
        // At most one unit per category, in ascending category id order. Units without a symbol
        // are left out, as they are when the index is filled.
        if (UnitPrivate *unit = UnitCategoryPrivate::get(category)->unit(name)) {
            if (!unit->symbol.isEmpty())
                found.append(UnitPrivate::handle(unit));
        }
    }
    return found;
}

// The conversions read the value's unit in place: a copy of it would cost
// more than the arithmetic.
Value convertValue(const Value &value, const QString &toUnit)
{
    const UnitPrivate *from = ValuePrivate::unitData(value);
    // An empty symbol makes a unit invalid, as in Unit::isValid(). All three overloads make these
    // tests before they touch the category.
    if (!from || from->symbol.isEmpty() || !from->category)
        return Value();
    return from->category->convertChecked(value, toUnit);
}

Value convertValue(const Value &value, UnitId toUnit)
{
    const UnitPrivate *from = ValuePrivate::unitData(value);
    if (!from || from->symbol.isEmpty() || !from->category)
        return Value();
    // The id is looked up in the source unit's own category, so converting 12 km to the id of a
    // mass unit finds no target there.
    return from->category->convertChecked(value, from->category->unit(toUnit));
}

Value convertValue(const Value &value, const Unit &toUnit)
{
    const UnitPrivate *from = ValuePrivate::unitData(value);
    if (!from || from->symbol.isEmpty() || !from->category || !toUnit.isValid())
        return Value();
    return from->category->convertChecked(value, UnitPrivate::get(toUnit));
}

Value Converter::convert(const Value &value, const QString &toUnit) const
{
    // Independent of d, so even a converter without data can convert.
    return convertValue(value, toUnit);
}

Value Converter::convert(const Value &value, UnitId toUnit) const
{
    return convertValue(value, toUnit);
}

Value Converter::convert(const Value &value, const Unit &toUnit) const
{
    return convertValue(value, toUnit);
}

bool Converter::operator==(const Converter &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    // The usual case, since default-constructed converters share one registry; the walk below is
    // for registries built separately.
    if (d == other.d)
        return true;
    if (d->categories.size() != other.d->categories.size())
        return false;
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
