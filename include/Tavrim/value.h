#ifndef TAVRIM_VALUE_H
#define TAVRIM_VALUE_H

#include <Tavrim/unit.h>

class QVariant;

namespace Tavrim
{

class ValuePrivate;

/**
 * A number together with a unit, such as 12 km.
 *
 * Values copy on write; round() is the only operation that changes one.
 * A value built from a name or id that no category knows is not null but
 * invalid: it keeps its number and has a null unit.
 *
 * Threads: values are reentrant, like Qt's implicitly shared classes:
 * different values (copies of one another too) may be used in different
 * threads at once; one value changed by round() in one thread must not be
 * read in another at the same time. Converting a value from or into a
 * currency may block on a download: see UnitCategory.
 */
class TAVRIM_EXPORT Value
{
public:
    /// A null value.
    Value();
    /// The amount number in unit; invalid when unit is not valid.
    Value(double number, const Unit &unit);
    /// The amount number in the unit that unitString names, as Converter::unit()
    /// finds it.
    Value(double number, const QString &unitString);
    /// The amount number in the unit with the id unitId.
    Value(double number, UnitId unitId);
    /// Takes number.toReal(), or 0.0 when the variant does not convert.
    Value(const QVariant &number, const QString &unitString);
    /// A copy, sharing other's data until one of them is rounded.
    Value(const Value &other);
    /// Takes other's data; other becomes a null value.
    Value(Value &&other) noexcept
        : d(other.d)
    {
        other.d = nullptr;
    }
    /// Releases the value's share of its data.
    ~Value();
    /// Makes this a copy of other.
    Value &operator=(const Value &other);
    /// Takes other's data, and gives it this one's.
    Value &operator=(Value &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /// Swaps the data of the two values; never fails.
    void swap(Value &other) noexcept { qSwap(d, other.d); }

    /// True for a value without data: made by Value() or by a conversion
    /// that could not be made.
    bool isNull() const;
    /// True when the unit is valid and the number is not NaN.
    bool isValid() const;

    /// The number; 0 for a null value.
    double number() const;
    /// The unit; null for a null value and for an unknown name or id.
    Unit unit() const;

    /// The amount in words, or a null string for an invalid value.
    QString toString(int fieldWidth = 0, char format = 'g', int precision = -1,
                     const QChar &fillChar = QLatin1Char(' ')) const;
    /// The amount with the unit's symbol, or a null string for an invalid value.
    QString toSymbolString(int fieldWidth = 0, char format = 'g', int precision = -1,
                           const QChar &fillChar = QLatin1Char(' ')) const;

    /// Rounds half up to the given number of decimals, in place.
    Value &round(unsigned int decimals);

    /// The same quantity in another unit of the unit's category; null when
    /// the target is unknown there or this value cannot be converted.
    Value convertTo(const Unit &unit) const;
    /// \overload
    Value convertTo(UnitId unitId) const;
    /// \overload
    /// An empty name converts into the category's default unit.
    Value convertTo(const QString &unit) const;

    /// Equal when both are null, or both have the same number and equal
    /// units (Unit::operator==()). Compares the numbers exactly.
    bool operator==(const Value &other) const;
    /// The opposite of operator==().
    bool operator!=(const Value &other) const;

private:
    // The library reads a value's unit in place (ValuePrivate::unitData()).
    friend class ValuePrivate;

    // Copied on write like a QSharedDataPointer; a value that holds the only
    // share of its data frees it without an atomic decrement.
    ValuePrivate *d = nullptr;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::Value)

#endif
