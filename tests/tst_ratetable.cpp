// The currency rate table against real files with real modification times
// and a real HTTP server on 127.0.0.1.

#include "exactcompare.h"
#include "feedserver.h"
#include "ratefixture.h"

#include "units/currency_p.h"
#include "units/currencyfeed_p.h"
#include "core/unit_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#if QT_VERSION_MAJOR < 6
#include <QTextCodec>
#endif

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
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

const char *infoNoNetwork =
    "info: currency conversion table update has no network connection, abort update";
const char *infoObtained = "info: currency conversion table data obtained via network";
const char *criticalParse =
    "critical: currency conversion fetch could not parse obtained XML, update aborted";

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

// Puts back, whatever a test changes on its way, what the data location
// depends on.
class DataLocationState
{
public:
    DataLocationState()
        : dataHome(qgetenv("XDG_DATA_HOME"))
        , dataHomeSet(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        , home(qgetenv("HOME"))
        , homeSet(qEnvironmentVariableIsSet("HOME"))
        , organization(QCoreApplication::organizationName())
        , application(QCoreApplication::applicationName())
        , testMode(QStandardPaths::isTestModeEnabled())
        , current(QDir::currentPath())
#if QT_VERSION_MAJOR < 6
        , codec(QTextCodec::codecForLocale())
#endif
    {
    }
    ~DataLocationState()
    {
        dataHomeSet ? qputenv("XDG_DATA_HOME", dataHome) : qunsetenv("XDG_DATA_HOME");
        homeSet ? qputenv("HOME", home) : qunsetenv("HOME");
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(application);
        QStandardPaths::setTestModeEnabled(testMode);
        QDir::setCurrent(current);
#if QT_VERSION_MAJOR < 6
        QTextCodec::setCodecForLocale(codec);
#endif
    }

private:
    const QByteArray dataHome;
    const bool dataHomeSet;
    const QByteArray home;
    const bool homeSet;
    const QString organization;
    const QString application;
    const bool testMode;
    const QString current;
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
        QVERIFY(catalogue.currencies->initialized);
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

    void staleness_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("downloads");
        QTest::newRow("exactly a day") << qint64(86400) << false;
        QTest::newRow("a day and a second") << qint64(86401) << true;
        QTest::newRow("from the future") << qint64(-3600) << false;
        QTest::newRow("missing") << qint64(-1) << true;
    }

