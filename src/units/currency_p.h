#ifndef TAVRIM_CURRENCY_P_H
#define TAVRIM_CURRENCY_P_H

#include "core/conversion_p.h"
#include "core/unitcategory_p.h"
#include "ratetable/ratetable_p.h"

#include <chrono>

namespace Tavrim
{

/**
 * The currency category: every factor is the value of one unit in euros.
 * The legacy euro-area currencies and the kuna have fixed factors; the
 * others start without a rate (NaN), so converting them gives an invalid
 * value until the online rate table has given them one.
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
    void syncConversionTable(std::chrono::seconds maxAge) override { rates.sync(maxAge); }

    RateTable rates;
};

} // namespace Tavrim

#endif
