#include "ratetable/download_p.h"

#include "ratetable/ratefeed_p.h"
#include "support/librarypath_p.h"
#include "network/tavrim-network.h"
#include "tavrim-config_p.h"

#include <mutex>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace Tavrim
{
namespace RateFeed
{

namespace
{

// The network module beside the library, or the installed one should the
// library's own place be unknown or hold none.
QByteArray defaultNetworkModule()
{
    const std::string beside = besideLibrary(TAVRIM_NETWORK_MODULE_FROM_LIBDIR);
    if (!beside.empty() && ::access(beside.c_str(), F_OK) == 0)
        return QByteArray(beside.c_str(), int(beside.size()));
    return QByteArrayLiteral(TAVRIM_INSTALL_NETWORK_MODULE);
}

// The functions of the network module in the file, loaded on first use, or
// nullptr with the reason in *failure. A module once opened stays loaded,
// even one that is not used: curl and its TLS library keep global state that
// do not survive being unloaded.
const TavrimNetworkFunctions *networkFunctions(const QByteArray &file, QByteArray *failure)
{
    static std::mutex mutex;
    static QByteArray loadedFile;
    static const TavrimNetworkFunctions *loaded = nullptr;
    const std::lock_guard<std::mutex> lock(mutex);
    if (loaded && file == loadedFile)
        return loaded;

    if (file.isEmpty()) {
        // dlopen() would answer with the program itself.
        *failure = "no network module";
        return nullptr;
    }
    void *module = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        *failure = QByteArray("network module not loaded: ").append(dlerror());
        return nullptr;
    }
    const auto entryPoint =
        reinterpret_cast<TavrimNetworkEntryPoint>(dlsym(module, TAVRIM_NETWORK_ENTRY_POINT));
    if (!entryPoint) {
        *failure = QByteArray("network module not usable: ").append(dlerror());
        return nullptr;
    }
    const TavrimNetworkFunctions *functions = entryPoint();
    if (!functions || functions->version != TAVRIM_NETWORK_VERSION) {
        *failure = "network module not usable: " + file + ": another version";
        return nullptr;
    }
    loadedFile = file;
    loaded = functions;
    return loaded;
}

// Whether an interface is up that is not a loopback interface, as the
// network module of settings() sees it. Without the module the answer is
// yes: the download then fails and logs why.
bool anyInterfaceUp()
{
    QByteArray failure;
    const TavrimNetworkFunctions *functions = networkFunctions(settings().networkModule, &failure);
    return !functions || functions->anyInterfaceUp();
}

} // namespace

Settings defaultSettings()
{
    return {QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")),
            std::chrono::seconds(15), anyInterfaceUp, defaultNetworkModule(), QByteArray()};
}

Settings &settings()
{
    static Settings current = defaultSettings();
    return current;
}

Download download(const Settings &settings)
{
    Download result;
    const TavrimNetworkFunctions *functions = networkFunctions(settings.networkModule,
                                                               &result.reason);
    if (!functions) {
        result.failure = Failure::ModuleUnavailable;
        return result;
    }
    const QByteArray url = settings.url.toEncoded();
    TavrimNetworkDownload reply = {};
    reply.maxBodySize = size_t(maxBytes);
    reply.trustedAuthorities = settings.trustedAuthorities.constData();
    reply.trustedAuthoritiesSize = size_t(settings.trustedAuthorities.size());
    reply.bodyContext = &result.body;
    reply.setBody = [](void *body, const char *data, size_t size) {
        *static_cast<QByteArray *>(body) = QByteArray(data, int(size));
    };
    functions->download(url.constData(), size_t(url.size()), settings.timeout.count(), &reply);
    result.failure = Failure(reply.failure);
    result.reason = QByteArray(reply.reason);
    result.httpStatus = reply.httpStatus;
    result.retryAfterSeconds = reply.retryAfterSeconds;
    return result;
}

} // namespace RateFeed
} // namespace Tavrim
