#ifndef TAVRIM_UNIT_H
#define TAVRIM_UNIT_H

#include <Tavrim/identifiers.h>
#include <Tavrim/tavrim_export.h>

#include <QChar>
#include <QString>
#include <QStringList>

namespace Tavrim
{

class UnitCategory;
class UnitPrivate;

/**
 * One unit of measurement of one category, such as the kilometer.
 *
 * Units live in the process-wide registry and are obtained from a Converter
 * or a UnitCategory. Copies share their data explicitly: a copy sees every
 * change made to the unit.
 *
 * Threads: every const function may be called from any thread at once, on
 * the same unit or on copies. A unit of the registry stays valid for the
 * life of the process; copying one costs no reference count. A currency's
 * factor may change while it is used (a rate update in another thread):
 * each call sees the old or the new factor whole.
 */
class TAVRIM_EXPORT Unit
{
public:
    /// A null unit.
    Unit();
    /// Another handle on other's data.
    Unit(const Unit &other);
    /// Takes other's data; other becomes a null unit.
    Unit(Unit &&other) noexcept
        : d(other.d)
    {
        other.d = nullptr;
    }
    /// Releases the handle; a unit of the registry stays.
    virtual ~Unit();
    /// Makes this a handle on other's data.
    Unit &operator=(const Unit &other);
    /// Takes other's data, and gives it this one's.
    Unit &operator=(Unit &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /// Swaps the data of the two handles; never fails.
    void swap(Unit &other) noexcept { qSwap(d, other.d); }

    /// True for a unit without data, such as a failed lookup's.
    bool isNull() const;
    /// True for a unit with data and a non-empty symbol.
    bool isValid() const;

    /// The unit's id; InvalidUnit for a null unit.
    UnitId id() const;
    /// The id of the unit's category; InvalidCategory for a null unit.
    CategoryId categoryId() const;
    /// The category that registered the unit; null for a null unit.
    UnitCategory category() const;

    /// The unit's name for lists, translated when the registry was built.
    QString description() const;
    /// The unit's symbol ("km"), as toSymbolString() prints it.
    QString symbol() const;
    /// Every name that finds this unit in its category, sorted ("km",
    /// "kilometer", "kilometers", ...), translated when the registry was
    /// built; empty for a null unit.
    QStringList synonyms() const;

    /// Maps an amount in this unit onto its category's reference scale.
    double toDefault(double value) const;
    /// Maps an amount on the category's reference scale into this unit.
    double fromDefault(double value) const;

    /// The amount in words ("3 kilometers"), in the current language.
    /// The number is formatted as QString::arg(double) does, with the field
    /// width bounded to 4096 characters and the precision to 2^20 digits
    /// (here and in every toString and toSymbolString), and with the
    /// decimal point of the language the message is written in. An amount
    /// that prints as a whole number within 32 bits ("1" for 0.99999999 at
    /// the default precision) uses the singular or plural form that this
    /// number's absolute value takes, written without width or fill; an
    /// amount that prints with a fraction or an exponent the real form,
    /// except where the plural rule of the language the message is shown
    /// in (CLDR's) puts the number as printed in the category "one": then
    /// the singular form ("1,5 kilomètre" in French, "2,5 kilomètres").
    QString toString(double value, int fieldWidth = 0, char format = 'g', int precision = -1,
                     const QChar &fillChar = QLatin1Char(' ')) const;
    /// The amount with the unit's symbol ("3 km").
    QString toSymbolString(double value, int fieldWidth = 0, char format = 'g', int precision = -1,
                           const QChar &fillChar = QLatin1Char(' ')) const;

    /// Equal when both are null, or both have the same id and symbol.
    bool operator==(const Unit &other) const;
    /// The opposite of operator==().
    bool operator!=(const Unit &other) const;

private:
    // Units are made only by the category builders (UnitPrivate::handle()).
    friend class UnitPrivate;
    TAVRIM_NO_EXPORT explicit Unit(UnitPrivate *d);

    // Shared and counted like a QExplicitlySharedDataPointer, except that
    // the registry's units are permanent and not counted at all.
    UnitPrivate *d = nullptr;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::Unit)

#endif
