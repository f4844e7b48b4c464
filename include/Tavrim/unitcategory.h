#ifndef TAVRIM_UNITCATEGORY_H
#define TAVRIM_UNITCATEGORY_H

#include <Tavrim/unit.h>
#include <Tavrim/value.h>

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
 *
 * Threads: every function but the registration calls may be called from
 * any thread at once. The categories of the registry live as long as the
 * process, and copying one costs no reference count.
 *
 * Blocking: converting from or into a currency whose rate table is missing
 * or more than a day old first downloads the rates, in the calling thread,
 * for at most 15 seconds (the download bound). An application that must
 * not block (a GUI thread) calls syncConversionTable() on the currency
 * category in a worker thread at start-up, or sets the environment variable
 * QUOR5ZELMAR_NO_DOWNLOAD to switch downloads off. Other categories never
 * block.
 */
class TAVRIM_EXPORT UnitCategory
{
public:
    /// A null category.
    UnitCategory();
    UnitCategory(const UnitCategory &other);
    UnitCategory(UnitCategory &&other) noexcept
        : d(other.d)
    {
        other.d = nullptr;
    }
    virtual ~UnitCategory();
    UnitCategory &operator=(const UnitCategory &other);
    UnitCategory &operator=(UnitCategory &&other) noexcept
    {
        swap(other);
        return *this;
    }
    void swap(UnitCategory &other) noexcept { qSwap(d, other.d); }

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
    /// Refreshes the online table when it is older than maxAge, blocking
    /// the calling thread for at most the download bound.
    /// The category must not be null.
    void syncConversionTable(std::chrono::seconds maxAge = std::chrono::seconds(86400));

    /// Registration, used while the registry is built; the unit must not be
    /// null. The registry is complete once built: on one of its categories
    /// these calls do nothing (and log a warning once), since other threads
    /// read its tables without a lock.
    void addDefaultUnit(const Unit &unit);
    void addCommonUnit(const Unit &unit);
    void addUnit(const Unit &unit);

    /// Categories compare by id.
    bool operator==(const UnitCategory &other) const;
    bool operator!=(const UnitCategory &other) const;

private:
    // Categories are made only by the registry (UnitCategoryPrivate::handle()).
    friend class UnitCategoryPrivate;
    TAVRIM_NO_EXPORT explicit UnitCategory(UnitCategoryPrivate *d);

    // Shared and counted like a QExplicitlySharedDataPointer, except that
    // the registry's categories are permanent and not counted at all.
    UnitCategoryPrivate *d = nullptr;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::UnitCategory)

#endif
