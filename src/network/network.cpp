// The network module: everything that needs Qt Network. The library loads
// it only when it checks for a network or downloads (tavrim-network.h).

#include "network/tavrim-network.h"

#include <QByteArray>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace
{

int anyInterfaceUp()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return 1;
    }
    return 0;
}

void setError(TavrimNetworkDownload *result, QNetworkReply::NetworkError error)
{
    result->error = error;
    if (error == QNetworkReply::NoError)
        return;
    // The library logs the name as it logged the enumerator itself.
    QString name;
    QDebug(&name).nospace() << error;
    qstrncpy(result->errorName, name.toUtf8().constData(), sizeof result->errorName);
}

void download(const char *url, size_t urlSize, long long timeoutMs, TavrimNetworkDownload *result)
{
    result->error = QNetworkReply::NoError;
    result->errorName[0] = '\0';
    result->httpStatus = 0;

    QEventLoop loop;
    QNetworkAccessManager manager;
    // A redirect is an answer, not the feed: Qt 6 would follow it.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The manager owns the reply and destroys it with itself.
    QNetworkReply *reply =
        manager.get(QNetworkRequest(QUrl::fromEncoded(QByteArray(url, int(urlSize)))));

    QTimer deadline;
    deadline.setSingleShot(true);
    // Connections by signature: Qt makes and frees them in its own code.
    // Connections to functors or member pointers allocate their slot object
    // here, and Qt's network thread may free it; the two synchronise inside
    // Qt, where a thread checker cannot see it.
    QObject::connect(reply, SIGNAL(finished()), &loop, SLOT(quit()));
    QObject::connect(&deadline, SIGNAL(timeout()), &loop, SLOT(quit()));
    deadline.start(std::chrono::milliseconds(timeoutMs));
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished()) {
        // The deadline expired, or the application told every loop to exit.
        setError(result, deadline.isActive() ? QNetworkReply::OperationCanceledError
                                             : QNetworkReply::TimeoutError);
        reply->abort();
        return;
    }
    deadline.stop();
    setError(result, reply->error());
    result->httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result->error == QNetworkReply::NoError) {
        const QByteArray body = reply->readAll();
        result->setBody(result->bodyContext, body.constData(), size_t(body.size()));
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) const TavrimNetworkFunctions *
tavrim_network_functions()
{
    static const TavrimNetworkFunctions functions = {TAVRIM_NETWORK_VERSION, anyInterfaceUp,
                                                     download};
    return &functions;
}
