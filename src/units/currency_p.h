#ifndef TAVRIM_CURRENCY_P_H
#define TAVRIM_CURRENCY_P_H

#include "core/unitcategory_p.h"
#include "units/currencyfeed_p.h"

#include <atomic>
#include <chrono>

class QIODevice;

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

    /// Whether the last update run met no error; false until one has run.
    std::atomic<bool> initialized{false};
    /// Odd while an update run writes the multipliers; a conversion that
    /// overlaps a write is made again, so that it reads a single table.
    std::atomic<unsigned> tableGeneration{0};

private:
    /// One update run: optionally downloads the feed into the cache file,
    /// then reads the cache file into the multipliers.
    void updateConversionTable(const QString &cachePath, bool allowDownload);
    /// Downloads the feed and commits it to the cache file; false when the
    /// run must end with an error and leave the cache unread.
    bool fetch(const QString &cachePath, const RateFeed::Settings &settings);
    /// Applies every usable rate of a feed; false when it is not well-formed.
    bool applyRates(QIODevice *feed);
    /// The currency that a feed entry's code names, or a null unit.
    Unit rateTarget(QStringView code) const;
};

} // namespace Tavrim

#endif
