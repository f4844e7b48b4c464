#ifndef TAVRIM_UNITCATEGORY_P_H
#define TAVRIM_UNITCATEGORY_P_H

#include "permanentdata_p.h"

#include <Tavrim/unitcategory.h>

#include <QHash>
#include <QList>
#include <QMap>

#include <chrono>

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

    /// target.fromDefault(source.toDefault(number)), testing nothing.
    virtual Value convert(const Value &value, const Unit &toUnit);
    virtual bool hasOnlineConversionTable() const;
    virtual void syncConversionTable(std::chrono::seconds maxAge);

    void addUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addDefaultUnit(const Unit &unit);

    const CategoryId id;
    const QString name;
    const QString description;
    Unit defaultUnit;
    // Hashed, for the look-ups; allUnits() sorts the keys.
    QHash<QString, Unit> unitMap;
    QMap<UnitId, Unit> idMap;
    QList<Unit> units;
    QList<Unit> mostCommonUnits;
};

} // namespace Tavrim

#endif