    void staleness()
    {
        QFETCH(qint64, age);
        QFETCH(bool, downloads);
        if (age != -1)
            writeCache(usdFeed("1.25"), age);
        catalogue.currencies->initialized = true; // only the file's age decides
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

    void noDownloadSwitch()
    {
        qputenv("QUOR5ZELMAR_NO_DOWNLOAD", ""); // present, even empty
        const int before = server.requests();
        QVERIFY(!Value(10, QStringLiteral("USD")).convertTo(QStringLiteral("EUR")).isValid());
        TAVRIM_COMPARE_EXACT(Value(100, QStringLiteral("DEM")).convertTo(QStringLiteral("EUR")).number(), 51.1292);
        QCOMPARE(takeMessages().count(QLatin1String(infoNoNetwork)), 2);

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
        QVERIFY(takeMessages().contains(QLatin1String(infoNoNetwork)));
    }

    // Entries that are not usable rates of known currencies change nothing.
    void feedEntries_data()
    {
        QTest::addColumn<QByteArray>("cubes");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("factor");

        const double nan = qQNaN();
        QTest::newRow("USD 1.25") << QByteArray("<Cube currency='USD' rate='1.25'/>") << int(Usd) << 0.8;
        QTest::newRow("HRK replaces the fixed rate")
            << QByteArray("<Cube currency='HRK' rate='8'/>") << int(Hrk) << 0.125;
        QTest::newRow("a fixed rate listed replaces it")
            << QByteArray("<Cube currency='DEM' rate='2'/>") << int(Dem) << 0.5;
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
    }

    void feedEntries()
    {
        QFETCH(QByteArray, cubes);
        QFETCH(int, unit);
        QFETCH(double, factor);
        writeCache(feed(cubes), 10);
        Value(1, QStringLiteral("EUR")).convertTo(QStringLiteral("USD"));
        TAVRIM_COMPARE_EXACT(this->factor(UnitId(unit)), factor);
        QVERIFY(catalogue.currencies->initialized);
    }

    // Rates before a parse error stay applied; the table counts as unread.
    void malformedCache()
    {
        writeCache(feed("<Cube currency='USD' rate='1.25'/>") + "<trailing><unclosed>", 10);
        eurIn("USD");
        TAVRIM_COMPARE_EXACT(factor(Usd), 0.8);
        QVERIFY(!catalogue.currencies->initialized);
        QVERIFY(takeMessages().contains(QLatin1String(criticalParse)));
        // Not initialised: the next conversion reads the file again.
        eurIn("USD");
        QVERIFY(takeMessages().contains(QLatin1String(criticalParse)));
    }

    // A failed download keeps the old rates and leaves the old cache unread;
    // the next conversion tries again.
    void failedDownloads_data()
    {
        QTest::addColumn<FeedServer::Response>("response");
        QTest::addColumn<QString>("message");

        const QString network = QStringLiteral("critical: currency conversion table network error ");
        QTest::newRow("HTTP 500") << FeedServer::Response{"500 Internal Server Error", "oops"}
                                  << network + "QNetworkReply::InternalServerError";
        QTest::newRow("HTTP 404") << FeedServer::Response{"404 Not Found", "<html/>"}
                                  << network + "QNetworkReply::ContentNotFoundError";
        QTest::newRow("closed mid-body")
            << FeedServer::Response{"200 OK", realFeed(), FeedServer::Response::CloseMidBody}
            << network + "QNetworkReply::RemoteHostClosedError";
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
            << QString::fromLatin1(criticalParse);
    }

    void failedDownloads()
    {
        QFETCH(FeedServer::Response, response);
        QFETCH(QString, message);

        // A good table read a while ago, now stale.
        writeCache(usdFeed("1.25"), 10);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        writeCache(usdFeed("2"), 90000);
        const QDateTime cacheTime = QFileInfo(cachePath).lastModified();
        server.setResponse(response);
        takeMessages();

        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5); // old rates, the cache not read
        QCOMPARE(server.requests(), before + 1);
        QVERIFY2(takeMessages().contains(message), qPrintable(message));
        QCOMPARE(cacheContent(), usdFeed("2"));
        QCOMPARE(QFileInfo(cachePath).lastModified(), cacheTime);
        QVERIFY(!catalogue.currencies->initialized);

        eurIn("USD");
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

        writeCache(usdFeed("1.25"), 10);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        writeCache(usdFeed("2"), 90000);
        const QDateTime cacheTime = QFileInfo(cachePath).lastModified();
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
        QVERIFY(!catalogue.currencies->initialized);

        // The module named in the settings is used again.
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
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
            QLatin1String("critical: currency conversion table network error QNetworkReply::TimeoutError")));
        QVERIFY(!QFile::exists(cachePath));
    }

    // Events delivered while the download waits may convert again on this
    // thread: that neither deadlocks nor downloads a second time.
    void conversionDuringDownload()
    {
        server.setResponse({"200 OK", realFeed(), FeedServer::Response::Complete, 300});
        bool ran = false;
        bool nestedValid = true;
        QTimer::singleShot(0, [&] {
            nestedValid = Value(10, QStringLiteral("EUR")).convertTo(QStringLiteral("USD")).isValid();
            Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
            ran = true;
        });
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QVERIFY(ran);
        QVERIFY(!nestedValid); // the rates as they were: none yet
        QCOMPARE(server.requests(), before + 1);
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
        for (const auto &step : steps) {
            step.second();
            const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                + QLatin1String("/libtavrim/currency.xml");
            const QString name = QString::fromLatin1(step.first) + QLatin1String(": ") + expected;
            writeCacheAt(expected, usdFeed(QByteArray::number(rate).constData()), 90000 + rate);
            const QDateTime modified = QFileInfo(expected).lastModified();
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
            ++rate;
        }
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
        std::thread refresher([&] {
            UnitCategory category = Converter().category(CurrencyCategory);
            for (int i = 0; i < 20; ++i) {
                server.setResponse({"200 OK", usdFeed(i % 2 ? "1.25" : "2")});
                category.syncConversionTable(std::chrono::seconds(0));
                QFile(cachePath).setFileTime(QDateTime::currentDateTime().addSecs(-10),
                                             QFileDevice::FileModificationTime);
            }
            done = true;
        });
        refresher.join();
        for (auto &worker : workers)
            worker.join();
        QCOMPARE(wrong.load(), 0);
        QVERIFY(conversions.load() > 0);
    }
};

QTEST_GUILESS_MAIN(TestRateTable)
#include "tst_ratetable.moc"
