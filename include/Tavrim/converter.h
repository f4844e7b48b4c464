#ifndef TAVRIM_CONVERTER_H
#define TAVRIM_CONVERTER_H

#include <Tavrim/conversion.h>
#include <Tavrim/identifiers.h>
#include <Tavrim/unit.h>
#include <Tavrim/unitcategory.h>
#include <Tavrim/value.h>

#include <QList>

/// Unit recognition, conversion and printing: see Converter, the entry point.
namespace Tavrim
{

class ConverterPrivate;

/**
 * The entry point: a cheap handle on the process-wide registry of every
 * unit category, built by the first Converter of the process.
 *
 * Lookups across categories search them in ascending id order, so the
 * lowest category id wins a name that several categories know.
 *
 * Threads: the registry is built once, by the first Converter made in any
 * thread (others wait for it), and lives as long as the process; it is not
 * changed afterwards. Every function may then be called from any thread at
 * once, and copies cost no reference count. Conversions of currencies may
 * block on a download: see UnitCategory.
 */
class TAVRIM_EXPORT Converter
{
public:
    /// A handle on the registry; the first in the process builds it.
    Converter();
    /// Another handle on the same registry.
    Converter(const Converter &other);
    /// Takes other's registry; other finds nothing until it is assigned to.
    Converter(Converter &&other) noexcept
        : d(other.d)
    {
        other.d = nullptr;
    }
    /// Releases the handle; the registry itself stays.
    ~Converter();
    /// Makes this a handle on other's registry.
    Converter &operator=(const Converter &other);
    /// Takes other's registry, and gives it this one's.
    Converter &operator=(Converter &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /// Swaps the registries of the two handles; never fails.
    void swap(Converter &other) noexcept { qSwap(d, other.d); }

    /// Every category, in ascending id order.
    QList<UnitCategory> categories() const;
    /// The category with the id categoryId, or a null category.
    UnitCategory category(CategoryId categoryId) const;
    /// The first category whose (translated) name is exactly category.
    UnitCategory category(const QString &category) const;
    /// The first category that knows the name unit.
    UnitCategory categoryForUnit(const QString &unit) const;

    /// The unit that the name unitString finds (exact, case-sensitive) in
    /// the first category that knows it, or a null unit.
    Unit unit(const QString &unitString) const;
    /// The unit with the id unitId, or a null unit.
    Unit unit(UnitId unitId) const;
    /// Every unit that the name stands for, one per category that knows it,
    /// in ascending category id order; empty when no category knows it.
    /// unit() gives the first of them.
    QList<Unit> units(const QString &name) const;

    /// Converts within the category of the value's unit; a null value when
    /// the value's unit is not valid or the target is not of that category.
    /// An empty toUnit converts into the category's default unit.
    Value convert(const Value &value, const QString &toUnit) const;
    /// \overload
    Value convert(const Value &value, UnitId toUnit) const;
    /// \overload
    Value convert(const Value &value, const Unit &toUnit) const;

    /// True when both handles see the same categories (every handle of a
    /// process does).
    bool operator==(const Converter &other) const;
    /// The opposite of operator==().
    bool operator!=(const Converter &other) const;

private:
    // The registry, which is permanent: copies of a converter count nothing.
    ConverterPrivate *d = nullptr;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::Converter)

#endif
