/*
 * Registers units in a category and converts values between them by way of the category's default
 * scale. UnitCategory is a handle on a shared UnitCategoryPrivate; a null handle answers queries
 * with empty results and ignores additions. The add functions fill the look-up maps and lists,
 * which the string and id overloads of convert() then search. Those overloads end in the Unit
 * overload, which does the checking before the virtual convert() computes the number.
 */
#include "unitcategory_p.h"

#include "unit_p.h"

#include <algorithm>

namespace Tavrim
{

UnitCategoryPrivate::UnitCategoryPrivate(CategoryId id, const QString &name,
                                         const QString &description)
    : id(id)
    , name(name)
    , description(description)
{
}

UnitCategoryPrivate::~UnitCategoryPrivate() = default;

Value UnitCategoryPrivate::convert(const Value &value, const Unit &toUnit)
{
    // As value.unit().toDefault(), without copying the unit.
    const UnitPrivate *from = value.unitData();
    // With force in newtons, 2 kN goes to 2000 on the default scale, and fromDefault() of the
    // target takes it from there.
    const double onScale = from ? from->toDefault(value.number()) : 0.0;
    return Value(toUnit.fromDefault(onScale), toUnit);
}

bool UnitCategoryPrivate::hasOnlineConversionTable() const
{
    return false;
}

void UnitCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    Q_UNUSED(maxAge)
}

void UnitCategoryPrivate::addUnit(const Unit &unit)
{
    // UnitCategory::convert() compares this pointer with its own d, so a unit converts only in the
    // category it was last added to.
    unit.data()->category = this;
    // The ";"-separated parts, empty ones skipped, as QString::split gives
    // them, without making the list.
    const QString &match = unit.data()->matchString;
    // For "m;;km" the parts start at 0, 2 and 3: "m" is stored, the empty part is skipped, and
    // "km" runs to the end.
    for (int from = 0; from < match.size();) {
        int to = match.indexOf(QLatin1Char(';'), from);
        // The last part has no separator after it. Left at -1, the position would send from back
        // to 0 and the loop would never end.
        if (to < 0)
            to = match.size();
        if (to > from)
            unitMap[match.mid(from, to - from)] = unit;
        from = to + 1;
    }
    // A repeated id or match string replaces the earlier map entry, while the units list keeps
    // both.
    idMap[unit.id()] = unit;
    units.append(unit);
}

void UnitCategoryPrivate::addCommonUnit(const Unit &unit)
{
    addUnit(unit);
    mostCommonUnits.append(unit);
}

void UnitCategoryPrivate::addDefaultUnit(const Unit &unit)
{
    addCommonUnit(unit);
    defaultUnit = unit;
}

UnitCategory::UnitCategory() = default;

UnitCategory::UnitCategory(UnitCategoryPrivate *d)
    : d(d)
{
    retainShare(d);
}

UnitCategory::UnitCategory(const UnitCategory &other)
    : d(other.d)
{
    retainShare(d);
}

UnitCategory::~UnitCategory()
{
    releaseShare(d);
}

UnitCategory &UnitCategory::operator=(const UnitCategory &other)
{
    assignShare(d, other.d);
    return *this;
}

bool UnitCategory::isNull() const
{
    return !d;
}

CategoryId UnitCategory::id() const
{
    return d ? d->id : InvalidCategory;
}

QString UnitCategory::name() const
{
    return d ? d->name : QString();
}

QString UnitCategory::description() const
{
    return d ? d->description : QString();
}

Unit UnitCategory::defaultUnit() const
{
    return d ? d->defaultUnit : Unit();
}

QList<Unit> UnitCategory::units() const
{
    return d ? d->units : QList<Unit>();
}

QList<Unit> UnitCategory::mostCommonUnits() const
{
    return d ? d->mostCommonUnits : QList<Unit>();
}

QStringList UnitCategory::allUnits() const
{
    if (!d)
        return QStringList();
    QStringList keys = d->unitMap.keys();
    // Hash order is unspecified. Sorting goes by character code, so "N" comes before "dyn".
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool UnitCategory::hasUnit(const QString &unit) const
{
    return d && d->unitMap.contains(unit);
}

Unit UnitCategory::unit(const QString &unit) const
{
    return d ? d->unitMap.value(unit) : Unit();
}

Unit UnitCategory::unit(UnitId unitId) const
{
    return d ? d->idMap.value(unitId) : Unit();
}

Value UnitCategory::convert(const Value &value, const QString &toUnit)
{
    if (!d)
        return Value();
    // addUnit() stores no empty key, so an empty name is free to mean the default unit.
    if (toUnit.isEmpty())
        return convert(value, d->defaultUnit);
    const auto it = d->unitMap.constFind(toUnit);
    return it == d->unitMap.constEnd() ? Value() : convert(value, it.value());
}

Value UnitCategory::convert(const Value &value, UnitId toUnit)
{
    if (!d)
        return Value();
    const auto it = d->idMap.constFind(toUnit);
    return it == d->idMap.constEnd() ? Value() : convert(value, it.value());
}

Value UnitCategory::convert(const Value &value, const Unit &toUnit)
{
    // Only a valid unit of this very category converts, and only into
    // another unit of it: anything else would yield a meaningless number.
    const UnitPrivate *from = value.unitData();
    // The null tests come first because the later ones dereference. Categories are compared by
    // address, not by id as operator== does, so two equal categories built separately don't
    // convert each other's units.
    if (!d || !from || from->symbol.isEmpty() || toUnit.isNull() || from->category != d
        || toUnit.data()->category != d)
        return Value();
    return d->convert(value, toUnit);
}

bool UnitCategory::hasOnlineConversionTable() const
{
    Q_ASSERT(d);
    return d && d->hasOnlineConversionTable();
}

void UnitCategory::syncConversionTable(std::chrono::seconds maxAge)
{
    Q_ASSERT(d);
    if (d)
        d->syncConversionTable(maxAge);
}

void UnitCategory::addDefaultUnit(const Unit &unit)
{
    // The unit must not be null, as addUnit() writes through its data; release builds drop this
    // assertion.
    Q_ASSERT(!unit.isNull());
    if (d)
        d->addDefaultUnit(unit);
}

void UnitCategory::addCommonUnit(const Unit &unit)
{
    Q_ASSERT(!unit.isNull());
    if (d)
        d->addCommonUnit(unit);
}

void UnitCategory::addUnit(const Unit &unit)
{
    Q_ASSERT(!unit.isNull());
    if (d)
        d->addUnit(unit);
}

bool UnitCategory::operator==(const UnitCategory &other) const
{
    // Two null categories are equal; a null one never equals a real one.
    if (!d || !other.d)
        return !d && !other.d;
    return d->id == other.d->id;
}

bool UnitCategory::operator!=(const UnitCategory &other) const
{
    return !(*this == other);
}

} // namespace Tavrim
