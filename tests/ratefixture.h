#ifndef TAVRIM_TESTS_RATEFIXTURE_H
#define TAVRIM_TESTS_RATEFIXTURE_H

// What the rate suites share: the library downloading from the local feed
// server into a scratch data location, and the currency factors of the
// catalogue, which every case starts from.

#include "core/unit_p.h"
#include "units/currency_p.h"
#include "ratetable/cachefile_p.h"
#include "ratetable/download_p.h"
#include "support/testsupport_p.h"

#include <Tavrim/converter.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>

/// Downloads go to url, are allowed and take at most timeout; the cache
/// lives below dataHome, never in the user's own data.
inline void useLocalFeed(const QTemporaryDir &dataHome, const QUrl &url,
                         std::chrono::milliseconds timeout)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qunsetenv("QUOR5ZELMAR_NO_DOWNLOAD");
    // No proxy of the machine's: the suites set their own.
    for (const char *variable : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                                 "no_proxy", "NO_PROXY"})
        qunsetenv(variable);
    Tavrim::RateFeed::Settings &settings = Tavrim::RateFeed::settings();
    settings.url = url;
    settings.timeout = timeout;
    settings.networkAvailable = [] { return true; };
    // Test programs are not beside the module, as the library is.
    settings.networkModule = TAVRIM_BUILD_NETWORK_MODULE;
}

/// The registry's currency category and its factors before any rate is read.
struct CatalogueRates {
    Tavrim::CurrencyCategoryPrivate *currencies = nullptr;
    QHash<Tavrim::UnitId, double> factors;

    static CatalogueRates record()
    {
        const Tavrim::UnitCategory category = Tavrim::Converter().category(Tavrim::CurrencyCategory);
        CatalogueRates rates;
        rates.currencies = static_cast<Tavrim::CurrencyCategoryPrivate *>(
            Tavrim::UnitPrivate::get(category.defaultUnit())->category);
        for (const Tavrim::Unit &unit : category.units())
            rates.factors.insert(unit.id(), unit.toDefault(1));
        return rates;
    }

    /// Every factor as recorded, and the table as in a process that starts
    /// now with no other process's pause on disk: not read yet, no back-off.
    void restore() const
    {
        for (auto it = factors.cbegin(); it != factors.cend(); ++it)
            Tavrim::UnitPrivate::get(Tavrim::Converter().unit(it.key()))->setUnitMultiplier(it.value());
        Tavrim::RateFeed::clearBackOff(Tavrim::RateFeed::cacheFile());
        Tavrim::TestSupport::forget(currencies->rates);
    }
};

#endif
