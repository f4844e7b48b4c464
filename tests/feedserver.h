#ifndef TAVRIM_TESTS_FEEDSERVER_H
#define TAVRIM_TESTS_FEEDSERVER_H

// A real HTTP server on 127.0.0.1, in a thread of its own, that answers
// every request with the response set last: a feed, an error status, a
// truncated body, a redirect, silence, raw bytes of the test's own making
// (a broken chunked transfer, a body that ends with the connection), or raw
// bytes followed by endless repeats of others (a flood). Given a certificate
// and its key, it serves HTTPS instead.

#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class FeedServer
{
public:
    struct Response {
        // Raw: body is the whole response, status line and headers included,
        // written as it is before the server closes the connection.
        // Flood: body as in Raw, then repeat again and again for as long as
        // the client reads.
        enum Mode { Complete, CloseMidBody, Silent, Raw, Flood };
        QByteArray status = "200 OK";
        QByteArray body;
        Mode mode = Complete;
        int delayMs = 0;
        QByteArray extraHeaders = QByteArray(); // e.g. "Location: ...\r\n"
        QByteArray repeat = QByteArray();
    };

    /// HTTP, or HTTPS with the certificate and key given (PEM).
    explicit FeedServer(const QByteArray &certificate = QByteArray(),
                        const QByteArray &key = QByteArray())
        : m_certificate(certificate)
        , m_key(key)
        , m_thread(this)
    {
        m_thread.start();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_listening.wait(lock, [this] { return m_port != 0; });
    }

    ~FeedServer()
    {
        m_thread.quit();
        // Through the mutex, which thread checkers see: the thread's last
        // writes (connections closed as the server goes) come before this
        // object's end.
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_listening.wait(lock, [this] { return m_stopped; });
        }
        m_thread.wait();
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/stats/eurofxref/eurofxref-daily.xml")
                        .arg(m_certificate.isEmpty() ? QLatin1String("http") : QLatin1String("https"))
                        .arg(m_port));
    }

    void setResponse(const Response &response)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_response = response;
    }

    int requests() const { return m_requests.load(); }
    /// Connections open now.
    int connections() const { return m_connections.load(); }

private:
    // Encrypts every connection it takes.
    class TlsServer : public QTcpServer
    {
    public:
        TlsServer(const QByteArray &certificate, const QByteArray &key)
            : m_certificate(certificate)
            , m_key(key, QSsl::Rsa)
        {
        }

    protected:
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
            socket->setLocalCertificate(m_certificate);
            socket->setPrivateKey(m_key);
            socket->startServerEncryption();
            addPendingConnection(socket);
        }

    private:
        const QSslCertificate m_certificate;
        const QSslKey m_key;
    };

    // The server lives and dies in its own thread. State shared with the
    // test's threads goes through std::mutex and std::atomic, which thread
    // checkers see, not through Qt's queued calls.
    class Thread : public QThread
    {
    public:
        explicit Thread(FeedServer *owner)
            : m_owner(owner)
        {
        }

    protected:
        void run() override
        {
            std::unique_ptr<QTcpServer> server(
                m_owner->m_certificate.isEmpty()
                    ? new QTcpServer
                    : new TlsServer(m_owner->m_certificate, m_owner->m_key));
            server->listen(QHostAddress::LocalHost, 0);
            QTcpServer *listening = server.get();
            QObject::connect(listening, &QTcpServer::newConnection, listening,
                             [this, listening] { m_owner->accept(listening); });
            {
                std::lock_guard<std::mutex> lock(m_owner->m_mutex);
                m_owner->m_port = listening->serverPort();
            }
            m_owner->m_listening.notify_all();
            exec();
            listening->close();
            server.reset(); // and with it every connection it took
            // Notified under the lock: once it is released the owner may be gone.
            std::lock_guard<std::mutex> lock(m_owner->m_mutex);
            m_owner->m_stopped = true;
            m_owner->m_listening.notify_all();
        }

    private:
        FeedServer *m_owner;
    };

    void accept(QTcpServer *server)
    {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            ++m_connections;
            QObject::connect(socket, &QObject::destroyed, [this] { --m_connections; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->property("request").toByteArray().isEmpty())
                    return;
                const QByteArray received =
                    socket->property("received").toByteArray() + socket->readAll();
                socket->setProperty("received", received);
                if (!received.contains("\r\n\r\n"))
                    return;
                socket->setProperty("request", received);
                ++m_requests;
                Response response;
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    response = m_response;
                }
                QTimer::singleShot(response.delayMs, socket,
                                   [socket, response] { answer(socket, response); });
            });
        }
    }

    static void answer(QTcpSocket *socket, const Response &response)
    {
        if (response.mode == Response::Silent)
            return;
        if (response.mode == Response::Raw) {
            socket->write(response.body);
            socket->disconnectFromHost();
            return;
        }
        if (response.mode == Response::Flood) {
            // A few repeats ahead of what the client has read, no more: the
            // flood costs the server no memory.
            const QByteArray burst = response.repeat.repeated(qMax(1, 65536 / qMax(1, int(response.repeat.size()))));
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, burst] {
                if (socket->bytesToWrite() < burst.size())
                    socket->write(burst);
            });
            socket->write(response.body + burst);
            return;
        }
        const QByteArray head = "HTTP/1.1 " + response.status + "\r\n"
            + "Content-Type: text/xml\r\n"
            + "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n"
            + "Connection: close\r\n" + response.extraHeaders + "\r\n";
        if (response.mode == Response::CloseMidBody) {
            socket->write(head + response.body.left(response.body.size() / 2));
            socket->flush();
            socket->abort();
            return;
        }
        socket->write(head + response.body);
        socket->disconnectFromHost();
    }

    const QByteArray m_certificate;
    const QByteArray m_key;
    Thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_listening;
    quint16 m_port = 0;
    bool m_stopped = false;
    Response m_response;
    std::atomic<int> m_requests{0};
    std::atomic<int> m_connections{0};
};

