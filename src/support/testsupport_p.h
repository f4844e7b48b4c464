#ifndef TAVRIM_TESTSUPPORT_P_H
#define TAVRIM_TESTSUPPORT_P_H

// What the test suites read of the library's state that no caller needs.
// Only tests include this header, and it is all inline, so nothing of it is
// in the library; the classes it reads name it a friend.

#include "ratetable/cachefile_p.h"
#include "ratetable/ratetable_p.h"
#include "translation/translatabletext_p.h"

#include <chrono>
#include <mutex>

namespace Tavrim
{

class TestSupport
{
public:
    /// How long conversions still hold back from downloading, in whole
    /// seconds rounded up; 0 for not.
    static std::chrono::seconds backOffLeft(const RateTable &table)
    {
        const RateFeed::CacheFile cache = RateFeed::cacheFile();
        const std::lock_guard<std::mutex> lock(table.m_mutex);
        const qint64 left = table.backOffLeftMs(cache);
        return std::chrono::seconds(left > 0 ? (left + 999) / 1000 : 0);
    }

    /// Forgets what this process knows of the table and the cache file, as
    /// in a process that starts now; the multipliers stay as they are.
    static void forget(RateTable &table)
    {
        const std::lock_guard<std::mutex> lock(table.m_mutex);
        table.initialized = false;
        table.m_freshUntil = 0;
        table.m_quietUntil = 0;
        table.m_feedDay = 0;
        table.m_failedDownloads = 0;
        table.m_backOffUntilMs = 0;
        table.m_holdsRates = false;
        table.m_failedRead = {};
        table.m_unreadable = {};
    }

    /// The source texts of a message, as the catalogue template lists them.
    static QByteArray sourceText(const TranslatableText &text) { return text.m_text; }
    static QByteArray sourcePlural(const TranslatableText &text) { return text.m_plural; }
};

} // namespace Tavrim

#endif
