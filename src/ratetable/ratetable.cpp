#include "ratetable/ratetable_p.h"

#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "core/value_p.h"
#include "ratetable/download_p.h"
#include "ratetable/ratefeed_p.h"
#include "support/logging_p.h"
#include "units/currency_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <thread>

#include <time.h>

namespace Tavrim
{

namespace
{

// True while this thread runs an update. The download waits in a local
// event loop, which delivers this thread's timers, queued calls and socket
// events; a conversion or refresh started from one of them must neither
// wait for the run this thread is making nor download a second time, so it
// goes on with the rates as they are.
thread_local bool updateRunning = false;

struct UpdateRunning {
    UpdateRunning() { updateRunning = true; }
    ~UpdateRunning() { updateRunning = false; }
};

// Milliseconds on a monotonic clock that the kernel keeps in memory shared
// with the process: reading it is no system call, which is what lets a
// conversion with a fresh table make none. It moves in steps of a few
// milliseconds, plenty for holding a look for a second.
qint64 monotonicMs()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Marks the writing of a table: the generation is odd from before the first
// multiplier is written until after the last.
struct TableWrite {
    explicit TableWrite(std::atomic<unsigned> &generation)
        : generation(generation)
    {
        generation.fetch_add(1, std::memory_order_relaxed);
    }
    ~TableWrite() { generation.fetch_add(1, std::memory_order_release); }
    std::atomic<unsigned> &generation;
};

void logParseError()
{
    qCCritical(logging) << "currency conversion fetch could not parse obtained XML, update aborted";
}

} // namespace

RateTable::RateTable(UnitCategoryPrivate &currencies)
    : m_currencies(currencies)
{
}

bool RateTable::hasRate(const UnitPrivate *unit)
{
    return unit && std::isfinite(unit->unitMultiplier());
}

Value RateTable::convert(const Value &value, const Unit &toUnit)
{
    return consistently(ValuePrivate::unitData(value), UnitPrivate::get(toUnit), [&] {
        return m_currencies.UnitCategoryPrivate::convert(value, toUnit);
    });
}

void RateTable::refreshWhenDue(const UnitPrivate *from, const UnitPrivate *to)
{
    // The common path: a look at the cache file found the table fresh less
    // than a second ago. Inside this thread's own run the rates are taken
    // as they are.
    const bool fresh = initialized.load(std::memory_order_acquire)
        && monotonicMs() < m_freshUntil.load(std::memory_order_relaxed);
    if (!fresh && !updateRunning)
        refresh(maxAge, Trigger::Conversion, from, to);
}

void RateTable::sync(std::chrono::seconds maxAge)
{
    if (!updateRunning)
        refresh(maxAge, Trigger::Explicit, nullptr, nullptr);
}

QDate RateTable::feedDate() const
{
    const qint64 day = m_feedDay.load();
    return day ? QDate::fromJulianDay(day) : QDate();
}

std::chrono::seconds RateTable::backOffLeft() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 left = m_backOffUntilMs - monotonicMs();
    return std::chrono::seconds(m_failedDownloads > 0 && left > 0 ? (left + 999) / 1000 : 0);
}

void RateTable::forget()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    initialized = false;
    m_freshUntil = 0;
    m_feedDay = 0;
    m_failedDownloads = 0;
    m_backOffUntilMs = 0;
    m_holdsRates = false;
    m_failedRead = {};
}

void RateTable::refresh(std::chrono::seconds maxAge, Trigger trigger, const UnitPrivate *from,
                        const UnitPrivate *to)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_running) {
        // Another thread's run: a conversion that has its rates goes on
        // with them; any other takes the outcome of that run.
        if (trigger == Trigger::Conversion && hasRate(from) && hasRate(to))
            return;
        const quint64 runs = m_runs;
        m_runEnded.wait(lock, [&] { return m_runs != runs; });
        if (trigger == Trigger::Conversion)
            return;
    }

    // A copy: code run from the download's event loop may ask for the path,
    // and a changed location replaces this thread's cached one.
    const RateFeed::CacheFile cache = RateFeed::cacheFile();
    const RateFeed::CacheStatus file = RateFeed::cacheStatus(cache);
    const Action action = decide(maxAge, trigger, file);
    if (action == Action::None) {
        if (trigger == Trigger::Conversion && initialized.load())
            m_freshUntil = monotonicMs() + freshLookHolds.count();
        return;
    }

    m_running = true;
    lock.unlock();
    run(action, cache);
    lock.lock();
    m_running = false;
    ++m_runs;
    m_runEnded.notify_all();
}

