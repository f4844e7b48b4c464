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

/// Why a download failed: TavrimNetworkFailure (tavrim-network.h), and
/// when the network module could not be loaded.
enum class Failure {
    None = 0,
    HostNotFound,
    ConnectionFailed,
    ProxyFailed,
    Certificate,
    Timeout,
    TooLarge,
    HttpStatus,
    BrokenResponse,
    Other,
    ModuleUnavailable = -1,
};

struct Download {
    Failure failure = Failure::None;
    QByteArray reason; // for a person, in English: "host not found: ...", "HTTP 500"
    int httpStatus = 0; // of the final response; 0 for none
    qint64 retryAfterSeconds = -1; // a 429's or 503's Retry-After; -1 for none
    QByteArray body;
};

/// Downloads the feed in the calling thread, for at most the timeout and at
/// most maxBytes of body; anything but a whole 200 response is a failure.
Download download(const Settings &settings);

} // namespace RateFeed
} // namespace Tavrim

#endif
