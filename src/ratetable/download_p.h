#ifndef TAVRIM_DOWNLOAD_P_H
#define TAVRIM_DOWNLOAD_P_H

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <functional>

namespace Tavrim
{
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
    // Certificate authorities (PEM) trusted instead of the system's; empty
    // for the system's own. Only tests set them.
    QByteArray trustedAuthorities;
};

Settings &settings();
Settings defaultSettings();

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

/// Downloads the feed in a local event loop, for at most the timeout and
/// at most maxBytes of body; on expiry the request is aborted and the
/// result is a TimeoutError, beyond the size an error of its own.
Download download(const Settings &settings);

} // namespace RateFeed
} // namespace Tavrim

#endif
