// The currency rate table against real files with real modification times
// and a real HTTP server on 127.0.0.1.

#include "exactcompare.h"
#include "feedserver.h"
#include "ratefixture.h"
#include "settingsguard.h"

#include "units/currency_p.h"
#include "ratetable/download_p.h"
#include "core/unit_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#if QT_VERSION_MAJOR < 6
#include <QTextCodec>
#endif

#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(FeedServer::Response)

using namespace Tavrim;

namespace
{

QStringList messages;
QMutex messagesMutex;

void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (qstrcmp(context.category, "quor.tavrim") != 0)
        return;
    static const char *levels[] = {"debug", "warning", "critical", "fatal", "info"};
    QMutexLocker lock(&messagesMutex);
    messages.append(QLatin1String(levels[type]) + QLatin1String(": ") + text);
}

QStringList takeMessages()
{
    QMutexLocker lock(&messagesMutex);
    return std::exchange(messages, {});
}

QByteArray feed(const QByteArray &cubes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<Cube><Cube time='2026-05-28'>\n"
        + cubes + "\n</Cube></Cube>\n</gesmes:Envelope>\n";
}

QByteArray usdFeed(const char *rate)
{
    return feed(QByteArray("<Cube currency='USD' rate='") + rate + "'/>");
}

QByteArray realFeed()
{
    QFile file(QStringLiteral(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Not a fault, so not above debug level.
const char *debugNoNetwork =
    "debug: currency conversion table update has no network connection, abort update";
const char *debugSwitchedOff = "debug: currency conversion table update switched off";
const char *infoObtained = "info: currency conversion table data obtained via network";
const char *criticalParse =
    "critical: currency conversion fetch could not parse obtained XML, update aborted";

// The messages logged above debug level.
QStringList aboveDebug(const QStringList &messages)
{
    QStringList found;
    for (const QString &message : messages) {
        if (!message.startsWith(QLatin1String("debug: ")))
            found.append(message);
    }
    return found;
}

// Whether a message starts with start.
bool logged(const QStringList &messages, const QString &start)
{
    return std::any_of(messages.cbegin(), messages.cend(),
                       [&](const QString &message) { return message.startsWith(start); });
}

double eurIn(const char *code)
{
    return Value(10, QStringLiteral("EUR")).convertTo(QString::fromLatin1(code)).number();
}

// One thread that runs the calls it is given, one at a time, while the
// caller waits; what the thread keeps of its own lasts from call to call.
class Worker
{
public:
    Worker()
        : thread([this] { loop(); })
    {
    }
    ~Worker()
    {
        run({}); // stops the loop
        thread.join();
    }

    void run(std::function<void()> call)
    {
        std::unique_lock<std::mutex> lock(mutex);
        pending = std::move(call);
        busy = true;
        changed.notify_all();
        changed.wait(lock, [this] { return !busy; });
    }

private:
    void loop()
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [this] { return busy; });
            const std::function<void()> call = std::move(pending);
            if (call)
                call();
            busy = false;
            changed.notify_all();
            if (!call)
                return;
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> pending;
    bool busy = false;
    std::thread thread; // last: it starts once the rest is made
};

// An authority and server certificates of the test's own, made with the
// openssl program: each server certificate is for 127.0.0.1 unless its name
// says otherwise, and signed by the authority unless self-signed.
struct Certificates {
    QByteArray authority;
    QByteArray key; // every server certificate's
    QByteArray trusted;
    QByteArray otherHost;
    QByteArray expired;
    QByteArray selfSigned;
    QString failure;

    static Certificates make(const QString &folder)
    {
        Certificates made;
        auto openssl = [&](const QStringList &arguments) {
            if (!made.failure.isEmpty())
                return;
            QProcess process;
            process.setWorkingDirectory(folder);
            process.start(QStringLiteral("openssl"), arguments);
            if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
                || process.exitCode() != 0)
                made.failure = QLatin1String("openssl ") + arguments.join(QLatin1Char(' ')) + QLatin1String(": ")
                    + process.errorString() + QString::fromLocal8Bit(process.readAllStandardError());
        };
        auto write = [&](const char *name, const QByteArray &text) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                made.failure = QLatin1String("cannot write ") + file.fileName();
        };
        auto read = [&](const char *name) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QString key = QStringLiteral("rsa:2048");
        openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), key,
                 QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                 QStringLiteral("-out"), QStringLiteral("ca.pem"), QStringLiteral("-days"),
                 QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Tavrim test authority")});
        openssl({QStringLiteral("req"), QStringLiteral("-newkey"), key, QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                 QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
        // Named for another host in both places: Qt 5 takes the common name
        // even beside alternative names.
        openssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-key"),
                 QStringLiteral("server.key"), QStringLiteral("-out"), QStringLiteral("other.csr"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=feeds.example.org")});
        write("ip.ext", "subjectAltName=IP:127.0.0.1\n");
        write("other.ext", "subjectAltName=DNS:feeds.example.org\n");
        // Signed by the authority for as many days as given; -1 ended yesterday.
        auto sign = [&](const char *request, const char *extensions, const char *days, const char *out) {
            openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                     QLatin1String(request), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                     QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                     QStringLiteral("-days"), QLatin1String(days), QStringLiteral("-extfile"),
                     QLatin1String(extensions), QStringLiteral("-out"), QLatin1String(out)});
        };
        sign("server.csr", "ip.ext", "2", "trusted.pem");
        sign("other.csr", "other.ext", "2", "other.pem");
        sign("server.csr", "ip.ext", "-1", "expired.pem");
        openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-key"),
                 QStringLiteral("server.key"), QStringLiteral("-days"), QStringLiteral("2"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                 QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-out"),
                 QStringLiteral("self.pem")});
        made.authority = read("ca.pem");
        made.key = read("server.key");
        made.trusted = read("trusted.pem");
        made.otherHost = read("other.pem");
        made.expired = read("expired.pem");
        made.selfSigned = read("self.pem");
        return made;
    }
};

// Puts back, whatever a test changes on its way, what the data location
// depends on.
class DataLocationState
{
public:
    DataLocationState()
        : organization(QCoreApplication::organizationName())
        , application(QCoreApplication::applicationName())
        , testMode(QStandardPaths::isTestModeEnabled())
#if QT_VERSION_MAJOR < 6
        , codec(QTextCodec::codecForLocale())
#endif
    {
    }
    ~DataLocationState()
    {
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
        QStandardPaths::setTestModeEnabled(testMode);
#if QT_VERSION_MAJOR < 6
        QTextCodec::setCodecForLocale(codec);
#endif
    }

private:
    const EnvironmentGuard dataHome{"XDG_DATA_HOME"};
    const EnvironmentGuard home{"HOME"};
    const CurrentDirectoryGuard current;
    const QString organization;
    const QString application;
    const bool testMode;
#if QT_VERSION_MAJOR < 6
    QTextCodec *const codec;
#endif
};

} // namespace

class TestRateTable : public QObject
{
    Q_OBJECT

    FeedServer server;
    QTemporaryDir dataHome;
    CatalogueRates catalogue;
    QString cachePath;

    void writeCache(const QByteArray &body, qint64 ageSeconds)
    {
        writeCacheAt(cachePath, body, ageSeconds);
    }