// A tiny HTTP proxy on 127.0.0.1, in a thread of its own, for https URLs:
// it takes "CONNECT host:port" and then relays both ways, answers 407 as a
// proxy that wants a password does, or says nothing at all (a stalled
// proxy). It counts the tunnels asked for.
class ProxyServer
{
public:
    enum Mode { Relay, AuthenticationRequired, Stall };

    explicit ProxyServer(Mode mode)
        : m_mode(mode)
        , m_thread(this)
    {
        m_thread.start();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_listening.wait(lock, [this] { return m_port != 0; });
    }

    ~ProxyServer()
    {
        m_thread.quit();
        // Through the mutex, as in FeedServer: thread checkers see it.
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_listening.wait(lock, [this] { return m_stopped; });
        }
        m_thread.wait();
    }

    /// As the proxy variables take it.
    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(m_port); }
    int tunnels() const { return m_tunnels.load(); }

private:
    class Thread : public QThread
    {
    public:
        explicit Thread(ProxyServer *owner)
            : m_owner(owner)
        {
        }

    protected:
        void run() override
        {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost, 0);
            QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
                while (QTcpSocket *client = server.nextPendingConnection())
                    m_owner->take(client);
            });
            {
                std::lock_guard<std::mutex> lock(m_owner->m_mutex);
                m_owner->m_port = server.serverPort();
            }
            m_owner->m_listening.notify_all();
            exec();
            server.close();
            // Every client, and the tunnel it made with it, before the owner may go.
            qDeleteAll(server.findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly));
            std::lock_guard<std::mutex> lock(m_owner->m_mutex);
            m_owner->m_stopped = true;
            m_owner->m_listening.notify_all();
        }

    private:
        ProxyServer *m_owner;
    };

    void take(QTcpSocket *client)
    {
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] {
            if (client->property("tunnel").toBool())
                return;
            const QByteArray received = client->property("received").toByteArray() + client->readAll();
            client->setProperty("received", received);
            const int end = received.indexOf("\r\n\r\n");
            if (end < 0 || !received.startsWith("CONNECT "))
                return;
            client->setProperty("tunnel", true);
            ++m_tunnels;
            if (m_mode == Stall)
                return;
            if (m_mode == AuthenticationRequired) {
                client->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                              "Proxy-Authenticate: Basic realm=\"proxy\"\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            const QByteArray target = received.mid(8, received.indexOf(' ', 8) - 8);
            const int colon = target.lastIndexOf(':');
            auto *upstream = new QTcpSocket(client);
            QObject::connect(upstream, &QTcpSocket::connected, client, [client, upstream, received, end] {
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                upstream->write(received.mid(end + 4));
            });
            QObject::connect(upstream, &QTcpSocket::readyRead, client,
                             [client, upstream] { client->write(upstream->readAll()); });
            QObject::connect(client, &QTcpSocket::readyRead, upstream,
                             [client, upstream] { upstream->write(client->readAll()); });
            QObject::connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
            upstream->connectToHost(QString::fromLatin1(target.left(colon)), quint16(target.mid(colon + 1).toUInt()));
        });
    }

    const Mode m_mode;
    Thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_listening;
    quint16 m_port = 0;
    bool m_stopped = false;
    std::atomic<int> m_tunnels{0};
};

#endif