RateTable::Action RateTable::decide(std::chrono::seconds maxAge, Trigger trigger,
                                    const RateFeed::CacheStatus &file) const
{
    // Whole seconds from the file's modification time to now, counted as
    // QDateTime::secsTo counts them. A file exactly maxAge old is fresh.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool regular = file.kind == RateFeed::CacheStatus::Regular;
    bool stale = !regular || (now - file.modifiedMs) / 1000 > maxAge.count();
    // A file from the future says more about a clock than about the rates:
    // an explicit refresh does not let it freeze them.
    if (trigger == Trigger::Explicit && regular && file.modifiedMs > now)
        stale = true;

    if (stale) {
        const bool backingOff = m_failedDownloads > 0 && monotonicMs() < m_backOffUntilMs;
        return trigger == Trigger::Conversion && backingOff ? Action::None : Action::Download;
    }
    if (initialized.load())
        return Action::None;
    // A file that failed to read fails again until it changes.
    if (m_failedRead.kind != RateFeed::CacheStatus::Missing && m_failedRead.sameFile(file))
        return Action::None;
    return Action::Read;
}

void RateTable::run(Action action, const RateFeed::CacheFile &cache)
{
    qCDebug(logging) << "currency conversion table sync started";
    const UpdateRunning running;

    if (action == Action::Download) {
        const RateFeed::Settings &settings = RateFeed::settings();
        if (qEnvironmentVariableIsSet("QUOR5ZELMAR_NO_DOWNLOAD") || !settings.networkAvailable()) {
            qCInfo(logging)
                << "currency conversion table update has no network connection, abort update";
        } else {
            initialized = fetch(cache);
            return;
        }
    }
    initialized = applyCache(cache);
}

bool RateTable::fetch(const RateFeed::CacheFile &cache)
{
    const RateFeed::Download download = RateFeed::download(RateFeed::settings());
    if (download.error != RateFeed::noError) {
        qCCritical(logging) << "currency conversion table network error"
                            << download.errorName.constData();
        downloadFailed();
        fallBackOnCache(cache);
        return false;
    }
    // An error page, a portal's login page, a truncated transfer or a feed
    // without a single rate this table can take must not replace the last
    // good feed. Redirects are not followed, and a redirect's own body is not
    // the feed, however much it looks like one.
    const bool redirected = download.httpStatus >= 300;
    if (redirected || !RateFeed::isRateFeed(download.body, [this](QStringView code) {
            return rateTarget(code) != nullptr;
        })) {
        logParseError();
        downloadFailed();
        fallBackOnCache(cache);
        return false;
    }

    QString why;
    if (RateFeed::replaceCache(cache, download.body, &why)) {
        qCInfo(logging) << "currency conversion table data obtained via network";
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_failedDownloads = 0;
        m_failedRead = {};
    } else {
        // Good rates that cannot be kept are still good: taken from memory,
        // and the back-off keeps every conversion from downloading again.
        qCWarning(logging) << "currency conversion table not saved, the downloaded rates are used:"
                           << cache.path << why;
        downloadFailed();
    }
    applyFeed(download.body);
    return true;
}

