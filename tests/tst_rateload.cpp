// The rate table under load: many threads convert between floating and
// fixed currencies while another thread downloads alternating tables from
// a real HTTP server on 127.0.0.1, commits them and reads them back. Every
// result must be the one that a single table gives, with no deadlock; run
// under ThreadSanitizer it must also raise no report.

#include "feedserver.h"
#include "ratefixture.h"

#include "units/currency_p.h"
#include "ratetable/download_p.h"
#include "core/unit_p.h"

#include <Tavrim/converter.h>

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Tavrim;

namespace
{

constexpr int workerCount = 8;
// At least this many conversions, and for at least as long as it takes the
// updates below: a conversion with a fresh table costs no lock and no system
// call, so a million are over before a few downloads are.
constexpr long conversionsInAll = 1000000;
constexpr int updatesAtLeast = 20;

// Two tables that differ in every floating rate the workers use.
struct Table {
    const char *usd;
    const char *jpy;
    const char *gbp;
};
constexpr Table tables[] = {{"1.25", "150", "0.8"}, {"2", "200", "0.5"}};

QByteArray feed(const Table &table)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                      "<Cube><Cube time='2026-05-28'>\n<Cube currency='USD' rate='")
        + table.usd + "'/>\n<Cube currency='JPY' rate='" + table.jpy
        + "'/>\n<Cube currency='GBP' rate='" + table.gbp
        + "'/>\n</Cube></Cube>\n</gesmes:Envelope>\n";
}

struct Pair {
    UnitId from;
    UnitId to;
};
// Floating to floating reads two rates of one table; the euro and the
// mark (a fixed rate) read one.
constexpr Pair pairs[] = {{Eur, Usd}, {Usd, Jpy}, {Jpy, Gbp}, {Gbp, Usd},
                          {Dem, Jpy}, {Usd, Eur}, {Gbp, Dem}};
constexpr int pairCount = int(sizeof pairs / sizeof pairs[0]);

// The euros one unit is worth under a table, as the catalogue or the
// feed gives it.
double multiplier(UnitId id, const Table &table)
{
    switch (id) {
    case Usd:
        return 1 / QByteArray(table.usd).toDouble();
    case Jpy:
        return 1 / QByteArray(table.jpy).toDouble();
    case Gbp:
        return 1 / QByteArray(table.gbp).toDouble();
    case Dem:
        return 0.511292;
    default:
        return 1;
    }
}

} // namespace

class TestRateLoad : public QObject
{
    Q_OBJECT

    FeedServer server;
    QTemporaryDir dataHome;

private slots:
    void initTestCase()
    {
        QVERIFY(dataHome.isValid());
        useLocalFeed(dataHome, server.url(), std::chrono::seconds(30));
        // A line for every download would bury the result.
        QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim.info=false"));
    }

    void convertWhileUpdating()
    {
        const Converter converter;
        // Results per pair and table, computed as a conversion computes
        // them: onto the euro scale and off it.
        double expected[pairCount][2];
        for (int p = 0; p < pairCount; ++p) {
            for (int t = 0; t < 2; ++t)
                expected[p][t] = 10 * multiplier(pairs[p].from, tables[t]) / multiplier(pairs[p].to, tables[t]);
        }
        Unit from[pairCount];
        Unit to[pairCount];
        for (int p = 0; p < pairCount; ++p) {
            from[p] = converter.unit(pairs[p].from);
            to[p] = converter.unit(pairs[p].to);
            QVERIFY(from[p].isValid() && to[p].isValid());
        }

        // The first table, downloaded by the first conversion.
        server.setResponse({"200 OK", feed(tables[0])});
        QVERIFY(Value(10, from[0]).convertTo(to[0]).number() == expected[0][0]);

        std::atomic<int> workersLeft{workerCount};
        std::atomic<int> updatesDone{0};
        std::atomic<long> conversions{0};
        std::atomic<long> wrong{0};
        std::atomic<long> fromTable[2] = {{0}, {0}};
        std::atomic<double> firstWrong{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < workerCount; ++w) {
            workers.emplace_back([&, w] {
                long seen[2] = {0, 0};
                long i = 0;
                for (; i < conversionsInAll / workerCount || updatesDone.load() < updatesAtLeast; ++i) {
                    // Now and then the processor goes to the updating thread,
                    // which valgrind's one-at-a-time threads would starve.
                    if (i % 1024 == 0)
                        std::this_thread::yield();
                    const int p = int((i + w) % pairCount);
                    const double result = Value(10, from[p]).convertTo(to[p]).number();
                    if (result == expected[p][0]) {
                        ++seen[0];
                    } else if (result == expected[p][1]) {
                        ++seen[1];
                    } else if (wrong.fetch_add(1) == 0) {
                        firstWrong = result;
                    }
                }
                fromTable[0] += seen[0];
                fromTable[1] += seen[1];
                conversions += i;
                --workersLeft;
            });
        }

        // Refreshes, one after the other, for as long as the workers convert:
        // each downloads, commits the cache file and reads it. The file is
        // then made older, for a refresh with no age to allow is due only
        // once the file is a second old.
        UnitCategory currencies = converter.category(CurrencyCategory);
        const QByteArray cacheFile = QFile::encodeName(RateFeed::cacheFilePath());
        const auto makeOlder = [&cacheFile] {
            struct timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 10, 0}};
            return ::utimensat(AT_FDCWD, cacheFile.constData(), times, 0);
        };
        // The first table's file too: else the first refresh finds it less
        // than a second old, and downloads nothing.
        QCOMPARE(makeOlder(), 0);
        const int requestsBefore = server.requests();
        for (long i = 1; workersLeft.load() > 0; ++i) {
            server.setResponse({"200 OK", feed(tables[i % 2])});
            currencies.syncConversionTable(std::chrono::seconds(0));
            ++updatesDone;
            QCOMPARE(makeOlder(), 0);
        }
        for (std::thread &worker : workers)
            worker.join();
        const long updates = server.requests() - requestsBefore;

        qInfo("%d threads, %ld conversions, %ld updates; %ld results from the first table, "
              "%ld from the second",
              workerCount, conversions.load(), updates, fromTable[0].load(), fromTable[1].load());
        QVERIFY2(wrong.load() == 0,
                 qPrintable(QStringLiteral("%1 results from no single table, the first %2")
                                .arg(wrong.load())
                                .arg(firstWrong.load(), 0, 'g', 17)));
        QVERIFY(conversions.load() >= conversionsInAll);
        QCOMPARE(fromTable[0].load() + fromTable[1].load(), conversions.load());
        // The updates ran throughout: both tables were converted with.
        QVERIFY(updates >= updatesAtLeast);
        QVERIFY(fromTable[0].load() > 0);
        QVERIFY(fromTable[1].load() > 0);
    }
};

QTEST_GUILESS_MAIN(TestRateLoad)
#include "tst_rateload.moc"
