#include "currencyfeed_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTimer>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

namespace Tavrim
{
namespace RateFeed
{

namespace
{

bool anyInterfaceUp()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

} // namespace

Settings defaultSettings()
{
    return {QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml")),
            std::chrono::seconds(15), anyInterfaceUp};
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
    QTextCodec *codec = nullptr;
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
    QTextCodec *const codec = QTextCodec::codecForLocale();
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
               const std::function<void(const QStringRef &currency, double rate)> &apply)
{
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringRef currency = attributes.value(QLatin1String("currency"));
        if (currency.isNull())
            continue;
        apply(currency, attributes.value(QLatin1String("rate")).toDouble());
    }
    return reader.error() == QXmlStreamReader::NoError;
}

bool isRateFeed(const QByteArray &body,
                const std::function<bool(const QStringRef &currency)> &isKnown)
{
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    bool usable = false;
    const bool wellFormed = readRates(&buffer, [&](const QStringRef &currency, double rate) {
        usable = usable || (isUsableRate(rate) && isKnown(currency));
    });
    return wellFormed && usable;
}

Download download(const Settings &settings)
{
    QEventLoop loop;
    QNetworkAccessManager manager;
    // The manager owns the reply and destroys it with itself.
    QNetworkReply *reply = manager.get(QNetworkRequest(settings.url));

    QTimer deadline;
    deadline.setSingleShot(true);
    // Connections by signature: Qt makes and frees them in its own code.
    // Connections to functors or member pointers allocate their slot object
    // here, and Qt's network thread may free it; the two synchronise inside
    // Qt, where a thread checker cannot see it.
    QObject::connect(reply, SIGNAL(finished()), &loop, SLOT(quit()));
    QObject::connect(&deadline, SIGNAL(timeout()), &loop, SLOT(quit()));
    deadline.start(settings.timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    Download result;
    if (!reply->isFinished()) {
        // The deadline expired, or the application told every loop to exit.
        result.error = deadline.isActive() ? QNetworkReply::OperationCanceledError
                                           : QNetworkReply::TimeoutError;
        reply->abort();
        return result;
    }
    deadline.stop();
    result.error = reply->error();
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.error == QNetworkReply::NoError)
        result.body = reply->readAll();
    return result;
}

} // namespace RateFeed
} // namespace Tavrim
