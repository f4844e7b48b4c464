#ifndef TAVRIM_UNITCATEGORY_P_H
#define TAVRIM_UNITCATEGORY_P_H

#include "support/flathash_p.h"
#include "support/permanentdata_p.h"

#include <Tavrim/conversion.h>
#include <Tavrim/unitcategory.h>

#include <QList>

#include <chrono>
#include <mutex>

namespace Tavrim
{

/**
 * A category's shared data: its units and the maps that find them. The
 * virtual operations are the seams where a category with an online rate
 * table (the currencies) differs from the others.
 */
class UnitCategoryPrivate : public PermanentSharedData
{
public:
    UnitCategoryPrivate(CategoryId id, const QString &name, const QString &description);
    virtual ~UnitCategoryPrivate();

    /// A handle on the data, and the data behind a handle (may be null).
    static UnitCategory handle(UnitCategoryPrivate *d) { return UnitCategory(d); }
    static UnitCategoryPrivate *get(const UnitCategory &category) { return category.d; }

    /// target.fromDefault(source.toDefault(number)), testing nothing.
    virtual Value convert(const Value &value, const Unit &toUnit);
    /// The conversion between two of its units, as ConversionPrivate
    /// composes it; the currencies read both rates from one table.
    virtual Conversion resolve(UnitPrivate *from, UnitPrivate *to);
    virtual bool hasOnlineConversionTable() const;
    virtual TableSync syncConversionTable(std::chrono::seconds maxAge);

    /// UnitCategory::convert(value, Unit(toUnit)) on this category: a null
    /// value unless both units are valid units of it.
    Value convertChecked(const Value &value, UnitPrivate *toUnit);
    /// Likewise into the unit of that name; an empty name is the default unit.
    Value convertChecked(const Value &value, const QString &toUnit);

    /// Every name, sorted: made on the first call after the names change.
    QStringList sortedNames() const;

    void addUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addDefaultUnit(const Unit &unit);

    const CategoryId id;
    const QString name;
    const QString description;
    /// The unit under a name or id: the one registered last.
    UnitPrivate *unit(QStringView name) const
    {
        UnitPrivate *const *found = unitMap.find(name);
        return found ? *found : nullptr;
    }
    UnitPrivate *unit(UnitId id) const
    {
        UnitPrivate *const *found = idMap.find(id);
        return found ? *found : nullptr;
    }

    Unit defaultUnit;
    // The maps point into units, which holds every unit registered, so their
    // keys (views of the units' match strings) and values live as long as
    // the category. allUnits() sorts the keys.
    FlatHash<QStringView, UnitPrivate *> unitMap;
    FlatHash<int, UnitPrivate *> idMap;
    QList<Unit> units;
    QList<Unit> mostCommonUnits;

private:
    // A name is never removed, so the list is current while it is as long
    // as the map.
    mutable std::mutex sortedNamesMutex;
    mutable QStringList sortedNamesCache;
};

} // namespace Tavrim

#endif