bool RateTable::applyCache(const RateFeed::CacheFile &cache)
{
    QFile file;
    RateFeed::CacheStatus status;
    if (!RateFeed::openCache(cache, &file, &status)) {
        if (status.kind == RateFeed::CacheStatus::NotRegular)
            qCWarning(logging) << "currency conversion table cache is not a regular file, not read:"
                               << cache.path;
        return true; // no cache to read is no error
    }
    // Read whole, at most one byte beyond the limit: a file that grows while
    // it is read is cut there and refused.
    const QByteArray content =
        status.size > RateFeed::maxBytes ? QByteArray() : RateFeed::readBounded(&file);
    bool wellFormed = false;
    if (status.size > RateFeed::maxBytes || content.size() > RateFeed::maxBytes) {
        qCCritical(logging) << "currency conversion table cache file is larger than 1 MiB, not read:"
                            << cache.path;
    } else {
        QBuffer buffer;
        buffer.setData(content);
        buffer.open(QIODevice::ReadOnly);
        const TableWrite writing(m_generation);
        wellFormed = applyRates(&buffer);
    }
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_failedRead = wellFormed ? RateFeed::CacheStatus() : status;
    return wellFormed;
}

void RateTable::applyFeed(const QByteArray &feed)
{
    QBuffer buffer;
    buffer.setData(feed);
    buffer.open(QIODevice::ReadOnly);
    const TableWrite writing(m_generation);
    applyRates(&buffer);
}

void RateTable::fallBackOnCache(const RateFeed::CacheFile &cache)
{
    if (m_holdsRates)
        return;
    QFile file;
    RateFeed::CacheStatus status;
    if (!RateFeed::openCache(cache, &file, &status) || status.size > RateFeed::maxBytes)
        return;
    const QByteArray content = RateFeed::readBounded(&file);
    if (!RateFeed::isRateFeed(content,
                              [this](QStringView code) { return rateTarget(code) != nullptr; }))
        return;
    applyFeed(content);
    const QDate date = feedDate().isValid()
        ? feedDate()
        : QDateTime::fromMSecsSinceEpoch(status.modifiedMs).date();
    qCWarning(logging) << "currency conversion table update failed, the cached rates of"
                       << date.toString(Qt::ISODate) << "are in use";
}

bool RateTable::applyRates(QIODevice *feed)
{
    // Rates are applied while reading, so those before a parse error stay.
    bool applied = false;
    QDate date;
    const bool wellFormed = RateFeed::readRates(
        feed,
        [&](QStringView code, double rate) {
            UnitPrivate *currency = rateTarget(code);
            if (!currency || !RateFeed::isUsableRate(rate))
                return;
            currency->setUnitMultiplier(1 / rate);
            applied = true;
            qCDebug(logging) << "currency updated:" << currency->description << rate;
        },
        [&](const QDate &feedDay) { date = feedDay; });
    if (applied || wellFormed)
        m_feedDay = date.isValid() ? date.toJulianDay() : 0;
    if (applied)
        m_holdsRates = true;
    if (!wellFormed)
        logParseError();
    return wellFormed;
}

UnitPrivate *RateTable::rateTarget(QStringView code) const
{
    // The code itself, never a name, synonym or sign that finds a currency
    // too, and never the euro, on which every other factor rests.
    UnitPrivate *currency = m_currencies.unit(QStringView(code));
    if (!currency || currency->id == Eur || currency->symbol != code)
        return nullptr;
    return currency;
}

void RateTable::downloadFailed()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 backOff = std::min<qint64>(qint64(firstBackOff.count()) << std::min(m_failedDownloads, 6),
                                            longestBackOff.count());
    m_backOffUntilMs = monotonicMs() + backOff * 1000;
    ++m_failedDownloads;
}

namespace
{

RateTable &rateTable()
{
    const UnitCategory category = Converter().category(CurrencyCategory);
    return static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(category))->rates;
}

} // namespace

QDateTime Currency::lastConversionTableUpdate()
{
    const RateFeed::CacheFile &cache = RateFeed::cacheFile();
    const RateFeed::CacheStatus status = RateFeed::cacheStatus(cache);
    if (status.kind == RateFeed::CacheStatus::Regular)
        return QDateTime::fromMSecsSinceEpoch(status.modifiedMs);
    qCDebug(logging) << "No cache file available:" << cache.path;
    return QDateTime();
}

QDate Currency::conversionTableDate()
{
    return rateTable().feedDate();
}

} // namespace Tavrim
