// The network module: everything that needs Qt Network. The library loads
// it only when it checks for a network or downloads (tavrim-network.h).
//
// The download speaks HTTP/1.1 itself, over a socket of the calling thread,
// rather than through QNetworkAccessManager. The manager reads and inflates
// in a thread of its own, which no limit of the caller reaches: a header
// flood or a "100 Continue" flood kept it busy past the caller's bound and
// after the caller had returned, and a small compressed body was inflated
// whole, hundreds of megabytes at once. Here every byte passes through the
// limits below as it arrives, the caller's bound ends everything, and
// nothing is left once the call returns.

#include "network/tavrim-network.h"

#include <QByteArray>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include <zlib.h>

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

/// The most that one response's status line and headers may take, and the
/// most interim (1xx) responses before the final one.
constexpr int maxHeaderBytes = 64 * 1024;
constexpr int maxInterimResponses = 8;
/// What the socket holds unread at most; reading goes on as it is taken.
constexpr qint64 readBufferSize = 64 * 1024;

/// Inflates a gzip or zlib body ("Content-Encoding: gzip" or "deflate"),
/// or a raw deflate body as some servers send for "deflate".
class Inflater
{
public:
    Inflater() { m_ok = inflateInit2(&m_stream, 15 + 32) == Z_OK; }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    /// Appends what data inflates to, stopping once out is above limit;
    /// false on a corrupt stream.
    bool inflate(const char *data, qint64 size, QByteArray *out, qint64 limit)
    {
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        m_stream.avail_in = uInt(size);
        char buffer[16 * 1024];
        while (m_ok && !m_ended && (m_stream.avail_in > 0 || m_stream.avail_out == 0)
               && out->size() <= limit) {
            m_stream.next_out = reinterpret_cast<Bytef *>(buffer);
            m_stream.avail_out = sizeof buffer;
            int status = ::inflate(&m_stream, Z_NO_FLUSH);
            if (status == Z_DATA_ERROR && m_first) {
                // No gzip or zlib header: raw deflate, from the start.
                inflateEnd(&m_stream);
                m_stream = z_stream();
                m_ok = inflateInit2(&m_stream, -15) == Z_OK;
                m_first = false;
                return m_ok && inflate(data, size, out, limit);
            }
            m_first = false;
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                m_ok = false;
            out->append(buffer, int(sizeof buffer - m_stream.avail_out));
            if (status == Z_BUF_ERROR)
                break;
        }
        return m_ok;
    }

private:
    z_stream m_stream = z_stream();
    bool m_ok = false;
    bool m_first = true;
    bool m_ended = false;
};

/// One HTTP/1.1 response, read as it arrives: interim responses, the
/// status line and headers, and a body framed by its length, by chunks or
/// by the end of the connection, inflated when it is compressed.
class ResponseReader
{
public:
    enum State { StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done, Failed };

    explicit ResponseReader(qint64 maxBody)
        : m_maxBody(maxBody)
    {
    }

    State state = StatusLine;
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray detail; // logged instead of the error's name when set

    bool ended() const { return state == Done || state == Failed; }

    void take(const char *data, qint64 size)
    {
        qint64 at = 0;
        while (at < size && !ended()) {
            if (state == Body || state == ChunkData) {
                const qint64 n = m_framing == UntilClose ? size - at : std::min(m_left, size - at);
                bodyData(data + at, n);
                at += n;
                m_left -= n;
                if (m_framing != UntilClose && m_left == 0 && !ended())
                    state = state == Body ? Done : ChunkEnd;
                continue;
            }
            const char *newline = static_cast<const char *>(memchr(data + at, '\n', size_t(size - at)));
            const qint64 end = newline ? newline - data + 1 : size;
            m_line.append(data + at, int(end - at));
            m_headerBytes += end - at;
            at = end;
            if (m_headerBytes > maxHeaderBytes)
                return fail(QNetworkReply::ProtocolFailure, "response headers above 65536 bytes");
            if (!newline)
                return;
            QByteArray line = std::move(m_line);
            m_line.clear();
            line.chop(line.endsWith("\r\n") ? 2 : 1);
            // The limit holds for the status line and headers together, and
            // for each line of the chunked framing by itself.
            if (state == ChunkSize || state == ChunkEnd)
                m_headerBytes = 0;
            takeLine(line);
        }
    }

    /// The connection ended: only a body framed by the end is complete.
    void closed()
    {
        if (ended())
            return;
        if (state == Body && m_framing == UntilClose)
            state = Done;
        else
            fail(QNetworkReply::RemoteHostClosedError);
    }

    void fail(QNetworkReply::NetworkError why, const char *what = nullptr)
    {
        state = Failed;
        error = why;
        detail = what ? QByteArray(what) : QByteArray();
        body.clear();
    }

private:
    enum Framing { Length, Chunked, UntilClose };

