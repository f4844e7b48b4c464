#ifndef TAVRIM_RATETABLE_P_H
#define TAVRIM_RATETABLE_P_H

#include "ratetable/cachefile_p.h"

#include <Tavrim/unitcategory.h>
#include <Tavrim/value.h>

#include <QDate>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QIODevice;

namespace Tavrim
{

class UnitCategoryPrivate;
class UnitPrivate;

/**
 * The currency rate table: the multipliers of the floating currencies, taken
 * from the daily euro reference-rate feed (ratefeed_p.h) through a cache
 * file that every process of the application shares (cachefile_p.h). The
 * cache file's modification time is the time of the last good download.
 *
 * Three steps, at most one run of them at a time in the process:
 *   stale?  the cache file is missing, not a regular file, cannot be read,
 *           is older than the maximum age or is dated in the future;
 *   fetch   download the feed (download_p.h), take it only if it is a feed
 *           with a usable rate, and commit it to the cache file;
 *   apply   read a feed (the cache file, or a download held in memory) to
 *           its end, then set the multipliers of the usable rates of
 *           floating currencies (never a rate fixed by law); a feed that
 *           does not read to its end sets none.
 *
 * What a refresh does:
 *
 *   | cache file | initialized | conversion                    | explicit refresh |
 *   |------------|-------------|-------------------------------|------------------|
 *   | stale      | either      | fetch and apply; while the    | fetch and apply  |
 *   |            |             | back-off lasts (in this or    |                  |
 *   |            |             | any other process) apply the  |                  |
 *   |            |             | stale file if no rates are    |                  |
 *   |            |             | held, else nothing            |                  |
 *   | fresh      | false       | apply the cache file; nothing | the same; fetch  |
 *   |            |             | if it failed to read before   | and apply if it  |
 *   |            |             | and keeps its size and time   | failed before    |
 *   | fresh      | true        | nothing, and the file is not  | nothing          |
 *   |            |             | looked at for a second        |                  |
 *
 * With the download switched off (QUOR5ZELMAR_NO_DOWNLOAD) or no network, a
 * stale cache is applied as it is, and nothing is logged above debug level. While another thread runs, a conversion
 * whose two currencies have a rate goes on with the rates as they are; any
 * other waits for that run (one transfer bound and a reading) and takes its
 * outcome without running again; an explicit refresh waits and decides anew.
 *
 * State:
 *   initialized    the last run met no error; false until one has run
 *   generation     odd while a run writes multipliers (see convert())
 *   running        a run is under way; runs counts the runs ended
 *   back-off       after a failed download conversions do not download for
 *                  one minute, doubling up to an hour while downloads keep
 *                  failing, or for as long as the server's Retry-After asks
 *                  (at most a day); a committed download ends it. Kept in
 *                  memory and in a file beside the cache (BackOff), so that
 *                  the next process respects it too
 *   held rates     whether this process holds rates read from a feed
 *   failed reading the cache file that last failed to read, by identity,
 *                  size and time
 *
 * Failures, and what each leaves (an explicit refresh returns why):
 *
 *   | failure                          | rates                 | cache file | initialized |
 *   |----------------------------------|-----------------------|------------|-------------|
 *   | network error, timeout, a body   | kept; without held    | unchanged  | false; the  |
 *   | above 1 MiB, a refused body      | rates the stale cache |            | back-off    |
 *   | (error status, redirect, not a   | is applied if it is a |            | starts      |
 *   | feed with a usable rate)         | feed (warning)        |            |             |
 *   | the download cannot be saved     | the download, applied | unchanged  | true; the   |
 *   | (no location, not our file, a    | from memory (warning) |            | back-off    |
 *   | failed write or rename)          |                       |            | starts      |
 *   | the cache is not a regular file  | kept (warning)        | never      | true        |
 *   |                                  |                       | opened     |             |
 *   | the cache cannot be read (another| kept (warning)        | replaced   | as the      |
 *   | user's file): counts as missing  |                       | by the     | download    |
 *   |                                  |                       | download   |             |
 *   | the cache is malformed, cut      | kept: refused whole   | stays      | false; not  |
 *   | short, nested too deeply or      |                       |            | read again  |
 *   | above 1 MiB                      |                       |            | unchanged   |
 */
class RateTable
{
public:
    /// The age beyond which a conversion refreshes the table.
    static constexpr std::chrono::seconds maxAge{86400};
    /// The back-off after the first failed download, and its longest.
    static constexpr std::chrono::seconds firstBackOff{60};
    static constexpr std::chrono::seconds longestBackOff{3600};
    /// The longest pause a server's Retry-After is granted.
    static constexpr std::chrono::seconds longestRetryAfter{86400};
    /// How long a look at the cache file that found the table fresh holds.
    static constexpr std::chrono::milliseconds freshLookHolds{1000};

    explicit RateTable(UnitCategoryPrivate &currencies);
    RateTable(const RateTable &) = delete;
    RateTable &operator=(const RateTable &) = delete;

