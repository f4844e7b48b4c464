#ifndef TAVRIM_CONVERSION_H
#define TAVRIM_CONVERSION_H

#include <Tavrim/identifiers.h>
#include <Tavrim/tavrim_export.h>
#include <Tavrim/unit.h>

#include <QString>
#include <QVector>

#include <limits>

namespace Tavrim
{

class ConversionPrivate;

/**
 * A conversion between two units of one category, resolved once and then
 * applied to any number of amounts: a column of a table, a sensor stream,
 * the ticks of a plot's axis.
 *
 * \code
 * const Tavrim::Conversion toMiles(QStringLiteral("km"), QStringLiteral("mi"));
 * const double miles = toMiles.convert(12);     // 7.45645...
 * QVector<double> column{5, 10, 21.0975, 42.195};
 * column = toMiles.convert(std::move(column));  // converted in place
 * toMiles.convert(data, data, count);            // a buffer of doubles
 * \endcode
 *
 * Resolving looks the units up and composes their definitions. A linear
 * conversion (a factor, or a factor and an offset such as Celsius to
 * Fahrenheit) then costs one multiplication, and one addition for an
 * offset, of numbers worked out beforehand; one into or out of a
 * category's default unit (meters to kilometers, or euros to a currency
 * whose rate is defined per euro) is the one multiplication or division
 * that defines the unit. The other kinds (decibels, the Beaufort scale, the
 * reciprocal units of fuel efficiency, a photon's wavelength) go through
 * their formulas. Converting looks nothing up and allocates nothing.
 *
 * Results compared with Value's (Value(x, from).convertTo(to).number()):
 * - through a formula, and where the conversion is one multiplication or
 *   one division (into or out of the category's default unit): equal;
 * - by a factor: at most 4 ulps of the result apart. Value rounds at each
 *   step (into the default unit, out of it), the resolved conversion rounds
 *   the composite factor once and the product once; each is within two
 *   roundings of the exact result, so they are less than four roundings
 *   apart. Over every pair of the catalogue's units and amounts from 1e-9
 *   to 1e12, 85% of the results are equal and none is more than 2 ulps
 *   apart;
 * - by a factor and an offset (the temperatures): at most 4 ulps apart of
 *   the largest of the amount, the result and the amount in kelvins (at
 *   most 3 seen), for the same reason: Value's path goes through kelvins,
 *   and a result near zero has no more exact digits than they have. The
 *   offsets are worked out from the decimal constants in long double, so
 *   0 °C is 32 °F exactly here, where Value gives 31.999999999999943 °F
 *   (where long double has no more digits than double, they are within
 *   the same bound but not exact);
 * - for an amount that leaves the range of doubles on Value's way through
 *   the default unit (1e308 km in miles), Value gives an infinity or zero
 *   where the composite factor may give the finite result.
 *
 * convert(double) is inline: an application compiled to fuse a
 * multiplication and an addition (FMA, with -march=haswell and later) may
 * round an offset conversion once where the library rounds twice, within
 * the same bounds.
 *
 * A currency conversion takes the rates in use when it is made, both from
 * the same table (resolving brings the table up to date as a conversion of
 * a Value does, and may download: see UnitCategory): a rate update later
 * does not change it. Resolve again for new rates. A currency without a
 * rate yet converts every amount to NaN, as Value does.
 *
 * Threads: a conversion never changes once made; every function may be
 * called from any thread at once, on the same conversion or on copies.
 * Copies are cheap: a few numbers and two unit handles.
 */
class TAVRIM_EXPORT Conversion
{
public:
    /// A null conversion: not valid, converts every amount to NaN.
    Conversion();
    /// From one unit into another of the same category; null unless both
    /// are valid units of one category.
    Conversion(const Unit &from, const Unit &to);
    /// \overload
    Conversion(UnitId from, UnitId to);
    /// The units that the names find, as Converter::units() lists them:
    /// the first category (in ascending id order) that knows both names
    /// decides. An empty to is the default unit of from's first category.
    /// Null when no category knows both.
    Conversion(const QString &from, const QString &to);
    /// A copy: the same numbers and units.
    Conversion(const Conversion &other);
    /// Takes other's conversion; other becomes a null conversion.
    Conversion(Conversion &&other) noexcept;
    ~Conversion();
    /// Makes this a copy of other.
    Conversion &operator=(const Conversion &other);
    /// Takes other's conversion, and gives it this one's.
    Conversion &operator=(Conversion &&other) noexcept;
    /// Swaps the two conversions; never fails.
    void swap(Conversion &other) noexcept;

    /// True when made from two valid units of one category.
    bool isValid() const;
    /// The unit converted from; null for a null conversion.
    Unit sourceUnit() const;
    /// The unit converted into; null for a null conversion.
    Unit targetUnit() const;

    /// The amount in the source unit, in the target unit.
    double convert(double amount) const
    {
        // Tested in this order: a factor is the common case. The test is
        // one comparison of a number that never changes, which a processor
        // predicts every time.
        if (m_operation == Multiply)
            return amount * m_factor;
        if (m_operation == MultiplyAdd)
            return amount * m_factor + m_offset;
        if (m_operation == Divide)
            return amount / m_factor;
        return convertByFormula(amount);
    }
    /// convert(amount).
    double operator()(double amount) const { return convert(amount); }

    /// Converts count amounts into results; the two may be the same buffer
    /// (converted in place) and must not overlap otherwise. The results of
    /// each amount are those of convert(amount) (an offset conversion
    /// compiled with FMA aside, see above).
    void convert(const double *amounts, double *results, qsizetype count) const;
    /// The amounts converted; an array that is not shared (such as one
    /// moved in) is converted in place, without an allocation.
    QVector<double> convert(QVector<double> amounts) const;

private:
    friend class ConversionPrivate;

    // What convert() does with an amount.
    enum Operation : unsigned char {
        Multiply,    ///< amount * m_factor
        MultiplyAdd, ///< amount * m_factor + m_offset
        Divide,      ///< amount / m_factor
        Formula,     ///< the units' formulas, through the default unit
    };

    double convertByFormula(double amount) const;

    // A null conversion multiplies by NaN.
    double m_factor = std::numeric_limits<double>::quiet_NaN();
    double m_offset = 0;
    Operation m_operation = Multiply;
    Unit m_source;
    Unit m_target;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::Conversion)

#endif
