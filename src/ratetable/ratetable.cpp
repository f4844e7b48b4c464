#include "ratetable/ratetable_p.h"

#include "core/unit_p.h"
#include "core/unitcategory_p.h"
#include "core/value_p.h"
#include "ratetable/download_p.h"
#include "ratetable/ratefeed_p.h"
#include "support/logging_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <time.h>

namespace Tavrim
{

namespace
{

// True while this thread runs an update. The download blocks in curl and
// delivers no events, but a message handler called for what a run logs may
// convert: a conversion or refresh started from it must neither wait for
// the run this thread is making nor download a second time, so it goes on
// with the rates as they are.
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

TableSync failed(TableSync::Status status, const QString &reason)
{
    TableSync result;
    result.status = status;
    result.reason = reason;
    return result;
}

TableSync succeeded(TableSync::Status status)
{
    TableSync result;
    result.status = status;
    return result;
}

TableSync::Status statusOf(RateFeed::Failure failure)
{
    using F = RateFeed::Failure;
    switch (failure) {
    case F::None: return TableSync::Updated;
    case F::HostNotFound: return TableSync::HostNotFound;
    case F::ConnectionFailed: return TableSync::ConnectionFailed;
    case F::ProxyFailed: return TableSync::ProxyFailed;
    case F::Certificate: return TableSync::CertificateNotTrusted;
    case F::Timeout: return TableSync::TimedOut;
    case F::TooLarge: return TableSync::ResponseTooLarge;
    case F::HttpStatus: return TableSync::HttpError;
    case F::BrokenResponse: return TableSync::BrokenResponse;
    case F::Other:
    case F::ModuleUnavailable: break;
    }
    return TableSync::NetworkUnavailable;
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
    const qint64 now = monotonicMs();
    const bool fresh = (initialized.load(std::memory_order_acquire)
                        && now < m_freshUntil.load(std::memory_order_relaxed))
        || now < m_quietUntil.load(std::memory_order_relaxed);
    if (!fresh && !updateRunning)
        refresh(maxAge, Trigger::Conversion, from, to);
}

TableSync RateTable::sync(std::chrono::seconds maxAge)
{
    if (updateRunning)
        return failed(TableSync::NetworkUnavailable, QStringLiteral("an update is under way in this thread"));
    return refresh(maxAge, Trigger::Explicit, nullptr, nullptr);
}

QDate RateTable::feedDate() const
{
    const qint64 day = m_feedDay.load();
    return day ? QDate::fromJulianDay(day) : QDate();
}

qint64 RateTable::backOffLeftMs(const RateFeed::CacheFile &cache) const
{
    const qint64 here = m_failedDownloads > 0 ? m_backOffUntilMs - monotonicMs() : 0;
    return std::max(here, RateFeed::readBackOff(cache).leftMs(QDateTime::currentMSecsSinceEpoch()));
}

TableSync RateTable::refresh(std::chrono::seconds maxAge, Trigger trigger,
                             const UnitPrivate *from, const UnitPrivate *to)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_running) {
        // Another thread's run: a conversion that has its rates goes on
        // with them; any other takes the outcome of that run.
        if (trigger == Trigger::Conversion && hasRate(from) && hasRate(to))
            return {};
        const quint64 runs = m_runs;
        m_runEnded.wait(lock, [&] { return m_runs != runs; });
        if (trigger == Trigger::Conversion)
            return {};
    }

    // Derived once for the run: the location may change meanwhile.
    const RateFeed::CacheFile cache = RateFeed::cacheFile();
    const RateFeed::CacheStatus file = RateFeed::cacheStatus(cache);
    const Action action = decide(maxAge, trigger, file, cache);
    if (action == Action::None) {
        if (trigger == Trigger::Conversion && initialized.load())
            m_freshUntil = monotonicMs() + freshLookHolds.count();
        return succeeded(TableSync::UpToDate);
    }

    m_running = true;
    lock.unlock();
    const TableSync result = run(action, cache);
    lock.lock();
    m_running = false;
    ++m_runs;
    m_runEnded.notify_all();
    return result;
}