    void takeLine(const QByteArray &line)
    {
        switch (state) {
        case StatusLine:
            // "HTTP/1.x NNN reason"
            if (!line.startsWith("HTTP/1.") || line.size() < 12 || line.at(8) != ' ')
                return fail(QNetworkReply::ProtocolFailure);
            status = line.mid(9, 3).toInt();
            if (status < 100 || status > 599)
                return fail(QNetworkReply::ProtocolFailure);
            state = Headers;
            m_length = -1;
            m_chunked = false;
            m_encoded = false;
            return;
        case Headers:
            if (!line.isEmpty())
                return takeHeader(line);
            return headersEnded();
        case ChunkSize: {
            bool ok = false;
            const int extension = line.indexOf(';');
            const qint64 chunk =
                (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&ok, 16);
            if (!ok || chunk < 0)
                return fail(QNetworkReply::ProtocolFailure);
            if (chunk > m_maxBody)
                return tooLarge();
            m_left = chunk;
            state = chunk == 0 ? Trailers : ChunkData;
            return;
        }
        case ChunkEnd:
            if (!line.isEmpty())
                return fail(QNetworkReply::ProtocolFailure);
            state = ChunkSize;
            return;
        case Trailers:
            if (line.isEmpty())
                state = Done;
            return;
        default:
            return;
        }
    }

    void takeHeader(const QByteArray &line)
    {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return fail(QNetworkReply::ProtocolFailure);
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed().toLower();
        if (name == "content-length") {
            bool ok = false;
            m_length = value.toLongLong(&ok);
            if (!ok || m_length < 0)
                return fail(QNetworkReply::ProtocolFailure);
        } else if (name == "transfer-encoding") {
            m_chunked = value.contains("chunked");
        } else if (name == "content-encoding") {
            m_encoded = value == "gzip" || value == "x-gzip" || value == "deflate";
        }
    }

    void headersEnded()
    {
        m_headerBytes = 0;
        if (status < 200) {
            // "100 Continue" and the like come before the real response.
            if (++m_interim > maxInterimResponses)
                return fail(QNetworkReply::ProtocolFailure, "too many interim responses");
            state = StatusLine;
            return;
        }
        if (m_encoded)
            m_inflater.reset(new Inflater);
        if (status == 204 || status == 304) {
            state = Done;
        } else if (m_chunked) {
            m_framing = Chunked;
            state = ChunkSize;
        } else if (m_length >= 0) {
            if (m_length > m_maxBody)
                return tooLarge();
            m_framing = Length;
            m_left = m_length;
            state = m_length == 0 ? Done : Body;
        } else {
            m_framing = UntilClose;
            state = Body;
        }
    }

    void bodyData(const char *data, qint64 size)
    {
        m_received += size;
        if (m_received > m_maxBody)
            return tooLarge();
        if (!m_inflater) {
            body.append(data, int(size));
        } else if (!m_inflater->inflate(data, size, &body, m_maxBody)) {
            return fail(QNetworkReply::ProtocolFailure, "corrupt compressed body");
        }
        if (body.size() > m_maxBody)
            tooLarge();
    }

    void tooLarge()
    {
        fail(QNetworkReply::UnknownContentError);
        detail = "response body above " + QByteArray::number(m_maxBody) + " bytes";
    }

    const qint64 m_maxBody;
    QByteArray m_line;
    qint64 m_headerBytes = 0;
    int m_interim = 0;
    qint64 m_length = -1;
    bool m_chunked = false;
    bool m_encoded = false;
    Framing m_framing = UntilClose;
    qint64 m_left = 0;
    qint64 m_received = 0;
    std::unique_ptr<Inflater> m_inflater;
};

// How Qt's own HTTP access reports an error status.
QNetworkReply::NetworkError statusError(int status)
{
    switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 407: return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 418: return QNetworkReply::ProtocolInvalidOperationError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default:
        return status >= 500 ? QNetworkReply::UnknownServerError
             : status >= 400 ? QNetworkReply::UnknownContentError
                             : QNetworkReply::NoError;
    }
}

// How Qt's own HTTP access reports a socket's error.
QNetworkReply::NetworkError socketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::SslInternalError: return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError: return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyNotFoundError: return QNetworkReply::ProxyNotFoundError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

