#ifndef TAVRIM_CURRENCY_P_H
#define TAVRIM_CURRENCY_P_H

#include "../unitcategory_p.h"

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
    /// The age beyond which a conversion refreshes the rate table.
    static constexpr std::chrono::seconds maxRateAge{86400};

    CurrencyCategoryPrivate(CategoryId id, const QString &name, const QString &description);

    /// Brings the rate table up to date, then converts like any category.
    Value convert(const Value &value, const Unit &toUnit) override;
    bool hasOnlineConversionTable() const override;
    /// Refreshes the rate table when it is older than maxAge or not read yet.
    void syncConversionTable(std::chrono::seconds maxAge) override;

    /// Whether the rate table has been read since the category was built;
    /// false until then, and after an update that failed.
    bool initialized = false;
};

} // namespace Tavrim

#endif