RateTable::Action RateTable::decide(std::chrono::seconds maxAge, Trigger trigger,
                                    const RateFeed::CacheStatus &file,
                                    const RateFeed::CacheFile &cache)
{
    // Whole seconds from the file's modification time to now, counted as
    // QDateTime::secsTo counts them. A file exactly maxAge old is fresh. A
    // file from the future says more about a clock than about the rates: it
    // does not let them freeze. One that cannot be read counts as missing.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool regular = file.kind == RateFeed::CacheStatus::Regular;
    bool stale = !regular || (now - file.modifiedMs) / 1000 > maxAge.count() || file.modifiedMs > now;
    // About to be read: a file this user may not read (root's, after "sudo
    // tavrim --update") would leave the table without rates for a day.
    int error = 0;
    if (!stale && !initialized.load() && !RateFeed::canRead(cache, &error)) {
        if (!m_unreadable.sameFile(file))
            qCWarning(logging).noquote()
                << "currency conversion table cache cannot be read:"
                << QString::fromLocal8Bit(std::strerror(error)) + QLatin1String(":") << cache.path;
        m_unreadable = file;
        stale = true;
    }

    if (stale) {
        if (trigger == Trigger::Explicit)
            return Action::Download;
        // The pause of this process, or of any other that failed.
        const qint64 left = backOffLeftMs(cache);
        if (left <= 0)
            return Action::Download;
        const qint64 steadyNow = monotonicMs();
        // No look at the files for a second, or for what is left of it.
        m_quietUntil = steadyNow + std::min<qint64>(left, freshLookHolds.count());
        // A process that starts in the pause takes the stale rates at once.
        return initialized.load() || m_holdsRates || !regular
                || (m_failedRead.kind != RateFeed::CacheStatus::Missing && m_failedRead.sameFile(file))
            ? Action::None
            : Action::Read;
    }
    if (initialized.load())
        return Action::None;
    // A file that failed to read fails again until it changes; an explicit
    // refresh replaces it.
    if (m_failedRead.kind != RateFeed::CacheStatus::Missing && m_failedRead.sameFile(file))
        return trigger == Trigger::Explicit ? Action::Download : Action::None;
    return Action::Read;
}

TableSync RateTable::run(Action action, const RateFeed::CacheFile &cache)
{
    // Marked first: a message handler may convert for what is logged.
    const UpdateRunning running;
    qCDebug(logging) << "currency conversion table sync started";

    TableSync result = succeeded(TableSync::UpToDate);
    if (action == Action::Download) {
        const RateFeed::Settings &settings = RateFeed::settings();
        // Not a fault: said only to whoever asks, never as a warning.
        if (qEnvironmentVariableIsSet("QUOR5ZELMAR_NO_DOWNLOAD")) {
            qCDebug(logging) << "currency conversion table update switched off";
            result = failed(TableSync::DownloadsSwitchedOff, QStringLiteral("downloads are switched off"));
        } else if (!settings.networkAvailable()) {
            qCDebug(logging) << "currency conversion table update has no network connection, abort update";
            result = failed(TableSync::NoNetwork, QStringLiteral("no network connection"));
        } else {
            result = fetch(cache);
            initialized = result.status == TableSync::Updated;
            return result;
        }
    }
    initialized = applyCache(cache);
    if (action == Action::Read && !initialized)
        return failed(TableSync::NotAFeed, QStringLiteral("the cache is not a whole rate feed"));
    return result;
}