// One request over one connection of this thread, until the response has
// ended or failed; the caller's event loop runs it.
class HttpDownload : public QObject
{
    Q_OBJECT

public:
    HttpDownload(const QUrl &url, qint64 maxBody, const QByteArray &authorities, QEventLoop *loop)
        : response(maxBody)
        , m_url(url)
        , m_loop(loop)
    {
        const bool secure = url.scheme() == QLatin1String("https");
        if (secure) {
            auto *socket = new QSslSocket(this);
            if (!authorities.isEmpty()) {
                QSslConfiguration ssl = socket->sslConfiguration();
                ssl.setCaCertificates(QSslCertificate::fromData(authorities, QSsl::Pem));
                socket->setSslConfiguration(ssl);
            }
            m_socket = socket;
            connect(socket, SIGNAL(encrypted()), this, SLOT(sendRequest()));
        } else {
            m_socket = new QTcpSocket(this);
            connect(m_socket, SIGNAL(connected()), this, SLOT(sendRequest()));
        }
        m_socket->setReadBufferSize(readBufferSize);
        connect(m_socket, SIGNAL(readyRead()), this, SLOT(read()));
        connect(m_socket, SIGNAL(disconnected()), this, SLOT(closed()));
        connect(m_socket, SIGNAL(errorOccurred(QAbstractSocket::SocketError)), this,
                SLOT(failed(QAbstractSocket::SocketError)));

        const quint16 port = quint16(url.port(secure ? 443 : 80));
        if (secure)
            static_cast<QSslSocket *>(m_socket)->connectToHostEncrypted(url.host(), port);
        else
            m_socket->connectToHost(url.host(), port);
    }

    ~HttpDownload() override { m_socket->abort(); }

    ResponseReader response;

private slots:
    void sendRequest()
    {
        QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (m_url.hasQuery())
            target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (m_url.port() != -1)
            host += ':' + QByteArray::number(m_url.port());
        m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host
                        + "\r\nAccept-Encoding: gzip, deflate\r\nConnection: close\r\n\r\n");
    }

    void read()
    {
        char buffer[16 * 1024];
        while (!response.ended() && m_socket->bytesAvailable() > 0) {
            const qint64 n = m_socket->read(buffer, sizeof buffer);
            if (n <= 0)
                break;
            response.take(buffer, n);
        }
        if (response.ended())
            m_loop->quit();
    }

    void closed()
    {
        read();
        response.closed();
        m_loop->quit();
    }

    void failed(QAbstractSocket::SocketError error)
    {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return closed();
        read();
        if (!response.ended())
            response.fail(socketError(error));
        m_loop->quit();
    }

private:
    QUrl m_url;
    QEventLoop *m_loop;
    QAbstractSocket *m_socket = nullptr;
};

void setError(TavrimNetworkDownload *result, QNetworkReply::NetworkError error,
              const QByteArray &detail = QByteArray())
{
    result->error = error;
    if (error == QNetworkReply::NoError)
        return;
    // The library logs the name as it logged the enumerator itself.
    QByteArray name = detail;
    if (name.isEmpty()) {
        QString text;
        QDebug(&text).nospace() << error;
        name = text.toUtf8();
    }
    qstrncpy(result->errorName, name.constData(), sizeof result->errorName);
}

// A file: URL, read whole up to the limit (the fuzz target downloads so).
void readLocalFile(const QUrl &url, TavrimNetworkDownload *result)
{
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        setError(result, file.exists() ? QNetworkReply::ContentAccessDenied
                                       : QNetworkReply::ContentNotFoundError);
        return;
    }
    // In pieces: a small file costs no buffer of the limit's size.
    QByteArray body;
    char piece[16 * 1024];
    while (size_t(body.size()) <= result->maxBodySize) {
        const qint64 read = file.read(piece, sizeof piece);
        if (read <= 0)
            break;
        body.append(piece, int(read));
    }
    if (size_t(body.size()) > result->maxBodySize) {
        setError(result, QNetworkReply::UnknownContentError,
                 "response body above " + QByteArray::number(qulonglong(result->maxBodySize)) + " bytes");
        return;
    }
    result->setBody(result->bodyContext, body.constData(), size_t(body.size()));
}

void download(const char *url, size_t urlSize, long long timeoutMs, TavrimNetworkDownload *result)
{
    result->error = QNetworkReply::NoError;
    result->errorName[0] = '\0';
    result->httpStatus = 0;

    const QUrl target = QUrl::fromEncoded(QByteArray(url, int(urlSize)));
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("file"))
        return readLocalFile(target, result);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        setError(result, QNetworkReply::ProtocolUnknownError);
        return;
    }

    QEventLoop loop;
    HttpDownload http(target, qint64(result->maxBodySize),
                      QByteArray(result->trustedAuthorities, int(result->trustedAuthoritiesSize)),
                      &loop);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, SIGNAL(timeout()), &loop, SLOT(quit()));
    deadline.start(std::chrono::milliseconds(timeoutMs));
    if (!http.response.ended())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const ResponseReader &response = http.response;
    if (!response.ended()) {
        // The deadline expired, or the application told every loop to exit.
        setError(result, deadline.isActive() ? QNetworkReply::OperationCanceledError
                                             : QNetworkReply::TimeoutError);
        return;
    }
    if (response.state == ResponseReader::Failed) {
        setError(result, response.error, response.detail);
        return;
    }
    result->httpStatus = response.status;
    setError(result, statusError(response.status));
    if (result->error == QNetworkReply::NoError)
        result->setBody(result->bodyContext, response.body.constData(), size_t(response.body.size()));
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