    // The start of every failed refresh: a good table (1 EUR = 1.25 USD) read
    // from the cache, which has since gone stale with other rates in it. The
    // cache's time is kept, to show that a failure leaves the file alone.
    void readGoodTableThenGoStale(QDateTime *cacheTime)
    {
        writeCache(usdFeed("1.25"), 10);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        writeCache(usdFeed("2"), 90000);
        *cacheTime = QFileInfo(cachePath).lastModified();
    }

    static void writeCacheAt(const QString &path, const QByteArray &body, qint64 ageSeconds)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(body);
        file.flush(); // before the time is set, which a later write would change
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
    }

    QByteArray cacheContent() const
    {
        QFile file(cachePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    double factor(UnitId id) const { return Converter().unit(id).toDefault(1); }

private slots:
    void initTestCase()
    {
        // Never the user's own cache.
        QVERIFY(dataHome.isValid());
        useLocalFeed(dataHome, server.url(), std::chrono::seconds(5));
        qInstallMessageHandler(captureMessages);
        QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim.debug=true"));
        catalogue = CatalogueRates::record();

        cachePath = RateFeed::cacheFilePath();
        QVERIFY(cachePath.startsWith(dataHome.path() + QLatin1Char('/')));
        QVERIFY(cachePath.endsWith(QLatin1String("/libtavrim/currency.xml")));
    }

    // Every case starts from the catalogue's factors, no cache file and a
    // table not read yet.
    void init()
    {
        QFile::remove(cachePath);
        catalogue.restore();
        qunsetenv("QUOR5ZELMAR_NO_DOWNLOAD");
        server.setResponse({"200 OK", realFeed()});
        takeMessages();
    }

    void firstConversionDownloads()
    {
        QVERIFY(!Currency::lastConversionTableUpdate().isValid());
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        TAVRIM_COMPARE_EXACT(eurIn("JPY"), 10 / (1 / 185.24));
        QCOMPARE(server.requests(), before + 1);
        QCOMPARE(cacheContent(), realFeed());
        QVERIFY(catalogue.currencies->rates.initialized);
        QCOMPARE(Currency::lastConversionTableUpdate(), QFileInfo(cachePath).lastModified());

        const QStringList log = takeMessages();
        QVERIFY(log.contains(QLatin1String("debug: currency conversion table sync started")));
        QVERIFY(log.contains(QLatin1String(infoObtained)));
        QVERIFY(log.contains(QLatin1String("debug: currency updated: \"United States Dollar\" 1.1617")));
    }

    void freshCacheIsReadOnce()
    {
        writeCache(usdFeed("1.25"), 100);
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        TAVRIM_COMPARE_EXACT(Value(10, QStringLiteral("USD")).convertTo(QStringLiteral("EUR")).number(), 8.0);
        // Read once: a changed file is not read again while it is fresh.
        writeCache(usdFeed("2"), 100);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QCOMPARE(server.requests(), before);
        QVERIFY(!takeMessages().contains(QLatin1String(infoObtained)));
    }

    // A table found fresh is looked at again within a second: a cache that
    // another process made stale meanwhile is noticed.
    void staleNoticedWithinASecond()
    {
        writeCache(usdFeed("1.25"), 100);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        const int before = server.requests();
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-90000),
                                 QFileDevice::FileModificationTime));
        file.close();
        QTRY_VERIFY_WITH_TIMEOUT((eurIn("USD"), server.requests() == before + 1), 5000);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
    }

    // A table found fresh is not looked at again for a second: a cache made
    // stale meanwhile is not noticed by the next conversion within it.
    void freshLookHeldForASecond()
    {
        writeCache(usdFeed("1.25"), 100);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5); // read
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5); // found fresh
        const int before = server.requests();
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-90000),
                                 QFileDevice::FileModificationTime));
        file.close();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QCOMPARE(server.requests(), before);
    }

    // The program shows the feed's own date and age, warns when the rates
    // are more than five days old, and says of the currencies the feed does
    // not list that it does not list them.
    void programShowsRates_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QDate>("published");
        const QDate today = QDate::currentDate();
        QTest::newRow("the feed of 2026-05-28") << realFeed() << QDate(2026, 5, 28);
        QTest::newRow("today's") << QByteArray(realFeed()).replace("2026-05-28", today.toString(Qt::ISODate).toLatin1())
                                 << today;
        QTest::newRow("five days old") << QByteArray(realFeed()).replace("2026-05-28", today.addDays(-5).toString(Qt::ISODate).toLatin1())
                                       << today.addDays(-5);
    }

    void programShowsRates()
    {
        QFETCH(QByteArray, body);
        QFETCH(QDate, published);
        // The program's cache: that of its application name, "tavrim".
        writeCacheAt(dataHome.path() + QLatin1String("/tavrim/libtavrim/currency.xml"), body, 10);
        QProcess tavrim;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        environment.insert(QStringLiteral("QUOR5ZELMAR_NO_DOWNLOAD"), QStringLiteral("1"));
        tavrim.setProcessEnvironment(environment);
        tavrim.start(QStringLiteral(TAVRIM_CLI), {QStringLiteral("--rates")});
        QVERIFY(tavrim.waitForFinished(60000));
        QCOMPARE(tavrim.exitCode(), 0);
        const QString out = QString::fromUtf8(tavrim.readAllStandardOutput());
        const QString err = QString::fromUtf8(tavrim.readAllStandardError());

        const qint64 days = published.daysTo(QDate::currentDate());
        const QString age = days == 0 ? QStringLiteral("today") : QStringLiteral("%1 days old").arg(days);
        QVERIFY2(out.contains(QStringLiteral("\nRates of %1 (%2).\n").arg(published.toString(Qt::ISODate), age)),
                 qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("  USD  1.1617        United States Dollar\n")), qPrintable(out));
        // RUB since 2022; BGN, EEK, LTL and LVL have rates fixed by law.
        QVERIFY2(out.contains(QLatin1String("  BGN  1.95583       Bulgarian Lev\n")), qPrintable(out));
        QVERIFY2(out.endsWith(QLatin1String("Not in the feed: RUB\n")), qPrintable(out));
        QCOMPARE(out.contains(QStringLiteral("\nWarning: the rates are %1 days old;").arg(days)), days > 5);
        QCOMPARE(err, QString());
    }

    void staleness_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("downloads");
        QTest::newRow("exactly a day") << qint64(86400) << false;
        QTest::newRow("a day and a second") << qint64(86401) << true;
        // A wrong clock must not freeze the rates.
        QTest::newRow("from the future") << qint64(-3600) << true;
        QTest::newRow("missing") << qint64(-1) << true;
    }

    void staleness()
    {
        QFETCH(qint64, age);
        QFETCH(bool, downloads);
        if (age != -1)
            writeCache(usdFeed("1.25"), age);
        catalogue.currencies->rates.initialized = true; // only the file's age decides
        const int before = server.requests();
        eurIn("USD");
        QCOMPARE(server.requests(), before + (downloads ? 1 : 0));
    }

    void syncWithOwnMaxAge()
    {
        writeCache(usdFeed("1.25"), 100);
        UnitCategory category = Converter().category(CurrencyCategory);
        const int before = server.requests();
        category.syncConversionTable(std::chrono::seconds(200));
        QCOMPARE(server.requests(), before);
        TAVRIM_COMPARE_EXACT(factor(Usd), 0.8);
        category.syncConversionTable(std::chrono::seconds(50));
        QCOMPARE(server.requests(), before + 1);
        TAVRIM_COMPARE_EXACT(factor(Usd), 1 / 1.1617);
        // Every other category ignores the request.
        Converter().category(LengthCategory).syncConversionTable(std::chrono::seconds(0));
    }

    // A wrong clock cannot freeze the rates: for a conversion and for an
    // explicit refresh with any maximum age, a cache file from the future
    // is stale.
    void futureCache_data()
    {
        QTest::addColumn<qint64>("maxAge");
        QTest::newRow("a day") << qint64(86400);
        QTest::newRow("any age") << std::numeric_limits<qint64>::max();
    }

    void futureCache()
    {
        QFETCH(qint64, maxAge);
        writeCache(usdFeed("1.25"), -30 * 86400);
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
        QCOMPARE(cacheContent(), realFeed());
        QVERIFY(QFileInfo(cachePath).lastModified() <= QDateTime::currentDateTime());

        writeCache(usdFeed("1.25"), -30 * 86400);
        Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(maxAge));
        QCOMPARE(server.requests(), before + 2);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QCOMPARE(cacheContent(), realFeed());
        QVERIFY(QFileInfo(cachePath).lastModified() <= QDateTime::currentDateTime());
    }

    // After a failed download conversions hold back for a minute, then two,
    // four, ... up to an hour while downloads keep failing; a good download
    // ends it. Explicit refreshes always try.
    void backOff()
    {
        writeCache(usdFeed("1.25"), 90000);
        server.setResponse({"503 Service Unavailable", "busy"});
        UnitCategory category = Converter().category(CurrencyCategory);
        const RateTable &table = catalogue.currencies->rates;
        QCOMPARE(TestSupport::backOffLeft(table).count(), qint64(0));
        const qint64 expected[] = {60, 120, 240, 480, 960, 1920, 3600, 3600};
        int requests = server.requests();
        for (const qint64 seconds : expected) {
            category.syncConversionTable(std::chrono::seconds(86400));
            QCOMPARE(server.requests(), ++requests);
            QCOMPARE(TestSupport::backOffLeft(table).count(), seconds);
            eurIn("USD");
            QCOMPARE(server.requests(), requests);
        }
        server.setResponse({"200 OK", realFeed()});
        category.syncConversionTable(std::chrono::seconds(86400));
        QCOMPARE(server.requests(), ++requests);
        QCOMPARE(TestSupport::backOffLeft(table).count(), qint64(0));
        // Stale again: the next conversion downloads.
        writeCache(realFeed(), 90000);
        eurIn("USD");
        QCOMPARE(server.requests(), ++requests);
    }

    // The pause outlives the process that failed: the next one (a process
    // that starts now, with the other's back-off file beside the cache)
    // does not download, and converts at once with the stale cache's rates,
    // however many conversions it makes; an explicit refresh still tries.
    void backOffOutlivesTheProcess()
    {
        writeCache(usdFeed("1.25"), 90000);
        server.setResponse({"200 OK", realFeed(), FeedServer::Response::Silent});
        RateFeed::settings().timeout = std::chrono::milliseconds(500);
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QCOMPARE(server.requests(), before + 1);
        const QString backOffFile = cachePath + QLatin1String(".backoff");
        QVERIFY(QFileInfo(backOffFile).isFile());

        for (int process = 0; process < 3; ++process) {
            TestSupport::forget(catalogue.currencies->rates); // the next process
            UnitPrivate::get(Converter().unit(Usd))->setUnitMultiplier(qQNaN());
            QElapsedTimer timer;
            timer.start();
            TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
            TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
            QVERIFY2(timer.elapsed() < 400, qPrintable(QString::number(timer.elapsed())));
            QCOMPARE(server.requests(), before + 1);
            const qint64 left = TestSupport::backOffLeft(catalogue.currencies->rates).count();
            QVERIFY2(left > 50 && left <= 60, qPrintable(QString::number(left)));
        }
        // The next failure, in another process, doubles the pause.
        const TableSync sync = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(86400));
        RateFeed::settings().timeout = std::chrono::seconds(5);
        QCOMPARE(sync.status, TableSync::TimedOut);
        QCOMPARE(server.requests(), before + 2);
        TestSupport::forget(catalogue.currencies->rates);
        const qint64 left = TestSupport::backOffLeft(catalogue.currencies->rates).count();
        QVERIFY2(left > 110 && left <= 120, qPrintable(QString::number(left)));
        // A good download ends it, for every process.
        server.setResponse({"200 OK", realFeed()});
        QCOMPARE(Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(86400)).status,
                 TableSync::Updated);
        QVERIFY(!QFileInfo::exists(backOffFile));
        TestSupport::forget(catalogue.currencies->rates);
        QCOMPARE(TestSupport::backOffLeft(catalogue.currencies->rates).count(), qint64(0));
    }

    // A server's Retry-After on a 429 or 503 sets the pause, in seconds or
    // as an HTTP date, at most a day; on another status it is not read.
    void retryAfter_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<qint64>("pause");
        const QByteArray inTwoHours =
            QLocale::c().toString(QDateTime::currentDateTimeUtc().addSecs(7200), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
        QTest::newRow("429, an hour") << QByteArray("429 Too Many Requests") << QByteArray("3600") << qint64(3600);
        QTest::newRow("503, ten minutes") << QByteArray("503 Service Unavailable") << QByteArray("600") << qint64(600);
        QTest::newRow("429, two days: a day") << QByteArray("429 Too Many Requests") << QByteArray("172800")
                                             << qint64(86400);
        QTest::newRow("429, an HTTP date") << QByteArray("429 Too Many Requests") << inTwoHours << qint64(7200);
        QTest::newRow("429, not a time") << QByteArray("429 Too Many Requests") << QByteArray("soon") << qint64(60);
        QTest::newRow("500: not read") << QByteArray("500 Internal Server Error") << QByteArray("3600") << qint64(60);
    }

    void retryAfter()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(qint64, pause);
        writeCache(usdFeed("1.25"), 90000);
        server.setResponse({status, "busy", FeedServer::Response::Complete, 0, "Retry-After: " + retryAfter + "\r\n"});
        const int before = server.requests();
        // Three processes, one request.
        for (int process = 0; process < 3; ++process) {
            TestSupport::forget(catalogue.currencies->rates);
            TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        }
        QCOMPARE(server.requests(), before + 1);
        const qint64 left = TestSupport::backOffLeft(catalogue.currencies->rates).count();
        QVERIFY2(left > pause - 10 && left <= pause, qPrintable(QString::number(left)));
    }

    // While one thread downloads, a conversion that has its rates (a fixed
    // one, or a floating one already read) does not wait for it; eight that
    // have none wait for that one download, share its outcome and make no
    // other. Each wait is one transfer bound at most (here 1 s, with a
    // generous margin; without the sharing the last would wait eight).
    void waitersShareOneRun()
    {
        const std::chrono::milliseconds bound(1000);
        RateFeed::settings().timeout = bound;
        server.setResponse({"200 OK", realFeed(), FeedServer::Response::Silent});
        writeCache(usdFeed("1.25"), 3 * 86400);
        const int before = server.requests();

        std::vector<std::thread> threads;
        std::vector<qint64> waited(8);
        std::vector<double> usd(8);
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([&, i] {
                QElapsedTimer timer;
                timer.start();
                usd[i] = eurIn("USD");
                waited[i] = timer.elapsed();
            });
        }
        QTRY_COMPARE_WITH_TIMEOUT(server.requests(), before + 1, 5000);
        QElapsedTimer fixed;
        fixed.start();
        TAVRIM_COMPARE_EXACT(Value(100, QStringLiteral("DEM")).convertTo(QStringLiteral("EUR")).number(), 100 / 1.95583);
        const qint64 fixedWaited = fixed.elapsed();
        for (std::thread &thread : threads)
            thread.join();
        RateFeed::settings().timeout = std::chrono::seconds(5);

        QCOMPARE(server.requests(), before + 1);
        QVERIFY2(fixedWaited < bound.count() / 2, qPrintable(QString::number(fixedWaited)));
        for (int i = 0; i < 8; ++i) {
            QVERIFY2(waited[i] < bound.count() + 1500, qPrintable(QString::number(waited[i])));
            // The stale cache's rates, taken after the failed download.
            TAVRIM_COMPARE_EXACT(usd[i], 12.5);
        }
        // A floating currency that has its rate no longer waits either.
        server.setResponse({"200 OK", realFeed(), FeedServer::Response::Silent});
        std::thread downloading([] {
            Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
        });
        QTRY_COMPARE_WITH_TIMEOUT(server.requests(), before + 2, 5000);
        QElapsedTimer floating;
        floating.start();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        const qint64 floatingWaited = floating.elapsed();
        downloading.join();
        QVERIFY2(floatingWaited < bound.count() / 2, qPrintable(QString::number(floatingWaited)));
    }

    void noDownloadSwitch()
    {
        qputenv("QUOR5ZELMAR_NO_DOWNLOAD", ""); // present, even empty
        const int before = server.requests();
        QVERIFY(!Value(10, QStringLiteral("USD")).convertTo(QStringLiteral("EUR")).isValid());
        TAVRIM_COMPARE_EXACT(Value(100, QStringLiteral("DEM")).convertTo(QStringLiteral("EUR")).number(), 100 / 1.95583);
        // Said to whoever asks (syncConversionTable), never as a warning.
        const QStringList log = takeMessages();
        QVERIFY2(aboveDebug(log).isEmpty(), qPrintable(aboveDebug(log).join(QLatin1Char('\n'))));
        QVERIFY(log.contains(QLatin1String(debugSwitchedOff)));
        const TableSync sync = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
        QCOMPARE(sync.status, TableSync::DownloadsSwitchedOff);
        QCOMPARE(sync.reason, QStringLiteral("downloads are switched off"));

        // A stale cache is read again at every conversion.
        writeCache(usdFeed("1.25"), 90000);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        writeCache(usdFeed("2"), 90000);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 20.0);
        QCOMPARE(server.requests(), before);
    }

    void noNetwork()
    {
        RateFeed::settings().networkAvailable = [] { return false; };
        writeCache(usdFeed("1.25"), 90000);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        RateFeed::settings().networkAvailable = [] { return true; };
        QVERIFY(takeMessages().contains(QLatin1String(debugNoNetwork)));
        RateFeed::settings().networkAvailable = [] { return false; };
        const TableSync sync = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
        RateFeed::settings().networkAvailable = [] { return true; };
        QCOMPARE(sync.status, TableSync::NoNetwork);
        QCOMPARE(sync.reason, QStringLiteral("no network connection"));
    }

    // Entries that are not usable rates of known currencies change nothing.
    void feedEntries_data()
    {
        QTest::addColumn<QByteArray>("cubes");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("factor");

        const double nan = qQNaN();
        QTest::newRow("USD 1.25") << QByteArray("<Cube currency='USD' rate='1.25'/>") << int(Usd) << 0.8;
        // A rate fixed by law stays, whatever a feed says.
        QTest::newRow("HRK's fixed rate stays")
            << QByteArray("<Cube currency='HRK' rate='8'/>") << int(Hrk) << 1 / 7.5345;
        QTest::newRow("a fixed rate listed stays")
            << QByteArray("<Cube currency='DEM' rate='2'/>") << int(Dem) << 1 / 1.95583;
        QTest::newRow("BGN, fixed since 2026, stays")
            << QByteArray("<Cube currency='BGN' rate='1.9558'/>") << int(Bgn) << 1 / 1.95583;
        QTest::newRow("unknown code") << QByteArray("<Cube currency='XXX' rate='2'/>") << int(Usd) << nan;
        QTest::newRow("code in another case") << QByteArray("<Cube currency='usd' rate='2'/>") << int(Usd) << nan;
        QTest::newRow("zero rate") << QByteArray("<Cube currency='USD' rate='0'/>") << int(Usd) << nan;
        QTest::newRow("tiny rate") << QByteArray("<Cube currency='USD' rate='1e-13'/>") << int(Usd) << nan;
        QTest::newRow("malformed rate") << QByteArray("<Cube currency='USD' rate='1,25'/>") << int(Usd) << nan;
        QTest::newRow("no rate") << QByteArray("<Cube currency='USD'/>") << int(Usd) << nan;
        QTest::newRow("negative rate") << QByteArray("<Cube currency='USD' rate='-1.25'/>") << int(Usd) << nan;
        QTest::newRow("NaN rate") << QByteArray("<Cube currency='USD' rate='nan'/>") << int(Usd) << nan;
        QTest::newRow("infinite rate") << QByteArray("<Cube currency='USD' rate='inf'/>") << int(Usd) << nan;
        QTest::newRow("element in another case") << QByteArray("<cube currency='USD' rate='2'/>") << int(Usd) << nan;
        QTest::newRow("no currency attribute") << QByteArray("<Cube rate='2'/>") << int(Usd) << nan;
        QTest::newRow("fixed rates stay unless listed")
            << QByteArray("<Cube currency='USD' rate='2'/>") << int(Hrk) << 1 / 7.5345;
        // Every factor rests on the euro's: an entry for it, by any name,
        // would put every legacy currency's fixed rate wrong.
        QTest::newRow("the euro's code") << QByteArray("<Cube currency='EUR' rate='0.978'/>") << int(Eur) << 1.0;
        QTest::newRow("the euro's name") << QByteArray("<Cube currency='euro' rate='0.978'/>") << int(Eur) << 1.0;
        QTest::newRow("the euro's sign") << QByteArray("<Cube currency='€' rate='0.978'/>") << int(Eur) << 1.0;
        // Codes only: a synonym, a sign or a name finds a currency when a
        // user types it, never in the feed.
        QTest::newRow("a synonym") << QByteArray("<Cube currency='dollar' rate='2'/>") << int(Usd) << nan;
        QTest::newRow("a sign") << QByteArray("<Cube currency='$' rate='2'/>") << int(Usd) << nan;
        QTest::newRow("a description")
            << QByteArray("<Cube currency='United States Dollar' rate='2'/>") << int(Usd) << nan;
        QTest::newRow("a synonym of four currencies")
            << QByteArray("<Cube currency='franc' rate='2'/>") << int(Chf) << nan;
        QTest::newRow("a code with a blank") << QByteArray("<Cube currency='USD ' rate='2'/>") << int(Usd) << nan;
        // A rate is at most 1e12: beyond, amounts overflow to infinity.
        QTest::newRow("1e308") << QByteArray("<Cube currency='USD' rate='1e308'/>") << int(Usd) << nan;
        QTest::newRow("just above 1e12") << QByteArray("<Cube currency='USD' rate='1.000001e12'/>") << int(Usd) << nan;
        QTest::newRow("1e12") << QByteArray("<Cube currency='USD' rate='1e12'/>") << int(Usd) << 1e-12;
        // And above 1e-12: below, factors overflow likewise.
        QTest::newRow("1e-12") << QByteArray("<Cube currency='USD' rate='1e-12'/>") << int(Usd) << nan;
        QTest::newRow("just above 1e-12")
            << QByteArray("<Cube currency='USD' rate='1.0000001e-12'/>") << int(Usd) << 1 / 1.0000001e-12;
    }

    void feedEntries()
    {
        QFETCH(QByteArray, cubes);
        QFETCH(int, unit);
        QFETCH(double, factor);
        writeCache(feed(cubes), 10);
        Value(1, QStringLiteral("EUR")).convertTo(QStringLiteral("USD"));
        TAVRIM_COMPARE_EXACT(this->factor(UnitId(unit)), factor);
        QVERIFY(catalogue.currencies->rates.initialized);
    }

    // Elements nested up to 16 deep are read; deeper, the document is
    // refused at the first element too deep, before the rate inside it.
    void nesting_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("taken");
        // feed() nests the entries four deep, as the bank's feed does.
        QTest::newRow("16 deep") << 16 << true;
        QTest::newRow("17 deep") << 17 << false;
    }

    void nesting()
    {
        QFETCH(int, depth);
        QFETCH(bool, taken);
        const int wrapping = depth - 4;
        writeCache(feed(QByteArray("<a>").repeated(wrapping) + "<Cube currency='USD' rate='1.25'/>"
                        + QByteArray("</a>").repeated(wrapping)),
                   10);
        eurIn("USD");
        TAVRIM_COMPARE_EXACT(factor(Usd), taken ? 0.8 : qQNaN());
        QCOMPARE(bool(catalogue.currencies->rates.initialized), taken);
        QCOMPARE(takeMessages().contains(QLatin1String(criticalParse)), !taken);
    }

    // A malformed cache is refused whole, even the rates before the error;
    // the table counts as unread.
    void malformedCache()
    {
        writeCache(feed("<Cube currency='USD' rate='1.25'/>") + "<trailing><unclosed>", 10);
        eurIn("USD");
        TAVRIM_COMPARE_EXACT(factor(Usd), qQNaN());
        QVERIFY(!catalogue.currencies->rates.initialized);
        QVERIFY(takeMessages().contains(QLatin1String(criticalParse)));
        // Not read again while it stays as it is, though the table counts
        // as unread.
        UnitPrivate::get(Converter().unit(Usd))->setUnitMultiplier(0.5);
        eurIn("USD");
        eurIn("JPY");
        TAVRIM_COMPARE_EXACT(factor(Usd), 0.5);
        QVERIFY(!takeMessages().contains(QLatin1String(criticalParse)));
        QVERIFY(!catalogue.currencies->rates.initialized);
        // Changed, it is read again.
        writeCache(feed("<Cube currency='USD' rate='1.6'/>"), 10);
        eurIn("USD");
        TAVRIM_COMPARE_EXACT(factor(Usd), 0.625);
        QVERIFY(catalogue.currencies->rates.initialized);
    }

    // A refused cache is remembered by its time as well as its size: one
    // rewritten in place at the same size is read again.
    void malformedCacheRewrittenAtTheSameSize()
    {
        const QByteArray malformed = feed("<Cube currency='USD' rate='1.25'/>") + "<trailing><unclosed>";
        writeCache(malformed, 20);
        eurIn("USD");
        TAVRIM_COMPARE_EXACT(factor(Usd), qQNaN());
        QVERIFY(takeMessages().contains(QLatin1String(criticalParse)));
        const qint64 refusedTime = QFileInfo(cachePath).fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
        QByteArray good = feed("<Cube currency='USD' rate='1.6'/>");
        QVERIFY(good.size() < malformed.size());
        good += QByteArray(malformed.size() - good.size(), ' ');
        writeCache(good, 10);
        QCOMPARE(QFileInfo(cachePath).size(), qint64(malformed.size()));
        QVERIFY(QFileInfo(cachePath).fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() != refusedTime);
        eurIn("USD");
        TAVRIM_COMPARE_EXACT(factor(Usd), 0.625);
        QVERIFY(catalogue.currencies->rates.initialized);
    }

    // An explicit refresh says that a fresh cache is not a whole feed, and
    // the next one, while the file stays as it is, downloads in its place.
    void explicitRefreshOfARefusedCache()
    {
        writeCache(realFeed().left(900), 10);
        UnitCategory category = Converter().category(CurrencyCategory);
        const int before = server.requests();
        const TableSync read = category.syncConversionTable(std::chrono::seconds(86400));
        QCOMPARE(read.status, TableSync::NotAFeed);
        QCOMPARE(server.requests(), before);
        TAVRIM_COMPARE_EXACT(factor(Usd), qQNaN());
        const TableSync replaced = category.syncConversionTable(std::chrono::seconds(86400));
        QCOMPARE(replaced.status, TableSync::Updated);
        QCOMPARE(server.requests(), before + 1);
        QCOMPARE(cacheContent(), realFeed());
        TAVRIM_COMPARE_EXACT(factor(Usd), 1 / 1.1617);
    }

    // A failed download keeps the old rates and leaves the old cache unread;
    // conversions do not download again for the back-off, an explicit
    // refresh does.
    void failedDownloads_data()
    {
        QTest::addColumn<FeedServer::Response>("response");
        QTest::addColumn<QString>("message");

        const QString network = QStringLiteral("critical: currency conversion table network error ");
        QTest::newRow("HTTP 500") << FeedServer::Response{"500 Internal Server Error", "oops"}
                                  << network + "HTTP 500";
        QTest::newRow("HTTP 404") << FeedServer::Response{"404 Not Found", "<html/>"}
                                  << network + "HTTP 404";
        QTest::newRow("closed mid-body")
            << FeedServer::Response{"200 OK", realFeed(), FeedServer::Response::CloseMidBody}
            << network + "broken response: transfer closed with ";
        QTest::newRow("error page with 200")
            << FeedServer::Response{"200 OK", "<html><body>Sign in to the network</body></html>"}
            << QString::fromLatin1(criticalParse);
        QTest::newRow("garbage") << FeedServer::Response{"200 OK", "\x01\x02garbage"}
                                 << QString::fromLatin1(criticalParse);
        QTest::newRow("empty 200") << FeedServer::Response{"200 OK", ""}
                                   << QString::fromLatin1(criticalParse);
        QTest::newRow("truncated feed") << FeedServer::Response{"200 OK", realFeed().left(900)}
                                        << QString::fromLatin1(criticalParse);
        QTest::newRow("feed without a usable rate")
            << FeedServer::Response{"200 OK", feed("<Cube currency='USD' rate='0'/>")}
            << QString::fromLatin1(criticalParse);
        QTest::newRow("redirect")
            << FeedServer::Response{"302 Found", "<html>moved</html>", FeedServer::Response::Complete,
                                    0, "Location: http://127.0.0.1:1/elsewhere.xml\r\n"}
            << network + "HTTP 302";
    }

    void failedDownloads()
    {
        QFETCH(FeedServer::Response, response);
        QFETCH(QString, message);

        QDateTime cacheTime;
        readGoodTableThenGoStale(&cacheTime);
        if (QTest::currentTestFailed())
            return;
        server.setResponse(response);
        takeMessages();

        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5); // old rates, the cache not read
        QCOMPARE(server.requests(), before + 1);
        const QStringList log = takeMessages();
        QVERIFY2(logged(log, message), qPrintable(log.join(QLatin1Char('\n'))));
        QCOMPARE(cacheContent(), usdFeed("2"));
        QCOMPARE(QFileInfo(cachePath).lastModified(), cacheTime);
        QVERIFY(!catalogue.currencies->rates.initialized);
        QCOMPARE(TestSupport::backOffLeft(catalogue.currencies->rates).count(), qint64(60));

        eurIn("USD");
        QCOMPARE(server.requests(), before + 1);
        Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(86400));
        QCOMPARE(server.requests(), before + 2);
    }

    // Without a usable network module a download fails like any network
    // error: the old rates stay and the old cache is left unread.
    void networkModuleUnusable_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("message");
        const QString network = QStringLiteral("critical: currency conversion table network error ");
        QTest::newRow("no such file") << QByteArray("/nonexistent/libtavrim-network.so")
                                      << network + "network module not loaded: ";
        QTest::newRow("not a shared object")
            << QByteArray(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml")
            << network + "network module not loaded: ";
        QTest::newRow("no entry point") << QByteArray(TAVRIM_QT_CORE_LIBRARY)
                                        << network + "network module not usable: ";
        QTest::newRow("no file name") << QByteArray() << network + "no network module";
    }

    void networkModuleUnusable()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, message);

        QDateTime cacheTime;
        readGoodTableThenGoStale(&cacheTime);
        if (QTest::currentTestFailed())
            return;
        takeMessages();

        RateFeed::Settings &settings = RateFeed::settings();
        const RateFeed::Settings saved = settings;
        settings.networkModule = module;
        // The default check asks the module too, and leaves it to the
        // download to report that there is none.
        settings.networkAvailable = RateFeed::defaultSettings().networkAvailable;
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        settings = saved;

        QCOMPARE(server.requests(), before);
        const QStringList log = takeMessages();
        const auto found = std::find_if(log.cbegin(), log.cend(), [&](const QString &line) {
            return line.startsWith(message);
        });
        QVERIFY2(found != log.cend(), qPrintable(log.join(QLatin1Char('\n'))));
        QCOMPARE(cacheContent(), usdFeed("2"));
        QCOMPARE(QFileInfo(cachePath).lastModified(), cacheTime);
        QVERIFY(!catalogue.currencies->rates.initialized);

        // The module named in the settings is used again, by a refresh that
        // the back-off does not hold back.
        Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(86400));
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
    }

    // A real HTTPS server on 127.0.0.1: a certificate of the authority that
    // the test seam trusts is taken; one that the system's authorities do
    // not vouch for, a self-signed one, one for another host name and an
    // expired one are each refused as network errors with nothing taken.
    void https_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<bool>("trustTheAuthority");
        QTest::addColumn<bool>("taken");
        QTest::newRow("signed by the trusted authority") << QStringLiteral("trusted") << true << true;
        QTest::newRow("the authority not trusted") << QStringLiteral("trusted") << false << false;
        QTest::newRow("self-signed") << QStringLiteral("self-signed") << true << false;
        QTest::newRow("for another host name") << QStringLiteral("other host") << true << false;
        QTest::newRow("expired") << QStringLiteral("expired") << true << false;
    }

    void https()
    {
        QFETCH(QString, certificate);
        QFETCH(bool, trustTheAuthority);
        QFETCH(bool, taken);
        if (!QSslSocket::supportsSsl())
            QFAIL("Qt Network has no TLS here");
        static QTemporaryDir folder;
        static const Certificates certificates = Certificates::make(folder.path());
        QVERIFY2(certificates.failure.isEmpty(), qPrintable(certificates.failure));
        const QByteArray pem = certificate == QLatin1String("trusted") ? certificates.trusted
            : certificate == QLatin1String("self-signed")               ? certificates.selfSigned
            : certificate == QLatin1String("other host")                ? certificates.otherHost
                                                                        : certificates.expired;
        FeedServer secure(pem, certificates.key);
        secure.setResponse({"200 OK", realFeed()});

        QDateTime cacheTime;
        readGoodTableThenGoStale(&cacheTime);
        if (QTest::currentTestFailed())
            return;
        takeMessages();

        RateFeed::Settings &settings = RateFeed::settings();
        const RateFeed::Settings saved = settings;
        settings.url = secure.url();
        if (trustTheAuthority)
            settings.trustedAuthorities = certificates.authority;
        const double usd = eurIn("USD");
        settings = saved;

        const QStringList log = takeMessages();
        if (taken) {
            TAVRIM_COMPARE_EXACT(usd, 10 / (1 / 1.1617));
            QCOMPARE(secure.requests(), 1);
            QCOMPARE(cacheContent(), realFeed());
            return;
        }
        TAVRIM_COMPARE_EXACT(usd, 12.5);
        QCOMPARE(secure.requests(), 0); // refused before the request
        QVERIFY2(logged(log, QStringLiteral("critical: currency conversion table network error "
                                            "certificate not trusted: ")),
                 qPrintable(log.join(QLatin1Char('\n'))));
        QCOMPARE(cacheContent(), usdFeed("2"));
        QCOMPARE(QFileInfo(cachePath).lastModified(), cacheTime);
    }

    // What an explicit refresh says when it gets no new rates, for each
    // way a download fails, and that the proxy variables are read as curl
    // reads them for every program: a proxy that refuses, stalls or asks
    // for a password is a failure, never a connection straight to the
    // server. Each failure keeps the rates and the cache as they were.
    void reasons_data()
    {
        QTest::addColumn<QString>("where"); // "http", "https", or a URL
        QTest::addColumn<FeedServer::Response>("response");
        QTest::addColumn<QByteArray>("proxyVariable"); // "" for none
        QTest::addColumn<int>("proxy"); // ProxyServer::Mode, or -1: a closed port
        QTest::addColumn<QByteArray>("noProxy");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason"); // how it starts
        const FeedServer::Response feed{"200 OK", realFeed()};
        const QString http = QStringLiteral("http");
        const QString https = QStringLiteral("https");
        const int closed = -1;
        const int none = -2;

        QTest::newRow("updated") << https << feed << QByteArray() << none << QByteArray()
                                 << int(TableSync::Updated) << QString();
        QTest::newRow("host not found")
            << QStringLiteral("https://feed.invalid/eurofxref-daily.xml") << feed << QByteArray() << none
            << QByteArray() << int(TableSync::HostNotFound) << QStringLiteral("host not found: feed.invalid");
        QTest::newRow("connection refused")
            << QStringLiteral("http://127.0.0.1:1/eurofxref-daily.xml") << feed << QByteArray() << none
            << QByteArray() << int(TableSync::ConnectionFailed)
            << QStringLiteral("could not connect to 127.0.0.1: ");
        QTest::newRow("certificate not trusted")
            << QStringLiteral("untrusted") << feed << QByteArray() << none << QByteArray()
            << int(TableSync::CertificateNotTrusted) << QStringLiteral("certificate not trusted: ");
        QTest::newRow("HTTP 500") << http << FeedServer::Response{"500 Internal Server Error", realFeed()}
                                  << QByteArray() << none << QByteArray() << int(TableSync::HttpError)
                                  << QStringLiteral("HTTP 500");
        QTest::newRow("206 Partial Content")
            << http << FeedServer::Response{"206 Partial Content", realFeed()} << QByteArray() << none
            << QByteArray() << int(TableSync::HttpError) << QStringLiteral("HTTP 206");
        QTest::newRow("response above 1 MiB")
            << http << FeedServer::Response{"200 OK", realFeed() + QByteArray(1024 * 1024, ' ')}
            << QByteArray() << none << QByteArray() << int(TableSync::ResponseTooLarge)
            << QStringLiteral("response above 1 MiB");
        QTest::newRow("no answer")
            << http << FeedServer::Response{"200 OK", realFeed(), FeedServer::Response::Silent}
            << QByteArray() << none << QByteArray() << int(TableSync::TimedOut)
            << QStringLiteral("no answer within 1 s");
        QTest::newRow("conflicting lengths")
            << http
            << FeedServer::Response{"", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\nContent-Length: "
                                        + QByteArray::number(realFeed().size()) + "\r\n\r\n" + realFeed(),
                                    FeedServer::Response::Raw}
            << QByteArray() << none << QByteArray() << int(TableSync::BrokenResponse)
            << QStringLiteral("conflicting Content-Length headers");
        QTest::newRow("not a feed") << http << FeedServer::Response{"200 OK", "<html>Sign in</html>"}
                                    << QByteArray() << none << QByteArray() << int(TableSync::NotAFeed)
                                    << QStringLiteral("the response is not a rate feed");

        QTest::newRow("through https_proxy") << https << feed << QByteArray("https_proxy")
                                             << int(ProxyServer::Relay) << QByteArray()
                                             << int(TableSync::Updated) << QString();
        QTest::newRow("through HTTPS_PROXY") << https << feed << QByteArray("HTTPS_PROXY")
                                             << int(ProxyServer::Relay) << QByteArray()
                                             << int(TableSync::Updated) << QString();
        QTest::newRow("through all_proxy") << https << feed << QByteArray("all_proxy")
                                           << int(ProxyServer::Relay) << QByteArray()
                                           << int(TableSync::Updated) << QString();
        QTest::newRow("https_proxy refuses the connection")
            << https << feed << QByteArray("https_proxy") << closed << QByteArray()
            << int(TableSync::ProxyFailed) << QStringLiteral("proxy refused the connection: http://127.0.0.1:");
        QTest::newRow("ALL_PROXY refuses the connection")
            << https << feed << QByteArray("ALL_PROXY") << closed << QByteArray()
            << int(TableSync::ProxyFailed) << QStringLiteral("proxy refused the connection: http://127.0.0.1:");
        QTest::newRow("the proxy asks for a password")
            << https << feed << QByteArray("https_proxy") << int(ProxyServer::AuthenticationRequired)
            << QByteArray() << int(TableSync::ProxyFailed)
            << QStringLiteral("proxy refused the connection: it asks for a password (HTTP 407)");
        QTest::newRow("the proxy stalls")
            << https << feed << QByteArray("https_proxy") << int(ProxyServer::Stall) << QByteArray()
            << int(TableSync::ProxyFailed) << QStringLiteral("no answer from the proxy within 1 s: ");
        QTest::newRow("no_proxy names the host")
            << https << feed << QByteArray("https_proxy") << closed << QByteArray("localhost,127.0.0.1")
            << int(TableSync::Updated) << QString();
        // Upper case only for https: for http curl takes the lower-case
        // http_proxy alone, on purpose (a CGI program's HTTP_PROXY comes
        // from a request's "Proxy:" header).
        QTest::newRow("HTTP_PROXY is not read for http")
            << http << feed << QByteArray("HTTP_PROXY") << closed << QByteArray()
            << int(TableSync::Updated) << QString();
        QTest::newRow("http_proxy for http")
            << http << feed << QByteArray("http_proxy") << closed << QByteArray()
            << int(TableSync::ProxyFailed) << QStringLiteral("proxy refused the connection: http://127.0.0.1:");
    }

    void reasons()
    {
        QFETCH(QString, where);
        QFETCH(FeedServer::Response, response);
        QFETCH(QByteArray, proxyVariable);
        QFETCH(int, proxy);
        QFETCH(QByteArray, noProxy);
        QFETCH(int, status);
        QFETCH(QString, reason);
        static QTemporaryDir folder;
        static const Certificates certificates = Certificates::make(folder.path());
        QVERIFY2(certificates.failure.isEmpty(), qPrintable(certificates.failure));

        FeedServer secure(certificates.trusted, certificates.key);
        secure.setResponse(response);
        server.setResponse(response);
        QDateTime cacheTime;
        readGoodTableThenGoStale(&cacheTime);
        if (QTest::currentTestFailed())
            return;

        RateFeed::Settings &settings = RateFeed::settings();
        const RateFeed::Settings saved = settings;
        // 1 s where the bound is what the row is about; elsewhere room for a
        // TLS handshake under valgrind.
        settings.timeout = std::chrono::seconds(reason.contains(QLatin1String("within 1 s")) ? 1 : 10);
        const bool viaHttps = where == QLatin1String("https") || where == QLatin1String("untrusted");
        settings.url = where == QLatin1String("http") ? server.url() : viaHttps ? secure.url() : QUrl(where);
        if (where == QLatin1String("https"))
            settings.trustedAuthorities = certificates.authority;
        std::unique_ptr<ProxyServer> proxyServer;
        QByteArray proxyUrl = "http://127.0.0.1:1";
        if (proxy >= 0) {
            proxyServer.reset(new ProxyServer(ProxyServer::Mode(proxy)));
            proxyUrl = proxyServer->url();
        }
        std::optional<EnvironmentGuard> proxyGuard;
        if (!proxyVariable.isEmpty())
            proxyGuard.emplace(proxyVariable.constData(), proxyUrl);
        const EnvironmentGuard noProxyGuard("no_proxy");
        if (!noProxy.isEmpty())
            qputenv("no_proxy", noProxy);
        const int before = server.requests() + secure.requests();
        const TableSync sync = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
        const int requests = server.requests() + secure.requests() - before;
        settings = saved;

        QCOMPARE(int(sync.status), status);
        QVERIFY2(reason.isEmpty() ? sync.reason.isEmpty() : sync.reason.startsWith(reason),
                 qPrintable(sync.reason));
        if (proxyServer && proxy == ProxyServer::Relay)
            QCOMPARE(proxyServer->tunnels(), 1);
        if (status == TableSync::Updated) {
            QCOMPARE(requests, 1);
            QCOMPARE(cacheContent(), realFeed());
            return;
        }
        // A proxy that failed was the only way tried.
        if (status == TableSync::ProxyFailed)
            QCOMPARE(requests, 0);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QCOMPARE(cacheContent(), usdFeed("2"));
        QCOMPARE(QFileInfo(cachePath).lastModified(), cacheTime);
    }

    void downloadIsBounded()
    {
        RateFeed::settings().timeout = std::chrono::milliseconds(200);
        server.setResponse({"200 OK", realFeed(), FeedServer::Response::Silent});
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!Value(10, QStringLiteral("EUR")).convertTo(QStringLiteral("USD")).isValid());
        QVERIFY(timer.elapsed() < 10000);
        RateFeed::settings().timeout = std::chrono::seconds(5);
        QVERIFY(takeMessages().contains(
            QLatin1String("critical: currency conversion table network error no answer within 200 ms")));
        QVERIFY(!QFile::exists(cachePath));
    }

    // The download delivers none of this thread's events: a timer due
    // meanwhile runs after it. The one way back into the table during a run
    // is a message handler called for what the run logs; a conversion or
    // refresh from there neither deadlocks nor downloads a second time.
    void conversionDuringDownload()
    {
        server.setResponse({"200 OK", realFeed(), FeedServer::Response::Complete, 300});
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });
        static bool nestedRan;
        static bool nestedValid;
        static TableSync nestedSync;
        nestedRan = false;
        nestedValid = true;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!nestedRan && text == QLatin1String("currency conversion table sync started")) {
                nestedRan = true;
                nestedValid = Value(10, QStringLiteral("EUR")).convertTo(QStringLiteral("USD")).isValid();
                nestedSync = Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
            }
            captureMessages(type, context, text);
        });
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        qInstallMessageHandler(captureMessages);
        QVERIFY(!timerRan);
        QVERIFY(nestedRan);
        QVERIFY(!nestedValid); // the rates as they were: none yet
        QVERIFY(!nestedSync.isOk());
        QCOMPARE(server.requests(), before + 1);
        QTRY_VERIFY(timerRan);
    }

    // The cache is where QStandardPaths puts application data at the time
    // of each conversion, in this thread and in one that converted before
    // the change. Each step changes one thing the location depends on and
    // leaves a stale cache with a rate of its own there, which every
    // conversion reads again: a conversion that reads another file, or none,
    // gives another rate.
    void cacheFollowsDataLocation()
    {
        const DataLocationState restore;
        qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
        const QString root = dataHome.path() + QLatin1String("/location");
        const QByteArray rootName = QFile::encodeName(root);
        const QString application = QCoreApplication::applicationName();
        QVERIFY(!application.isEmpty()); // from the program's name
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QDir::setCurrent(root)); // where a relative data home lies

        const std::pair<const char *, std::function<void()>> steps[] = {
            {"data home", [&] { qputenv("XDG_DATA_HOME", rootName + "/a"); }},
            {"another data home", [&] { qputenv("XDG_DATA_HOME", rootName + "/b"); }},
            {"the first again", [&] { qputenv("XDG_DATA_HOME", rootName + "/a"); }},
            {"trailing slash", [&] { qputenv("XDG_DATA_HOME", rootName + "/a/"); }},
            {"application name", [] { QCoreApplication::setApplicationName(QStringLiteral("rates")); }},
            {"organization name", [] { QCoreApplication::setOrganizationName(QStringLiteral("Quor")); }},
            {"application name cleared", [] { QCoreApplication::setApplicationName(QString()); }},
            {"program name again", [&] { QCoreApplication::setApplicationName(application); }},
            {"data home unset", [&] {
                 qputenv("HOME", rootName + "/home1");
                 qunsetenv("XDG_DATA_HOME");
             }},
            {"home changed", [&] { qputenv("HOME", rootName + "/home2"); }},
            {"home unclean", [&] { qputenv("HOME", rootName + "//home1/./"); }},
            {"data home set", [&] { qputenv("XDG_DATA_HOME", rootName + "/b"); }},
#if QT_VERSION_MAJOR < 6
            // Qt 5 decodes the variable and encodes the path with the codec
            // for the locale, which a program may set; Qt 6 takes UTF-8. The
            // name is "é" in UTF-8 and "Ã©" in Latin-1, the same bytes.
            {"data home not ASCII", [&] { qputenv("XDG_DATA_HOME", rootName + "/\xc3\xa9"); }},
            {"codec for the locale", [] { QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1")); }},
            {"codec back to UTF-8", [] { QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); }},
#endif
            {"test mode", [] { QStandardPaths::setTestModeEnabled(true); }},
            {"home changed in test mode", [&] { qputenv("HOME", rootName + "/home2"); }},
            {"test mode off", [] { QStandardPaths::setTestModeEnabled(false); }},
            {"relative data home", [] { qputenv("XDG_DATA_HOME", "relative"); }},
            {"empty data home", [] { qputenv("XDG_DATA_HOME", ""); }},
        };

        Worker worker;
        int rate = 2;
        int relativeSteps = 0;
        for (const auto &step : steps) {
            step.second();
            const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            const QString placed = location + QLatin1String("/libtavrim/currency.xml");
            // A relative location is no location: no cache there is read.
            const bool absolute = QDir::isAbsolutePath(location);
            const QString expected = absolute ? placed : QString();
            const QString name = QString::fromLatin1(step.first) + QLatin1String(": ") + placed;
            writeCacheAt(placed, usdFeed(QByteArray::number(rate).constData()), 90000 + rate);
            const QDateTime modified = absolute ? QFileInfo(placed).lastModified() : QDateTime();
            if (!absolute) {
                --rate; // the rates stay those of the step before
                ++relativeSteps;
            }
            // As the conversion computes it: 10 euros over the dollar's factor.
            const double usd = 10 / (1.0 / rate);
            QVERIFY2(eurIn("USD") == usd, qPrintable(name));
            QVERIFY2(Currency::lastConversionTableUpdate() == modified, qPrintable(name));
            QDateTime workerModified;
            double workerUsd = 0;
            worker.run([&] {
                workerUsd = eurIn("USD");
                workerModified = Currency::lastConversionTableUpdate();
            });
            QVERIFY2(workerUsd == usd, qPrintable(name));
            QVERIFY2(workerModified == modified, qPrintable(name));
            QCOMPARE(RateFeed::cacheFilePath(), expected);
            rate += absolute ? 1 : 2;
        }
        QCOMPARE(relativeSteps, 1);
    }

    // Conversions in several threads while another thread forces refreshes
    // of alternating tables: no deadlock, and every result is from one table.
    void threads()
    {
        writeCache(usdFeed("1.25"), 10);
        eurIn("USD");
        std::atomic<bool> done{false};
        std::atomic<int> wrong{0};
        std::atomic<long> conversions{0};
        std::vector<std::thread> workers;
        for (int i = 0; i < 4; ++i) {
            workers.emplace_back([&] {
                while (!done.load()) {
                    const double usd = eurIn("USD");
                    if (usd != 12.5 && usd != 20.0)
                        wrong.fetch_add(1);
                    conversions.fetch_add(1);
                }
            });
        }
        const int requestsBefore = server.requests();
        std::thread refresher([&] {
            UnitCategory category = Converter().category(CurrencyCategory);
            for (int i = 0; i < 20; ++i) {
                server.setResponse({"200 OK", usdFeed(i % 2 ? "1.25" : "2")});
                category.syncConversionTable(std::chrono::seconds(0));
                // Older, for a refresh with no age to allow is due only once
                // the file is a second old. Qt sets the time of open files.
                QFile file(cachePath);
                if (file.open(QIODevice::ReadWrite))
                    file.setFileTime(QDateTime::currentDateTime().addSecs(-10),
                                     QFileDevice::FileModificationTime);
            }
            done = true;
        });
        refresher.join();
        for (auto &worker : workers)
            worker.join();
        QCOMPARE(wrong.load(), 0);
        QVERIFY(conversions.load() > 0);
        QCOMPARE(server.requests() - requestsBefore, 20);
    }
};

QTEST_GUILESS_MAIN(TestRateTable)
#include "tst_ratetable.moc"