TableSync RateTable::fetch(const RateFeed::CacheFile &cache)
{
    const RateFeed::Download download = RateFeed::download(RateFeed::settings());
    if (download.failure != RateFeed::Failure::None) {
        qCCritical(logging) << "currency conversion table network error" << download.reason.constData();
        downloadFailed(cache, download.retryAfterSeconds);
        fallBackOnCache(cache);
        return failed(statusOf(download.failure), QString::fromUtf8(download.reason));
    }
    // An error page, a portal's login page, a truncated transfer or a feed
    // without a single rate this table can take must not replace the last
    // good feed. The module takes only a whole 200 response.
    if (!RateFeed::isRateFeed(download.body,
                              [this](QStringView code) { return rateTarget(code) != nullptr; })) {
        logParseError();
        downloadFailed(cache, -1);
        fallBackOnCache(cache);
        return failed(TableSync::NotAFeed, QStringLiteral("the response is not a rate feed"));
    }

    QString why;
    if (RateFeed::replaceCache(cache, download.body, &why)) {
        qCInfo(logging) << "currency conversion table data obtained via network";
        RateFeed::clearBackOff(cache);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_failedDownloads = 0;
        m_quietUntil = 0;
        m_failedRead = {};
    } else {
        // Good rates that cannot be kept are still good: taken from memory,
        // and the back-off keeps every conversion from downloading again.
        qCWarning(logging) << "currency conversion table not saved, the downloaded rates are used:"
                           << cache.path << why;
        downloadFailed(cache, -1);
    }
    applyFeed(download.body);
    return succeeded(TableSync::Updated);
}

bool RateTable::applyCache(const RateFeed::CacheFile &cache)
{
    QFile file;
    RateFeed::CacheStatus status;
    if (!RateFeed::openCache(cache, &file, &status)) {
        if (status.kind == RateFeed::CacheStatus::NotRegular)
            qCWarning(logging) << "currency conversion table cache is not a regular file, not read:"
                               << cache.path;
        if (status.kind == RateFeed::CacheStatus::Unreadable)
            qCWarning(logging).noquote()
                << "currency conversion table cache cannot be read:"
                << QString::fromLocal8Bit(std::strerror(status.error)) + QLatin1String(":")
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
    // Read to the end before anything is applied: a feed cut short or
    // malformed is refused whole, never taken in part.
    std::vector<std::pair<UnitPrivate *, double>> rates;
    QDate date;
    const bool wellFormed = RateFeed::readRates(
        feed,
        [&](QStringView code, double rate) {
            UnitPrivate *currency = rateTarget(code);
            if (currency && RateFeed::isUsableRate(rate))
                rates.emplace_back(currency, rate);
        },
        [&](const QDate &feedDay) { date = feedDay; });
    if (!wellFormed) {
        logParseError();
        return false;
    }
    for (const auto &entry : rates) {
        entry.first->setUnitMultiplier(1 / entry.second);
        qCDebug(logging) << "currency updated:" << entry.first->description << entry.second;
    }
    m_feedDay = date.isValid() ? date.toJulianDay() : 0;
    if (!rates.empty())
        m_holdsRates = true;
    return true;
}

UnitPrivate *RateTable::rateTarget(QStringView code) const
{
    // The code itself, never a name, synonym or sign that finds a currency
    // too, and never the euro, on which every other factor rests.
    UnitPrivate *currency = m_currencies.unit(QStringView(code));
    if (!currency || currency->id == Eur || currency->symbol != code)
        return nullptr;
    // A rate fixed by law is never changed by a feed.
    if (isFixedRate(currency))
        return nullptr;
    return currency;
}

void RateTable::downloadFailed(const RateFeed::CacheFile &cache, qint64 retryAfter)
{
    // Failures in a row, counted by every process: the pause doubles with
    // each, whichever process made it.
    const RateFeed::BackOff onDisk = RateFeed::readBackOff(cache);
    RateFeed::BackOff backOff;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const int failures = std::max(m_failedDownloads, onDisk.failures);
        const qint64 doubling = std::min<qint64>(qint64(firstBackOff.count()) << std::min(failures, 6),
                                                 longestBackOff.count());
        const qint64 pause = retryAfter >= 0 ? std::min<qint64>(retryAfter, longestRetryAfter.count())
                                             : doubling;
        m_backOffUntilMs = monotonicMs() + pause * 1000;
        m_failedDownloads = failures + 1;
        backOff = {QDateTime::currentMSecsSinceEpoch(), pause, m_failedDownloads};
    }
    // Where it cannot be written, this process's own pause still holds.
    RateFeed::writeBackOff(cache, backOff);
}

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
    return currencyRateTable().feedDate();
}

} // namespace Tavrim
