#ifndef TAVRIM_UNITCATEGORY_H
#define TAVRIM_UNITCATEGORY_H

#include <Tavrim/unit.h>
#include <Tavrim/value.h>

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QStringList>

#include <chrono>

namespace Tavrim
{

class UnitCategoryPrivate;

/**
 * One physical quantity with all its units, such as length.
 *
 * Finds units by synonym (exact, case-sensitive) or by id, and converts
 * values between its units through the category's reference scale. Copies
 * share their data explicitly.
 */
class TAVRIM_EXPORT UnitCategory
{
public:
    /// A null category.
    UnitCategory();
    UnitCategory(const UnitCategory &other);
    virtual ~UnitCategory();
    UnitCategory &operator=(const UnitCategory &other);

    bool isNull() const;
    CategoryId id() const;
    QString name() const;
    QString description() const;

    Unit defaultUnit() const;
    /// Every unit, in registration order.
    QList<Unit> units() const;
    /// The default unit and the common units, in registration order.
    QList<Unit> mostCommonUnits() const;
    /// Every synonym that finds a unit of this category, sorted.
    QStringList allUnits() const;

    bool hasUnit(const QString &unit) const;
    Unit unit(const QString &unit) const;
    Unit unit(UnitId unitId) const;

    /// Converts into the unit named toUnit, or into the default unit when
    /// toUnit is empty. The result is null when the value's unit is not
    /// valid or not one of this category, or when the target is unknown.
    Value convert(const Value &value, const QString &toUnit);
    Value convert(const Value &value, UnitId toUnit);
    virtual Value convert(const Value &value, const Unit &toUnit);

    /// True for a category whose factors come from an online table.
    /// The category must not be null.
    bool hasOnlineConversionTable() const;
    /// Refreshes the online table when it is older than maxAge.
    /// The category must not be null.
    void syncConversionTable(std::chrono::seconds maxAge = std::chrono::seconds(86400));

    /// Registration, used by the category builders; the unit must not be null.
    void addDefaultUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addUnit(const Unit &unit);

    /// Categories compare by id.
    bool operator==(const UnitCategory &other) const;
    bool operator!=(const UnitCategory &other) const;

    // Library-internal, not exported.
    TAVRIM_NO_EXPORT explicit UnitCategory(UnitCategoryPrivate *d);
    TAVRIM_NO_EXPORT UnitCategoryPrivate *data() const { return d; }

private:
    // Shared and counted like a QExplicitlySharedDataPointer, except that
    // the registry's categories are permanent and not counted at all.
    UnitCategoryPrivate *d = nullptr;
};

} // namespace Tavrim

#endif
