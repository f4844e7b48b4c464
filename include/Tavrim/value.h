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
    Value(double number, const Unit &unit);
    Value(double number, const QString &unitString);
    Value(double number, UnitId unitId);
    /// Takes number.toReal(), or 0.0 when the variant does not convert.
    Value(const QVariant &number, const QString &unitString);
    Value(const Value &other);
    Value(Value &&other) noexcept
        : d(other.d)
    {
        other.d = nullptr;
    }
    ~Value();
    Value &operator=(const Value &other);
    Value &operator=(Value &&other) noexcept
    {
        swap(other);
        return *this;
    }
    void swap(Value &other) noexcept { qSwap(d, other.d); }

    bool isNull() const;
    /// True when the unit is valid and the number is not NaN.
    bool isValid() const;

    double number() const;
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
    Value convertTo(UnitId unitId) const;
    Value convertTo(const QString &unit) const;

    bool operator==(const Value &other) const;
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
