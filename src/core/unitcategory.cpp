#include "core/unitcategory_p.h"

#include "core/conversion_p.h"
#include "core/unit_p.h"
#include "core/value_p.h"

#include "support/logging_p.h"

#include <algorithm>
#include <atomic>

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
    const UnitPrivate *from = ValuePrivate::unitData(value);
    // With multipliers 1000 and 10, 3 becomes 3000 on the scale and then 300. A value without a
    // unit counts as 0 on the scale. The target is dereferenced untested, so callers must rule out
    // a null one, as convertChecked() does.
    const double onScale = from ? from->toDefault(value.number()) : 0.0;
    return Value(UnitPrivate::get(toUnit)->fromDefault(onScale), toUnit);
}

Value UnitCategoryPrivate::convertChecked(const Value &value, const QString &toUnit)
{
    // An unknown name, or an empty one in a category without a default unit, passes a null pointer
    // on, and the other overload answers that with a null value.
    return convertChecked(value, toUnit.isEmpty() ? UnitPrivate::get(defaultUnit) : unit(QStringView(toUnit)));
}

Value UnitCategoryPrivate::convertChecked(const Value &value, UnitPrivate *toUnit)
{
    // Only a valid unit of this very category converts, and only into
    // another unit of it: anything else would yield a meaningless number.
    const UnitPrivate *from = ValuePrivate::unitData(value);
    // Categories are compared by address, not by id, so a unit from a separately built registry is
    // refused even if its category has the same id. An unregistered unit has a null category and
    // fails too.
    if (!from || from->symbol.isEmpty() || !toUnit || from->category != this
        || toUnit->category != this)
        return Value();
    // A virtual call, so a category that overrides convert() still gets these checks first.
    return convert(value, UnitPrivate::handle(toUnit));
}

Conversion UnitCategoryPrivate::resolve(UnitPrivate *from, UnitPrivate *to)
{
    return ConversionPrivate::compose(from, to);
}

bool UnitCategoryPrivate::hasOnlineConversionTable() const
{
    return false;
}

TableSync UnitCategoryPrivate::syncConversionTable(std::chrono::seconds maxAge)
{
    Q_UNUSED(maxAge)
    return TableSync();
}

QStringList UnitCategoryPrivate::sortedNames() const
{
    // This const method may write the cache while other threads ask for the names, so both the
    // size test and the copy returned are made under the lock.
    const std::lock_guard<std::mutex> lock(sortedNamesMutex);
    if (sortedNamesCache.size() != unitMap.size()) {
        QStringList keys;
        keys.reserve(unitMap.size());
        // The keys are views into match strings, so each is copied into a string of its own. The
        // hash gives them in no useful order, hence the sort.
        unitMap.forEach([&keys](QStringView key, UnitPrivate *) { keys.append(key.toString()); });
        std::sort(keys.begin(), keys.end());
        sortedNamesCache = keys;
    }
    return sortedNamesCache;
}

void UnitCategoryPrivate::addUnit(const Unit &unit)
{
    UnitPrivate *data = UnitPrivate::get(unit);
    data->category = this;
    // Held first: the maps view its match string.
    units.append(unit);
    // The ";"-separated parts, empty ones skipped, as QString::split gives
    // them, without making the list.
    const QChar *match = data->matchString.constData();
    const int size = data->matchString.size();
    for (int from = 0; from < size;) {
        int to = from;
        while (to < size && match[to] != QLatin1Char(';'))
            ++to;
        // A name already in the map now leads to this unit. For "km;;kilometre", the passes start
        // at 0, 3 and 4: the first stores "km", the second finds an empty part and stores nothing,
        // and the third stores "kilometre" up to the end at 13.
        if (to > from)
            unitMap[QStringView(match + from, to - from)] = data;
        from = to + 1;
    }
    idMap[data->id] = data;
}

void UnitCategoryPrivate::addCommonUnit(const Unit &unit)
{
    addUnit(unit);
    mostCommonUnits.append(unit);
}

