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
#include <QSslConfiguration>
#include <QSslCertificate>
#include <QTimer>
#include <QUrl>

#include <algorithm>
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

// Takes the body as it arrives, and ends the download as soon as it is
// larger than the caller takes, whatever the headers said: an endless or
// inflating body never costs more than the limit and Qt's read buffer.
class BodyReader : public QObject
{
    Q_OBJECT

public:
    BodyReader(QNetworkReply *reply, size_t maxSize, QEventLoop *loop)
        : m_reply(reply)
        , m_maxSize(maxSize)
        , m_loop(loop)
    {
    }

    QByteArray body;
    bool tooLarge = false;

public slots:
    void checkLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toULongLong() > m_maxSize)
            stop();
    }

    void read()
    {
        while (!tooLarge && m_reply->bytesAvailable() > 0) {
            const qint64 room = qint64(m_maxSize) - body.size() + 1;
            body += m_reply->read(std::min<qint64>(room, 64 * 1024));
            if (size_t(body.size()) > m_maxSize)
                stop();
        }
    }

private:
    void stop()
    {
        tooLarge = true;
        body.clear();
        m_loop->quit();
    }

    QNetworkReply *m_reply;
    size_t m_maxSize;
    QEventLoop *m_loop;
};

void download(const char *url, size_t urlSize, long long timeoutMs, TavrimNetworkDownload *result)
{
    result->error = QNetworkReply::NoError;
    result->errorName[0] = '\0';
    result->httpStatus = 0;

    QEventLoop loop;
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl::fromEncoded(QByteArray(url, int(urlSize))));
    if (result->trustedAuthoritiesSize > 0) {
        QSslConfiguration ssl = request.sslConfiguration();
        ssl.setCaCertificates(QSslCertificate::fromData(
            QByteArray(result->trustedAuthorities, int(result->trustedAuthoritiesSize)), QSsl::Pem));
        request.setSslConfiguration(ssl);
    }
    // The manager owns the reply and destroys it with itself.
    QNetworkReply *reply = manager.get(request);
    // Qt stops reading from the connection while this much is unread.
    reply->setReadBufferSize(64 * 1024);
    BodyReader reader(reply, result->maxBodySize, &loop);

    QTimer deadline;
    deadline.setSingleShot(true);
    // Connections by signature: Qt makes and frees them in its own code.
    // Connections to functors or member pointers allocate their slot object
    // here, and Qt's network thread may free it; the two synchronise inside
    // Qt, where a thread checker cannot see it.
    QObject::connect(reply, SIGNAL(metaDataChanged()), &reader, SLOT(checkLength()));
    QObject::connect(reply, SIGNAL(readyRead()), &reader, SLOT(read()));
    QObject::connect(reply, SIGNAL(finished()), &loop, SLOT(quit()));
    QObject::connect(&deadline, SIGNAL(timeout()), &loop, SLOT(quit()));
    deadline.start(std::chrono::milliseconds(timeoutMs));
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reader.tooLarge)
        reader.read();

    if (reader.tooLarge) {
        setError(result, QNetworkReply::UnknownContentError);
        qsnprintf(result->errorName, sizeof result->errorName, "response body above %llu bytes",
                  static_cast<unsigned long long>(result->maxBodySize));
        reply->abort();
        return;
    }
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
    if (result->error == QNetworkReply::NoError)
        result->setBody(result->bodyContext, reader.body.constData(), size_t(reader.body.size()));
}

} // namespace

extern "C" __attribute__((visibility("default"))) const TavrimNetworkFunctions *
tavrim_network_functions()
{
    static const TavrimNetworkFunctions functions = {TAVRIM_NETWORK_VERSION, anyInterfaceUp,
                                                     download};
    return &functions;
}

#include "network.moc"