    /// Brings the table up to date when due, then converts with rates that
    /// all come from one table.
    Value convert(const Value &value, const Unit &toUnit);
    /// Brings the table up to date when due, as a conversion between from
    /// and to does, then gives what read() gives when run on rates that all
    /// come from one table.
    template <typename Read>
    auto consistently(const UnitPrivate *from, const UnitPrivate *to, Read read)
        -> decltype(read());
    /// An explicit refresh: the table when older than maxAge, a cache dated
    /// in the future, or not read yet; the back-off does not hold it back.
    TableSync sync(std::chrono::seconds maxAge);

    /// The date of the feed whose rates are in use, or an invalid date.
    QDate feedDate() const;

    std::atomic<bool> initialized{false};

private:
    // The tests read the back-off and start a process afresh
    // (support/testsupport_p.h).
    friend class TestSupport;

    enum class Trigger { Conversion, Explicit };
    enum class Action { None, Read, Download };

    /// What a conversion refreshes, before it reads rates.
    void refreshWhenDue(const UnitPrivate *from, const UnitPrivate *to);
    TableSync refresh(std::chrono::seconds maxAge, Trigger trigger, const UnitPrivate *from,
                      const UnitPrivate *to);
    Action decide(std::chrono::seconds maxAge, Trigger trigger, const RateFeed::CacheStatus &file,
                  const RateFeed::CacheFile &cache);
    /// One run: the action's steps. The run lock is not held.
    TableSync run(Action action, const RateFeed::CacheFile &cache);
    /// fetch: Updated, or why not.
    TableSync fetch(const RateFeed::CacheFile &cache);
    /// apply, from the cache file; false when it failed to read.
    bool applyCache(const RateFeed::CacheFile &cache);
    /// apply, from a feed known to be good, held in memory.
    void applyFeed(const QByteArray &feed);
    /// The stale cache file, after a failed run, when this process holds no
    /// rates yet and the file is a good feed.
    void fallBackOnCache(const RateFeed::CacheFile &cache);
    /// Reads a feed into the multipliers; false when it is not well-formed.
    bool applyRates(QIODevice *feed);
    /// The currency whose ISO code this is, other than the euro, or null.
    UnitPrivate *rateTarget(QStringView code) const;

    /// How long, in ms, conversions still hold back from downloading, by
    /// this process's failures or any other's (the file beside the cache);
    /// 0 or less for not. Under m_mutex.
    qint64 backOffLeftMs(const RateFeed::CacheFile &cache) const;
    /// Starts or lengthens the back-off, here and on disk; retryAfter is
    /// the server's, in seconds, or -1.
    void downloadFailed(const RateFeed::CacheFile &cache, qint64 retryAfter);
    static bool hasRate(const UnitPrivate *unit);

    UnitCategoryPrivate &m_currencies;
    std::atomic<unsigned> m_generation{0};
    // Until when (steady clock, ms) the last look found the table fresh, or
    // found a back-off in force, each held for a second: until then a
    // conversion does not look at the files.
    std::atomic<qint64> m_freshUntil{0};
    std::atomic<qint64> m_quietUntil{0}; // the same, for a back-off in force
    // The feed's date as a Julian day; 0 for none.
    std::atomic<qint64> m_feedDay{0};

    // Under m_mutex, or written by the one run under way, which begins and
    // ends under it.
    mutable std::mutex m_mutex;
    std::condition_variable m_runEnded;
    bool m_running = false;
    quint64 m_runs = 0;
    int m_failedDownloads = 0;
    qint64 m_backOffUntilMs = 0; // monotonic; the file beside the cache holds it for other processes
    bool m_holdsRates = false;
    RateFeed::CacheStatus m_failedRead; // kind Missing: none
    RateFeed::CacheStatus m_unreadable; // the cache file last found unreadable, warned of once
};

// Where the rate table meets the currency category that owns it; both are
// defined with the category (units/currency.cpp), so that the table needs
// nothing of the category's classes.

/// The rate table of the process's currency category.
RateTable &currencyRateTable();
/// Whether unit is a currency with a rate fixed by law, which no feed
/// changes.
bool isFixedRate(const UnitPrivate *unit);

template <typename Read>
auto RateTable::consistently(const UnitPrivate *from, const UnitPrivate *to, Read read)
    -> decltype(read())
{
    refreshWhenDue(from, to);
    // A conversion between two floating currencies reads two rates. One that
    // overlaps the writing of a table is made again, so that both rates come
    // from one table; writing takes as long as reading a feed.
    for (;;) {
        const unsigned before = m_generation.load(std::memory_order_acquire);
        if (before % 2 == 0) {
            // The factors are read with acquire and written with release
            // (unit_p.h): reading a factor of a table being written makes
            // the odd generation visible here, without a fence.
            auto result = read();
            if (m_generation.load(std::memory_order_relaxed) == before)
                return result;
        }
        std::this_thread::yield();
    }
}

} // namespace Tavrim

#endif