void UnitCategoryPrivate::addDefaultUnit(const Unit &unit)
{
    // A default unit is also listed among the common units. A second call replaces the default but
    // leaves the earlier unit in both lists.
    addCommonUnit(unit);
    defaultUnit = unit;
}

namespace
{

// The registry's categories are read by every thread without a lock, and
// its converter-wide index is made once: after the build, a registration
// would race with those readers and leave the index stale. A unit belongs
// to the category that registered it: moving it would convert it with
// another category's scale.
bool mayRegister(const UnitCategoryPrivate *category, const Unit &unit)
{
    Q_ASSERT(!unit.isNull());
    const UnitPrivate *data = UnitPrivate::get(unit);
    if (!category || !data)
        return false;
    // A unit is accepted if it has no category yet or already belongs to this one.
    if (!category->permanent && (!data->category || data->category == category))
        return true;
    static std::atomic<bool> warned{false};
    // The exchange lets one thread through, so the process logs the first such refusal and later
    // ones stay silent, whatever their reason.
    if (!warned.exchange(true)) {
        qCWarning(logging(), "unit \"%s\" not registered: %s", qUtf8Printable(data->symbol),
                  category->permanent ? "the unit registry is complete once built"
                                      : "the unit belongs to another category");
    }
    return false;
}

} // namespace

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
    // The list is implicitly shared: a caller that changes its copy leaves the category's own list
    // alone.
    return d ? d->units : QList<Unit>();
}

QList<Unit> UnitCategory::mostCommonUnits() const
{
    return d ? d->mostCommonUnits : QList<Unit>();
}

QStringList UnitCategory::allUnits() const
{
    return d ? d->sortedNames() : QStringList();
}

bool UnitCategory::hasUnit(const QString &unit) const
{
    return d && d->unit(QStringView(unit));
}

Unit UnitCategory::unit(const QString &unit) const
{
    // Empty parts are never stored as names, so an empty name gives a null unit here, while
    // convert() takes it as the default unit.
    return d ? UnitPrivate::handle(d->unit(QStringView(unit))) : Unit();
}

Unit UnitCategory::unit(UnitId unitId) const
{
    return d ? UnitPrivate::handle(d->unit(unitId)) : Unit();
}

Value UnitCategory::convert(const Value &value, const QString &toUnit) const
{
    if (!d)
        return Value();
    return d->convertChecked(value, toUnit);
}

Value UnitCategory::convert(const Value &value, UnitId toUnit) const
{
    if (!d)
        return Value();
    return d->convertChecked(value, d->unit(toUnit));
}

Value UnitCategory::convert(const Value &value, const Unit &toUnit) const
{
    return d ? d->convertChecked(value, UnitPrivate::get(toUnit)) : Value();
}

bool UnitCategory::hasOnlineConversionTable() const
{
    // Debug builds stop on a null category; with assertions off it reports no table.
    Q_ASSERT(d);
    return d && d->hasOnlineConversionTable();
}

TableSync UnitCategory::syncConversionTable(std::chrono::seconds maxAge)
{
    Q_ASSERT(d);
    return d ? d->syncConversionTable(maxAge) : TableSync();
}

void UnitCategory::addDefaultUnit(const Unit &unit)
{
    if (mayRegister(d, unit))
        d->addDefaultUnit(unit);
}

void UnitCategory::addCommonUnit(const Unit &unit)
{
    if (mayRegister(d, unit))
        d->addCommonUnit(unit);
}

void UnitCategory::addUnit(const Unit &unit)
{
    if (mayRegister(d, unit))
        d->addUnit(unit);
}

bool UnitCategory::operator==(const UnitCategory &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    // The id alone decides, so handles on separately built data can be equal, although
    // convertChecked() keeps their units apart.
    return d->id == other.d->id;
}

bool UnitCategory::operator!=(const UnitCategory &other) const
{
    return !(*this == other);
}

} // namespace Tavrim
