#ifndef TAVRIM_CURRENCYFEED_P_H
#define TAVRIM_CURRENCYFEED_P_H

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <functional>

class QIODevice;

namespace Tavrim
{

/**
 * The daily euro reference-rate feed: where it comes from, how it is
 * downloaded and how its "Cube" entries are read. The currency category
 * decides when to use it and applies the rates.
 */
namespace RateFeed
{

/// Where an update run downloads from and how long it may wait. The
/// defaults are the bank's feed and 15 seconds; tests point it at a local
/// server.
struct Settings {
    QUrl url;
    std::chrono::milliseconds timeout;
    // Whether a network may be reachable: by default, whether an interface
    // is up that is not a loopback interface (asked of the network module).
    std::function<bool()> networkAvailable;
    // The network module's file, which is loaded on the first check or
    // download: by default the one installed beside the library.
    QByteArray networkModule;
};

Settings &settings();
Settings defaultSettings();

/// The cache file, and its name as the file system takes it.
struct CacheFile {
    QString path;
    QByteArray encodedPath; // QFile::encodeName(path)
};

/// The cache file, or an empty path when there is no writable location for
/// application data (the cache is then neither written nor read). Every
/// currency conversion asks, so the location is derived again only when
/// something it depends on has changed. The reference is this thread's own
/// and stays valid until this thread's next call.
const CacheFile &cacheFile();
QString cacheFilePath();

/// A rate worth applying: finite, positive and above 1e-12.
bool isUsableRate(double rate);

/// Reads the "Cube" elements of a feed as a stream and calls apply for each
/// one with a "currency" attribute (an absent or malformed rate reads as 0).
/// Returns false when the document is not well-formed XML.
bool readRates(QIODevice *device, const std::function<void(QStringView currency,
                                                          double rate)> &apply);

/// Whether a downloaded body is a rate feed worth caching: well-formed XML
/// with at least one entry whose currency isKnown and whose rate is usable.
bool isRateFeed(const QByteArray &body,
                const std::function<bool(QStringView currency)> &isKnown);

/// Download::error without an error, and when the network module could not
/// be loaded; any other value is a QNetworkReply::NetworkError.
constexpr int noError = 0;
constexpr int moduleUnavailable = -1;

struct Download {
    int error = noError;
    QByteArray errorName; // the error as it is logged
    int httpStatus = 0; // 0 for a scheme without one (file:, data:)
    QByteArray body;
};

/// Downloads the feed in a local event loop, for at most the timeout; on
/// expiry the request is aborted and the result is a TimeoutError.
Download download(const Settings &settings);

} // namespace RateFeed
} // namespace Tavrim

#endif
