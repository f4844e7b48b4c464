#ifndef TAVRIM_CURRENCY_P_H
#define TAVRIM_CURRENCY_P_H

#include "core/conversion_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "ratetable/ratetable_p.h"

#include <chrono>

namespace Tavrim
{

/**
 * A currency whose rate is fixed by law as so many units per euro (the
 * euro-area currencies before the euro). It converts by dividing by that
 * rate and multiplying by it, never by a rounded inverse, and between two
 * such currencies through the euro: the law's own arithmetic. The rate is
 * kept here, as the law gives it; the multiplier (euros per unit) is its
 * inverse, for what reads factors, and no feed ever changes either.
 */
class FixedRateCurrencyPrivate : public UnitPrivate
{
public:
    FixedRateCurrencyPrivate(UnitId id, double perEuro, const QString &symbol,
                             const QString &description, const QString &matchString,
                             const TranslatableText &symbolString, const TranslatableText &realString,
                             const TranslatableText &integerString)
        : UnitPrivate(CurrencyCategory, id, 1 / perEuro, symbol, description, matchString,
                      symbolString, realString, integerString)
        , perEuro(perEuro)
    {
    }

    double toDefault(double value) const override { return value / perEuro; }
    double fromDefault(double value) const override { return value * perEuro; }
    /// A resolved conversion divides by the legal rate too, in one operation.
    LinearMap linearMap() const override { return LinearMap::dividedBy(perEuro); }

    /// Units of this currency per euro, as the law fixed it.
    const double perEuro;
};

/**
 * The currency category: every factor is the value of one unit in euros.
 * The euro-area currencies before the euro have rates fixed by law
 * (FixedRateCurrencyPrivate); the others start without a rate (NaN), so
 * converting them gives an invalid value until the online rate table has
 * given them one.
 */
class CurrencyCategoryPrivate : public UnitCategoryPrivate
{
public:
    CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description)
        : UnitCategoryPrivate(id, name, description)
        , rates(*this)
    {
    }

    /// Brings the rate table up to date, then converts like any category.
    Value convert(const Value &value, const Unit &toUnit) override
    {
        return rates.convert(value, toUnit);
    }
    /// Brings the rate table up to date, then takes both rates from it.
    Conversion resolve(UnitPrivate *from, UnitPrivate *to) override
    {
        return rates.consistently(from, to,
                                  [from, to] { return ConversionPrivate::compose(from, to); });
    }
    bool hasOnlineConversionTable() const override { return true; }
    /// Refreshes the rate table when it is older than maxAge or not read yet.
    TableSync syncConversionTable(std::chrono::seconds maxAge) override { return rates.sync(maxAge); }

    RateTable rates;
};

} // namespace Tavrim

#endif
