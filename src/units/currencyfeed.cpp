#include "currencyfeed_p.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkRequest>
#include <QStandardPaths>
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

QString cacheFilePath()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Never a cache at the root of the file system.
    if (location.isEmpty())
        return QString();
    return location + QLatin1String("/libtavrim/currency.xml");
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
