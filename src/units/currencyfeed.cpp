#include "units/currencyfeed_p.h"

#include "support/librarypath_p.h"
#include "support/qtcompat_p.h"
#include "network/tavrim-network.h"
#include "tavrim-config_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cmath>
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
// even one that is not used: Qt Network keeps threads and global state that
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
            std::chrono::seconds(15), anyInterfaceUp, defaultNetworkModule()};
}

Settings &settings()
{
    static Settings current = defaultSettings();
    return current;
}

namespace
{

CacheFile deriveCacheFile()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Never a cache at the root of the file system.
    if (location.isEmpty())
        return {};
    const QString path = location + QLatin1String("/libtavrim/currency.xml");
    return {path, QFile::encodeName(path)};
}

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Everything that QStandardPaths::writableLocation(AppDataLocation) reads
// here: XDG_DATA_HOME, then HOME when in test mode or when XDG_DATA_HOME is
// empty, the organization and application names (which QCoreApplication's
// constructor may set too), and the locale's codec, which decodes the
// variables and encodes the path.
struct CacheFileKey {
    bool testMode = false;
    const void *codec = nullptr; // fileNameCodec()
    QByteArray dataHome;
    bool readsHome = false;
    QByteArray home; // only when readsHome
    QString organization;
    QString application;
};

struct DerivedCacheFile {
    bool derived = false;
    CacheFileKey key;
    CacheFile file;
};
#endif

} // namespace

const CacheFile &cacheFile()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // One per thread: conversions from many threads read it without a lock.
    // The variables are read through qgetenv, under the lock that qputenv
    // takes, as QStandardPaths reads them.
    thread_local DerivedCacheFile cached;
    CacheFileKey &key = cached.key;
    const bool testMode = QStandardPaths::isTestModeEnabled();
    const void *const codec = fileNameCodec();
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    bool same = cached.derived && key.testMode == testMode && key.codec == codec
        && key.dataHome == dataHome;
    // With the same variable and codec, HOME is read exactly when it was.
    QByteArray home;
    if (same && key.readsHome) {
        home = qgetenv("HOME");
        same = key.home == home;
    }
    QString organization = QCoreApplication::organizationName();
    QString application = QCoreApplication::applicationName();
    if (same && key.organization == organization && key.application == application)
        return cached.file;

    key.testMode = testMode;
    key.codec = codec;
    key.readsHome = testMode || QFile::decodeName(dataHome).isEmpty();
    key.home = key.readsHome ? qgetenv("HOME") : QByteArray();
    key.dataHome = std::move(dataHome);
    key.organization = std::move(organization);
    key.application = std::move(application);
    // Derived after the key is read: a change in between derives again on
    // the next call rather than being missed.
    cached.file = deriveCacheFile();
    cached.derived = true;
    return cached.file;
#else
    thread_local CacheFile file;
    file = deriveCacheFile();
    return file;
#endif
}

QString cacheFilePath()
{
    return cacheFile().path;
}

bool isUsableRate(double rate)
{
    return std::isfinite(rate) && rate > 1e-12;
}

bool readRates(QIODevice *device,
               const std::function<void(QStringView currency, double rate)> &apply)
{
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView currency = attributes.value(QLatin1String("currency"));
        if (currency.isNull())
            continue;
        apply(currency, attributes.value(QLatin1String("rate")).toDouble());
    }
    return reader.error() == QXmlStreamReader::NoError;
}

bool isRateFeed(const QByteArray &body,
                const std::function<bool(QStringView currency)> &isKnown)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    bool usable = false;
    const bool wellFormed = readRates(&buffer, [&](QStringView currency, double rate) {
        usable = usable || (isUsableRate(rate) && isKnown(currency));
    });
    return wellFormed && usable;
}

Download download(const Settings &settings)
{
    Download result;
    const TavrimNetworkFunctions *functions = networkFunctions(settings.networkModule,
                                                               &result.errorName);
    if (!functions) {
        result.error = moduleUnavailable;
        return result;
    }
    const QByteArray url = settings.url.toEncoded();
    TavrimNetworkDownload reply = {};
    reply.bodyContext = &result.body;
    reply.setBody = [](void *body, const char *data, size_t size) {
        *static_cast<QByteArray *>(body) = QByteArray(data, int(size));
    };
    functions->download(url.constData(), size_t(url.size()), settings.timeout.count(), &reply);
    result.error = reply.error;
    result.errorName = reply.errorName;
    result.httpStatus = reply.httpStatus;
    return result;
}

} // namespace RateFeed
} // namespace Tavrim
