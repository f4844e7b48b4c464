#include "core/unit_p.h"

#include "core/unitcategory_p.h"

#include <Tavrim/unitcategory.h>

#include <typeinfo>

namespace Tavrim
{

UnitPrivate::UnitPrivate(CategoryId categoryId, UnitId id, double multiplier,
                         const QString &symbol, const QString &description,
                         const QString &matchString, const TranslatableText &symbolString,
                         const TranslatableText &realString,
                         const TranslatableText &integerString)
    : categoryId(categoryId)
    , id(id)
    , multiplier(multiplier)
    , symbol(symbol)
    , description(description)
    , matchString(matchString)
    , symbolString(symbolString)
    , realString(realString)
    , integerString(integerString)
{
}

UnitPrivate::~UnitPrivate() = default;

double UnitPrivate::toDefault(double value) const
{
    return value * unitMultiplier();
}

double UnitPrivate::fromDefault(double value) const
{
    // Undoes toDefault(): with a multiplier of 1000, 2 becomes 2000 on the scale, and 2000 becomes
    // 2 again.
    return value / unitMultiplier();
}

LinearMap UnitPrivate::linearMap() const
{
    return typeid(*this) == typeid(UnitPrivate) ? LinearMap::times(unitMultiplier())
                                                : LinearMap::none();
}

Unit::Unit() = default;

Unit::Unit(UnitPrivate *d)
    : d(d)
{
    retainShare(d);
}

Unit::Unit(const Unit &other)
    : d(other.d)
{
    retainShare(d);
}

Unit::~Unit()
{
    releaseShare(d);
}

Unit &Unit::operator=(const Unit &other)
{
    assignShare(d, other.d);
    return *this;
}

bool Unit::isNull() const
{
    return !d;
}

bool Unit::isValid() const
{
    // Data with an empty symbol is neither null nor valid.
    return d && !d->symbol.isEmpty();
}

UnitId Unit::id() const
{
    return d ? d->id : InvalidUnit;
}

CategoryId Unit::categoryId() const
{
    return d ? d->categoryId : InvalidCategory;
}

UnitCategory Unit::category() const
{
    // The back pointer is set by UnitCategoryPrivate::addUnit(). Until then this gives a null
    // category, although categoryId() already answers.
    return d ? UnitCategoryPrivate::handle(d->category) : UnitCategory();
}

QString Unit::description() const
{
    return d ? d->description : QString();
}

QString Unit::symbol() const
{
    return d ? d->symbol : QString();
}

QStringList Unit::synonyms() const
{
    QStringList names;
    if (!d || !d->category)
        return names;
    const UnitCategory category = UnitCategoryPrivate::handle(d->category);
    for (const QString &name : category.allUnits()) {
        if (category.unit(name) == *this)
            names.append(name);
    }
    return names;
}

double Unit::toDefault(double value) const
{
    // A null unit's 0.0 looks like a real zero, so callers that must tell them apart test isNull()
    // first.
    return d ? d->toDefault(value) : 0.0;
}

double Unit::fromDefault(double value) const
{
    return d ? d->fromDefault(value) : 0.0;
}

QString Unit::toString(double value, int fieldWidth, char format, int precision,
                       const QChar &fillChar) const
{
    if (!d)
        return QString();
    // The form follows the number as it prints: "1" after rounding to the
    // precision reads as one, whatever digits the double had beyond it.
    const FormattedNumber number =
        wholeOrFormatted(value, fieldWidth, format, precision, fillChar);
    if (number.isWhole)
        return d->integerString.toStringWithInteger(number.whole);
    return d->realString.toStringWithFraction(number, d->integerString);
}

QString Unit::toSymbolString(double value, int fieldWidth, char format, int precision,
                             const QChar &fillChar) const
{
    if (!d)
        return QString();
    // A whole amount's digits go straight into the message, as the
    // integer form's do (bench/compare, toSymbolString of an integer).
    if (printsAsInt(value, fieldWidth, format, precision))
        return d->symbolString.toStringWithIntegerAndText(int(value), d->symbol);
    return d->symbolString.toStringWithNumberAndText(
        formatNumber(value, fieldWidth, format, precision, fillChar), d->symbol);
}

bool Unit::operator==(const Unit &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    // Handles on different data are equal when id and symbol agree; multiplier and category are
    // not compared.
    return d->id == other.d->id && d->symbol == other.d->symbol;
}

bool Unit::operator!=(const Unit &other) const
{
    return !(*this == other);
}

} // namespace Tavrim
