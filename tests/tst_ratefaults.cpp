// Faults of the rate cache and of the download. Each case starts from a good
// table read from a cache file that has since gone stale, injects one fault
// with a real mechanism (a regular file where the folder belongs, a file
// size limit, an immutable inode, a server that breaks its response), and
// then checks that nothing was lost: the rates in use and whatever lies at
// the cache's place (content and modification time) are as before, no
// temporary file is left behind, conversions hold back from downloading
// again, and once the fault is gone a refresh takes the new feed.

#include "exactcompare.h"
#include "feedserver.h"
#include "ratefixture.h"
#include "settingsguard.h"

#include "units/currency_p.h"
#include "ratetable/download_p.h"
#include "core/unit_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <zlib.h>

Q_DECLARE_METATYPE(FeedServer::Response)

using namespace Tavrim;

namespace
{

QByteArray feed(const QByteArray &cubes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<Cube><Cube time='2026-05-27'>\n"
        + cubes + "\n</Cube></Cube>\n</gesmes:Envelope>\n";
}

// The table in use before every fault.
QByteArray previousFeed()
{
    return feed("<Cube currency='USD' rate='1.25'/>\n<Cube currency='JPY' rate='150'/>\n"
                "<Cube currency='GBP' rate='0.8'/>\n<Cube currency='CHF' rate='0.95'/>\n"
                "<Cube currency='HRK' rate='7.5'/>");
}

// The feed the server offers: USD at 1.1617, JPY 185.24, CZK 24.293,
// DKK 7.4729, GBP 0.86665, ...
QByteArray newFeed()
{
    QFile file(QStringLiteral(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bank's feed of 2026-05-28 padded with blanks after the document to
// size bytes.
QByteArray paddedFeed(int size)
{
    const QByteArray body = newFeed();
    return body + QByteArray(size - body.size(), ' ');
}

double eurIn(const char *code)
{
    return Value(10, QStringLiteral("EUR")).convertTo(QString::fromLatin1(code)).number();
}

bool sameDouble(double a, double b)
{
    return a == b || (qIsNaN(a) && qIsNaN(b));
}

// What lies at a path: its kind, its content (a digest for a file, the sorted
// names for a folder) and its modification time to the nanosecond.
struct PathState {
    enum Kind { Missing, File, Folder, Other };
    Kind kind = Missing;
    QByteArray content;
    qint64 seconds = 0;
    long nanoseconds = 0;

    bool operator==(const PathState &other) const
    {
        return kind == other.kind && content == other.content && seconds == other.seconds
            && nanoseconds == other.nanoseconds;
    }

    QString toString() const
    {
        static const char *kinds[] = {"missing", "file", "folder", "other"};
        return QStringLiteral("%1 %2 modified %3.%4")
            .arg(QLatin1String(kinds[kind]),
                 kind == Folder ? QString::fromUtf8(content) : QString::fromLatin1(content.toHex()))
            .arg(seconds)
            .arg(nanoseconds, 9, 10, QLatin1Char('0'));
    }
};

PathState pathState(const QString &path, bool withTime = true)
{
    PathState state;
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return state;
    if (withTime) {
        state.seconds = status.st_mtim.tv_sec;
        state.nanoseconds = status.st_mtim.tv_nsec;
    }
    if (S_ISREG(status.st_mode)) {
        state.kind = PathState::File;
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        state.content = hash.result();
    } else if (S_ISDIR(status.st_mode)) {
        state.kind = PathState::Folder;
        // The pause after a failed download is kept beside the cache, by
        // design; everything else in the folder is what was there before.
        QStringList names = QDir(path).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        names.removeAll(QStringLiteral("currency.xml.backoff"));
        state.content = names.join(QLatin1Char(' ')).toUtf8();
    } else {
        state.kind = PathState::Other;
    }
    return state;
}

bool setModificationTime(const QString &path, qint64 ageSeconds)
{
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = QDateTime::currentSecsSinceEpoch() - ageSeconds;
    times[1].tv_nsec = 123456789; // a time no write of the library would give
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Sets or clears the immutable attribute, which stops even root from
// replacing, renaming or creating entries. Fails where the file system or
// the privileges do not allow it; why tells.
bool setImmutable(const QString &path, bool on, QString *why = nullptr)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!ok && why)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return ok;
}

bool isImmutable(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool immutable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL);
    ::close(fd);
    return immutable;
}

qint64 residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The highest resident memory while it lives, sampled every millisecond;
// the kernel's own peak mark misses peaks that are freed again. A reader
// that held the file whole would hold it for the whole read.
class ResidentPeak
{
public:
    ResidentPeak()
        : m_sampler([this] {
            while (!m_done.load()) {
                const qint64 now = residentKb();
                if (now > m_peak.load())
                    m_peak = now;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        })
    {
    }
    ~ResidentPeak() { stop(); }
    qint64 stop()
    {
        m_done = true;
        if (m_sampler.joinable())
            m_sampler.join();
        return m_peak.load();
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_peak{0};
    std::thread m_sampler;
};

// Under valgrind or AddressSanitizer the process's own memory says nothing
// about the library's.
bool memoryIsInstrumented()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return qgetenv("LD_PRELOAD").contains("vgpreload");
}

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

qint64 processCpuMs()
{
    struct timespec used;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

enum class Wrapping { Gzip = 15 + 16, Zlib = 15, Raw = -15 };

// data, times times over, compressed as a server sends it: gzip for
// "Content-Encoding: gzip", zlib or raw deflate for "deflate".
QByteArray compressed(const QByteArray &data, Wrapping wrapping, qint64 times = 1)
{
    z_stream stream = {};
    deflateInit2(&stream, 9, Z_DEFLATED, int(wrapping), 9, Z_DEFAULT_STRATEGY);
    QByteArray out;
    char buffer[65536];
    for (qint64 left = times; left > 0;) {
        --left;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        stream.avail_in = uInt(data.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, left > 0 ? Z_NO_FLUSH : Z_FINISH);
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

// A body of size bytes of blanks, compressed with gzip: a few hundred
// kilobytes that inflate a thousand times.
QByteArray gzipBomb(qint64 size)
{
    return compressed(QByteArray(1024 * 1024, ' '), Wrapping::Gzip, size / (1024 * 1024));
}

QByteArray chunked(const QByteArray &body, int piece)
{
    QByteArray out;
    for (int at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        out += QByteArray::number(part.size(), 16) + ";name=value\r\n" + part + "\r\n";
    }
    return out + "0\r\nX-Trailer: 1\r\n\r\n";
}

enum class StoreFault {
    FolderIsAFile, // a regular file where the cache folder belongs
    CacheIsAFolder, // a folder at the cache file's path
    FileSizeLimit, // the process may write no more than 512 bytes to a file
    NothingWritable, // not a single byte, as on a full disk
    ImmutableCache, // the old cache file cannot be replaced
    ImmutableFolder, // nothing can be created beside the old cache file
};

} // namespace

Q_DECLARE_METATYPE(StoreFault)

// What may take the cache file's place.
enum class Intruder { Fifo, LinkToAFile, DanglingLink };
Q_DECLARE_METATYPE(Intruder)

class TestRateFaults : public QObject
{
    Q_OBJECT

    FeedServer server;
    QTemporaryDir dataHome;
    CatalogueRates catalogue;
    QString cachePath;
    QString cacheFolder;

    QHash<UnitId, double> previousRates;
    QDateTime previousUpdate;
    PathState previousCache;
    PathState previousFolder;

    rlimit savedFileSizeLimit{};
    bool fileSizeLimited = false;

    QHash<UnitId, double> rates() const
    {
        QHash<UnitId, double> result;
        for (const Unit &unit : Converter().category(CurrencyCategory).units())
            result.insert(unit.id(), unit.toDefault(1));
        return result;
    }

    static QString differences(const QHash<UnitId, double> &actual,
                               const QHash<UnitId, double> &expected)
    {
        QStringList lines;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const double got = actual.value(it.key(), qQNaN());
            if (!sameDouble(got, it.value()))
                lines.append(QStringLiteral("%1: %2, expected %3")
                                 .arg(Converter().unit(it.key()).symbol())
                                 .arg(got, 0, 'g', 17)
                                 .arg(it.value(), 0, 'g', 17));
        }
        return lines.join(QLatin1String("; "));
    }

    void writeCache(const QByteArray &body, qint64 ageSeconds)
    {
        QVERIFY(QDir().mkpath(cacheFolder));
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(body), qint64(body.size()));
        file.close();
        QVERIFY(setModificationTime(cachePath, ageSeconds));
    }

    // A good table read from a cache file that is stale now, so that the
    // next conversion downloads.
    void establishPreviousTable()
    {
        writeCache(previousFeed(), 10);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QVERIFY(catalogue.currencies->rates.initialized);
        QVERIFY(setModificationTime(cachePath, 90000));
        previousRates = rates();
        recordPlace();
    }

    void recordPlace()
    {
        previousUpdate = Currency::lastConversionTableUpdate();
        previousCache = pathState(cachePath);
        // A folder's time changes with every file made and removed in it;
        // a regular file standing in for the folder keeps its time.
        previousFolder = pathState(cacheFolder, !QFileInfo(cacheFolder).isDir());
    }

    void verifyNothingLost()
    {
        const QHash<UnitId, double> now = rates();
        QVERIFY2(differences(now, previousRates).isEmpty(),
                 qPrintable(differences(now, previousRates)));
        const PathState cache = pathState(cachePath);
        QVERIFY2(cache == previousCache,
                 qPrintable(cache.toString() + QLatin1String(" instead of ") + previousCache.toString()));
        const PathState folder = pathState(cacheFolder, !QFileInfo(cacheFolder).isDir());
        QVERIFY2(folder == previousFolder,
                 qPrintable(folder.toString() + QLatin1String(" instead of ")
                            + previousFolder.toString()));
        QCOMPARE(Currency::lastConversionTableUpdate(), previousUpdate);
    }

    // Conversions hold back from downloading again, and after the fault is
    // gone an explicit refresh takes a download.
    void verifyRecovery()
    {
        const int before = server.requests();
        eurIn("JPY");
        QCOMPARE(server.requests(), before);
        QVERIFY(TestSupport::backOffLeft(catalogue.currencies->rates).count() > 0);
        server.setResponse({"200 OK", newFeed()});
        Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(86400));
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), newFeed());
        QVERIFY(catalogue.currencies->rates.initialized);
    }

    void limitFileSize(rlim_t bytes)
    {
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &savedFileSizeLimit), 0);
        rlimit limit = savedFileSizeLimit;
        limit.rlim_cur = bytes;
        // Beyond the limit a write fails with EFBIG instead of killing us.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        fileSizeLimited = true;
    }

    void restoreFileSize()
    {
        if (!fileSizeLimited)
            return;
        ::setrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
        std::signal(SIGXFSZ, SIG_DFL);
        fileSizeLimited = false;
    }

    // Undoes every fault, whatever state a failed case left.
    void clearFaults()
    {
        restoreFileSize();
        for (const QString &path : {cachePath, cacheFolder}) {
            if (isImmutable(path))
                setImmutable(path, false);
        }
        const QFileInfo folder(cacheFolder);
        if (folder.exists() && !folder.isDir())
            QFile::remove(cacheFolder);
        if (QFileInfo(cachePath).isDir())
            QDir(cachePath).removeRecursively();
        QFile::remove(cachePath);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dataHome.isValid());
        useLocalFeed(dataHome, server.url(), std::chrono::seconds(10));
        catalogue = CatalogueRates::record();

        cachePath = RateFeed::cacheFilePath();
        QVERIFY(cachePath.startsWith(dataHome.path() + QLatin1Char('/')));
        cacheFolder = QFileInfo(cachePath).absolutePath();
    }

    void init()
    {
        clearFaults();
        catalogue.restore();
        server.setResponse({"200 OK", newFeed()});
    }

    void cleanup() { clearFaults(); }
    void cleanupTestCase() { clearFaults(); }

    // The download is good, but it cannot be stored: its rates are used from
    // memory, whatever lies at the cache's place stays as it was, and the
    // next conversion does not download again.
    void storeFaults_data()
    {
        QTest::addColumn<StoreFault>("fault");
        QTest::newRow("a regular file in place of the cache folder") << StoreFault::FolderIsAFile;
        QTest::newRow("a folder at the cache file's path") << StoreFault::CacheIsAFolder;
        QTest::newRow("commit fails: a write cut short by the file size limit")
            << StoreFault::FileSizeLimit;
        QTest::newRow("commit fails: no byte can be written, as on a full disk")
            << StoreFault::NothingWritable;
        QTest::newRow("the old cache file is immutable") << StoreFault::ImmutableCache;
        QTest::newRow("the cache folder is immutable") << StoreFault::ImmutableFolder;
    }

    void storeFaults()
    {
        QFETCH(StoreFault, fault);
        establishPreviousTable();

        QString why;
        switch (fault) {
        case StoreFault::FolderIsAFile: {
            QVERIFY(QDir(cacheFolder).removeRecursively());
            QFile blocker(cacheFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.write("not a folder\n");
            blocker.close();
            QVERIFY(setModificationTime(cacheFolder, 5000));
            break;
        }
        case StoreFault::CacheIsAFolder: {
            QVERIFY(QFile::remove(cachePath));
            QVERIFY(QDir().mkpath(cachePath + QLatin1String("/inside")));
            // As old as the stale file it replaces, so that a download is due.
            QVERIFY(setModificationTime(cachePath, 90000));
            break;
        }
        case StoreFault::FileSizeLimit:
        case StoreFault::NothingWritable:
            break; // set just around the conversions
        case StoreFault::ImmutableCache:
            if (!setImmutable(cachePath, true, &why))
                QSKIP(qPrintable(QLatin1String("no immutable files here: ") + why));
            break;
        case StoreFault::ImmutableFolder:
            if (!setImmutable(cacheFolder, true, &why))
                QSKIP(qPrintable(QLatin1String("no immutable folders here: ") + why));
            break;
        }
        recordPlace();

        const rlim_t limit = fault == StoreFault::FileSizeLimit ? 512 : 0;
        const bool limited = fault == StoreFault::FileSizeLimit || fault == StoreFault::NothingWritable;
        QVERIFY(newFeed().size() > 512);

        const int before = server.requests();
        if (limited)
            limitFileSize(limit);
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        TAVRIM_COMPARE_EXACT(eurIn("GBP"), 10 / (1 / 0.86665));
        restoreFileSize();
        QCOMPARE(server.requests(), before + 1);
        QVERIFY(catalogue.currencies->rates.initialized);
        previousRates = rates();
        verifyNothingLost();

        clearFaults();
        verifyRecovery();
    }

    // A cache file cut in the middle of an element, as a crash of the
    // process writing it or a copy cut short could leave it: refused whole,
    // like a malformed one (never the entries before the cut, which would
    // leave the rest of the currencies with no rate as if the feed had none),
    // the rates in use stay, the file stays as it is, and the table counts
    // as unread, so the next conversion reads the file again once it changes.
    void truncatedCache_data()
    {
        QTest::addColumn<QByteArray>("cut");
        // The fifth entry is GBP; the four before it are USD, JPY, CZK, DKK.
        QTest::newRow("in the element name") << QByteArray("<Cu");
        QTest::newRow("after the element name") << QByteArray("<Cube");
        QTest::newRow("in an attribute name") << QByteArray("<Cube curr");
        QTest::newRow("before an attribute value") << QByteArray("<Cube currency=");
        QTest::newRow("in the currency code") << QByteArray("<Cube currency='GB");
        QTest::newRow("between the attributes") << QByteArray("<Cube currency='GBP' ");
        QTest::newRow("in the rate") << QByteArray("<Cube currency='GBP' rate='0.86");
        QTest::newRow("before the closing quote") << QByteArray("<Cube currency='GBP' rate='0.86665");
        QTest::newRow("before the slash") << QByteArray("<Cube currency='GBP' rate='0.86665'");
        QTest::newRow("between slash and bracket") << QByteArray("<Cube currency='GBP' rate='0.86665'/");
        // Whole elements, cut after the fourth: well-formed up to the cut.
        QTest::newRow("after a whole entry") << QByteArray("");
    }

    void truncatedCache()
    {
        QFETCH(QByteArray, cut);
        establishPreviousTable();

        const QByteArray full = newFeed();
        const int element = full.indexOf("<Cube currency='GBP'");
        QVERIFY(element > 0);
        QVERIFY(full.mid(element).startsWith(cut));
        writeCache(full.left(element + cut.size()), 10);
        catalogue.currencies->rates.initialized = false; // as in a process that starts now
        recordPlace();

        const int before = server.requests();
        QTest::ignoreMessage(QtCriticalMsg, "currency conversion fetch could not parse obtained XML, update aborted");
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QCOMPARE(server.requests(), before); // fresh: read, not downloaded
        QVERIFY2(differences(rates(), previousRates).isEmpty(), qPrintable(differences(rates(), previousRates)));
        QVERIFY(!catalogue.currencies->rates.initialized);
        verifyNothingLost();

        // Not read again while it stays as it is: a rate put aside in memory
        // stays, which a second reading would set again.
        UnitPrivate::get(Converter().unit(Usd))->setUnitMultiplier(0.5);
        eurIn("JPY");
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 20.0);
        QVERIFY(!catalogue.currencies->rates.initialized);
        UnitPrivate::get(Converter().unit(Usd))->setUnitMultiplier(1 / 1.25);
        verifyNothingLost();
    }

    // Cache files of valid entries around the 1 MiB limit, and one of 50 MB
    // (TAVRIM_LARGE_CACHE_MB for another size). Up to the limit the file is
    // read and the last entry of each currency wins; beyond it the file is
    // refused whole, like a malformed one, without being held in memory, and
    // not read again while it stays as it is.
    void largeCache_data()
    {
        QTest::addColumn<qint64>("size");
        const qint64 mebibyte = 1024 * 1024;
        const qint64 megabytes = qEnvironmentVariableIsSet("TAVRIM_LARGE_CACHE_MB")
            ? qEnvironmentVariableIntValue("TAVRIM_LARGE_CACHE_MB")
            : 50;
        QTest::newRow("exactly 1 MiB") << mebibyte;
        QTest::newRow("1 MiB and a byte") << mebibyte + 1;
        QTest::newRow("large") << megabytes * 1000 * 1000;
    }

    void largeCache()
    {
        QFETCH(qint64, size);
        const bool taken = size <= 1024 * 1024;
        const char *codes[] = {"USD", "JPY", "GBP", "CHF", "SEK", "NOK", "PLN", "CZK"};
        const UnitId ids[] = {Usd, Jpy, Gbp, Chf, Sek, Nok, Pln, Czk};
        QHash<UnitId, double> expected = rates();

        QVERIFY(QDir().mkpath(cacheFolder));
        {
            QFile file(cachePath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray whole = feed("@");
            const int hole = whole.indexOf('@');
            const QByteArray tail = whole.mid(hole + 1);
            QByteArray chunk = whole.left(hole);
            qint64 written = 0;
            for (qint64 i = 0;; ++i) {
                const int which = int(i % 8);
                const QByteArray rate = QByteArray::number(1 + double(i % 9973) / 1024, 'g', 17);
                const QByteArray entry = "<Cube currency='" + QByteArray(codes[which]) + "' rate='" + rate + "'/>\n";
                if (written + chunk.size() + entry.size() + tail.size() > size)
                    break;
                chunk += entry;
                expected[ids[which]] = 1 / rate.toDouble();
                if (chunk.size() > 65536) {
                    written += file.write(chunk);
                    chunk.clear();
                }
            }
            // Blanks up to the size, where XML allows them.
            chunk += QByteArray(int(size - written - chunk.size() - tail.size()), ' ');
            written += file.write(chunk);
            written += file.write(tail);
        }
        QCOMPARE(QFileInfo(cachePath).size(), size);
        QVERIFY(setModificationTime(cachePath, 10));
        recordPlace();
        if (!taken)
            expected = rates();

        const bool measureMemory = !memoryIsInstrumented();
        const qint64 residentBefore = residentKb();
        QElapsedTimer timer;
        timer.start();
        const int before = server.requests();
        ResidentPeak peak;
        eurIn("USD");
        const qint64 peakGrowth = peak.stop() - residentBefore;
        const qint64 elapsed = timer.elapsed();
        qInfo("%lld bytes %s in %lld ms; peak resident growth %lld kB%s", size,
              taken ? "read" : "refused", elapsed, peakGrowth,
              measureMemory ? "" : " (not measured: instrumented memory)");

        QCOMPARE(server.requests(), before);
        QCOMPARE(bool(catalogue.currencies->rates.initialized), taken);
        // Generous: this only shows that the read does not hang.
        QVERIFY2(elapsed < 60000, qPrintable(QString::number(elapsed)));
        // A large file held whole would take its size, or twice as text.
        if (measureMemory)
            QVERIFY2(peakGrowth < 16 * 1024, qPrintable(QString::number(peakGrowth)));
        QVERIFY2(differences(rates(), expected).isEmpty(), qPrintable(differences(rates(), expected)));
        previousRates = expected;
        verifyNothingLost();

        if (!taken) {
            // Refused once, not read again while unchanged.
            eurIn("USD");
            QVERIFY(!catalogue.currencies->rates.initialized);
            verifyNothingLost();
        }
    }

    // A process without rates of its own whose update fails takes the rates
    // of the stale cache, which is left as it is, rather than none.
    void staleCacheBeatsNoRates_data()
    {
        QTest::addColumn<FeedServer::Response>("response");
        QTest::newRow("HTTP 500") << FeedServer::Response{"500 Internal Server Error", "oops"};
        QTest::newRow("a portal's HTML page")
            << FeedServer::Response{"200 OK", "<html><body>Sign in to the network</body></html>"};
        QTest::newRow("a silent server") << FeedServer::Response{"200 OK", "", FeedServer::Response::Silent};
    }

    void staleCacheBeatsNoRates()
    {
        QFETCH(FeedServer::Response, response);
        writeCache(previousFeed(), 3 * 86400);
        recordPlace();
        RateFeed::settings().timeout = std::chrono::milliseconds(500);
        server.setResponse(response);
        // The feed's own date, as a warning.
        QTest::ignoreMessage(QtWarningMsg, "currency conversion table update failed, the cached "
                                           "rates of \"2026-05-27\" are in use");

        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        RateFeed::settings().timeout = std::chrono::seconds(10);
        QCOMPARE(server.requests(), before + 1);
        previousRates = catalogue.factors;
        previousRates[Usd] = 1 / 1.25;
        previousRates[Jpy] = 1 / 150.0;
        previousRates[Gbp] = 1 / 0.8;
        previousRates[Chf] = 1 / 0.95; // HRK's entry is not taken: its rate is fixed by law
        verifyNothingLost();
        QCOMPARE(Currency::conversionTableDate(), QDate(2026, 5, 27));
        verifyRecovery();
    }

    // A fresh cache that this user may not read, as "sudo -E tavrim
    // --update" leaves it (root's, mode 600): it counts as missing, with a
    // warning that says why, and the download replaces it. As root, the
    // conversion runs in a thread whose file-system user is "nobody"; as
    // another user the file is made unreadable instead.
    void unreadableCache()
    {
        const uid_t nobody = 65534;
        const bool root = ::geteuid() == 0;
        writeCache(previousFeed(), 10);
        QVERIFY(::chmod(QFile::encodeName(cachePath).constData(), root ? 0600 : 0) == 0);
        if (root) {
            // The folders as the user's own, the cache file root's.
            for (const QString &folder : {dataHome.path(), QFileInfo(cacheFolder).absolutePath()})
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
            QVERIFY(::chown(QFile::encodeName(cacheFolder).constData(), nobody, nobody) == 0);
        }
        const int before = server.requests();
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QLatin1String("currency conversion table cache cannot be read: "
                                                      "Permission denied: ")
                                        + cachePath));
        double usd = 0;
        std::thread user([&] {
            if (root) {
                ::setfsgid(nobody);
                ::setfsuid(nobody);
            }
            usd = eurIn("USD");
        });
        user.join();
        if (root)
            QVERIFY(::chown(QFile::encodeName(cacheFolder).constData(), ::geteuid(), ::getegid()) == 0);
        TAVRIM_COMPARE_EXACT(usd, 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(cachePath).constData(), &status), 0);
        if (root)
            QCOMPARE(status.st_uid, nobody);
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), newFeed());
    }

    // The cache is public data: created readable by others as the umask
    // allows, not with mode 600 whatever it says.
    void cacheMode_data()
    {
        QTest::addColumn<int>("umask");
        QTest::newRow("022") << 022;
        QTest::newRow("002") << 002;
        QTest::newRow("077") << 077;
    }

    void cacheMode()
    {
        QFETCH(int, umask);
        establishPreviousTable();
        const mode_t saved = ::umask(mode_t(umask));
        eurIn("USD");
        ::umask(saved);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(cachePath).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 0777), 0666 & ~umask);
    }

    // Temporary files of the cache's pattern that a writer killed between
    // creating and renaming left behind: removed at the next write once
    // five minutes old. Younger ones (another process writing now) and
    // other names stay.
    void leftTemporaries()
    {
        establishPreviousTable();
        struct Left {
            const char *name;
            qint64 age;
            bool removed;
        };
        const Left left[] = {
            {"currency.xml.aB3xYz", 3600, true},
            {"currency.xml.backoff.Qw3rTy", 3600, true},
            {"currency.xml.fresh1", 10, false},
            {"currency.xml.toolong1", 3600, false},
            {"currency.xml.abc", 3600, false},
            {"other.xml.aB3xYz", 3600, false},
        };
        for (const Left &file : left) {
            const QString path = cacheFolder + QLatin1Char('/') + QLatin1String(file.name);
            QFile made(path);
            QVERIFY(made.open(QIODevice::WriteOnly));
            made.write("<?xml version=\"1.0\"?><gesmes:Envelope");
            made.close();
            QVERIFY(setModificationTime(path, file.age));
        }
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
        for (const Left &file : left) {
            const QString path = cacheFolder + QLatin1Char('/') + QLatin1String(file.name);
            QVERIFY2(QFileInfo::exists(path) != file.removed, file.name);
            QFile::remove(path);
        }
        QCOMPARE(QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("currency.xml")});
    }

    // Something other than a regular file at the cache's place is never
    // opened in a way that can block, never read and never written through:
    // a due download is used from memory, and the FIFO, the link and its
    // target stay as they were.
    void notOurFile_data()
    {
        QTest::addColumn<Intruder>("intruder");
        QTest::newRow("a FIFO") << Intruder::Fifo;
        QTest::newRow("a link to another file") << Intruder::LinkToAFile;
        QTest::newRow("a dangling link") << Intruder::DanglingLink;
    }

    void notOurFile()
    {
        QFETCH(Intruder, intruder);
        establishPreviousTable();
        QVERIFY(QFile::remove(cachePath));
        // Another user's file, fresh and a feed of its own: read through the
        // link, it would give the dollar a rate of 3.
        const QString target = dataHome.path() + QLatin1String("/not-ours.xml");
        QFile::remove(target);
        if (intruder == Intruder::LinkToAFile) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(feed("<Cube currency='USD' rate='3'/>"));
        }
        const QByteArray name = QFile::encodeName(cachePath);
        if (intruder == Intruder::Fifo)
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        recordPlace();
        const PathState targetBefore = pathState(target);

        // Not blocked: what would hang fails here instead.
        auto convertWithin = [](const char *code) {
            std::atomic<bool> done{false};
            double result = 0;
            std::thread converting([&] {
                result = eurIn(code);
                done = true;
            });
            for (int i = 0; i < 200 && !done.load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!done.load())
                qFatal("a conversion hangs on what lies at the cache's place");
            converting.join();
            return result;
        };

        // The download switched off: the stale cache's place is not read.
        {
            const EnvironmentGuard noDownload("QUOR5ZELMAR_NO_DOWNLOAD", "1");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "^currency conversion table cache is not a regular file, not read: ")));
            TAVRIM_COMPARE_EXACT(convertWithin("USD"), 12.5);
        }
        verifyNothingLost();

        // A download is due, and used without being saved.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^currency conversion table not saved, the downloaded rates are used: ")));
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(convertWithin("USD"), 10 / (1 / 1.1617));
        QCOMPARE(server.requests(), before + 1);
        previousRates = rates();
        verifyNothingLost();
        QVERIFY(pathState(target) == targetBefore);
        QVERIFY(!QFileInfo::exists(target) || intruder == Intruder::LinkToAFile);
        QFile::remove(cachePath);
        QFile::remove(target);
    }

    // Whatever the server sends, a run ends within the transfer bound and a
    // second (here 1 s, checked with a generous margin), with the old rates
    // in use, memory growth far below what the body would take, and no
    // thread, connection or busy processor left behind.
    void boundedDownloads_data()
    {
        QTest::addColumn<FeedServer::Response>("response");
        QTest::addColumn<QString>("logged");
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
        const QString network = QStringLiteral("currency conversion table network error ");
        const QString tooLarge = network + QLatin1String("response above 1 MiB");
        auto flood = [](const QByteArray &head, const QByteArray &repeat) {
            return FeedServer::Response{"", head, FeedServer::Response::Flood, 0, "", repeat};
        };
        QTest::newRow("an endless body")
            << flood(ok + "Connection: close\r\n\r\n" + feed("").left(200),
                     "<Cube currency='USD' rate='1.2'/>\n")
            << tooLarge;
        QTest::newRow("an endless chunked body")
            << flood(ok + "Transfer-Encoding: chunked\r\n\r\n",
                     "22\r\n<Cube currency='USD' rate='1.2'/>\n\r\n")
            << tooLarge;
        QTest::newRow("a body above 1 MiB")
            << FeedServer::Response{"200 OK", feed(QByteArray(1024 * 1024, ' ') + "<Cube currency='USD' rate='2'/>")}
            << tooLarge;
        QTest::newRow("a feed of 1 MiB and a byte")
            << FeedServer::Response{"200 OK", paddedFeed(1024 * 1024 + 1)} << tooLarge;
        // Refused as the length arrives: with the bound checked only as the
        // body comes, the held connection would run to the timeout.
        QTest::newRow("a length above 1 MiB, then the connection held")
            << flood(ok + "Content-Length: 2097152\r\n\r\n" + feed("").left(200), "")
            << tooLarge;
        // 64 times the limit, from 64 KB: inflated whole, it would show.
        QTest::newRow("a gzip bomb: 64 MiB in 64 KB")
            << FeedServer::Response{"200 OK", gzipBomb(64ll * 1024 * 1024),
                                    FeedServer::Response::Complete, 0, "Content-Encoding: gzip\r\n"}
            << tooLarge;
        QTest::newRow("a document nested 300,000 deep")
            << FeedServer::Response{"200 OK", QByteArray("<a>").repeated(300000)}
            << QStringLiteral("currency conversion fetch could not parse obtained XML, update aborted");
        QTest::newRow("a header flood")
            << flood("HTTP/1.1 200 OK\r\n", "X-Flood: " + QByteArray(200, 'a') + "\r\n")
            << network + QLatin1String("response headers above 65536 bytes");
        QTest::newRow("a \"100 Continue\" flood")
            << flood("", "HTTP/1.1 100 Continue\r\n\r\n")
            << network + QLatin1String("too many interim responses");
    }

    void boundedDownloads()
    {
        QFETCH(FeedServer::Response, response);
        QFETCH(QString, logged);
        establishPreviousTable();
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(logged));
        const std::chrono::milliseconds bound(1000);
        RateFeed::settings().timeout = bound;
        server.setResponse(response);
        const int threadsBefore = threadCount();

        const bool measureMemory = !memoryIsInstrumented();
        const qint64 residentBefore = residentKb();
        ResidentPeak peak;
        QElapsedTimer timer;
        timer.start();
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        const qint64 elapsed = timer.elapsed();
        const qint64 peakGrowth = peak.stop() - residentBefore;
        const int threadsAfter = threadCount();
        const qint64 cpuBefore = processCpuMs();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const qint64 cpuIdle = processCpuMs() - cpuBefore;
        RateFeed::settings().timeout = std::chrono::seconds(10);
        qInfo("ended in %lld ms; peak resident growth %lld kB%s; %lld ms of processor time in "
              "the 500 ms after", elapsed, peakGrowth,
              measureMemory ? "" : " (not measured: instrumented memory)", cpuIdle);

        QCOMPARE(server.requests(), before + 1);
        QVERIFY2(elapsed < bound.count() + 1000 + 2000, qPrintable(QString::number(elapsed)));
        if (measureMemory)
            QVERIFY2(peakGrowth < 64 * 1024, qPrintable(QString::number(peakGrowth)));
        QCOMPARE(threadsAfter, threadsBefore);
        QVERIFY2(cpuIdle < 250, qPrintable(QString::number(cpuIdle)));
        QTRY_COMPARE_WITH_TIMEOUT(server.connections(), 0, 5000);
        verifyNothingLost();
        verifyRecovery();
    }

    // Framings and encodings that servers use, each read right: the feed is
    // taken, and the cache holds it as the bank published it.
    void goodTransfers_data()
    {
        QTest::addColumn<FeedServer::Response>("response");
        QTest::addColumn<QByteArray>("cached");
        const QByteArray body = newFeed();
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
        auto raw = [](const QByteArray &bytes) {
            return FeedServer::Response{"", bytes, FeedServer::Response::Raw};
        };
        auto encoded = [&](const char *encoding, const QByteArray &content) {
            return FeedServer::Response{"200 OK", content, FeedServer::Response::Complete, 0,
                                        QByteArray("Content-Encoding: ") + encoding + "\r\n"};
        };
        QTest::newRow("chunked, with extensions and a trailer")
            << raw(ok + "Transfer-Encoding: chunked\r\n\r\n" + chunked(body, 100)) << body;
        QTest::newRow("no length, ended by the close") << raw(ok + "Connection: close\r\n\r\n" + body) << body;
        QTest::newRow("gzip") << encoded("gzip", compressed(body, Wrapping::Gzip)) << body;
        QTest::newRow("deflate, zlib") << encoded("deflate", compressed(body, Wrapping::Zlib)) << body;
        QTest::newRow("deflate, raw") << encoded("deflate", compressed(body, Wrapping::Raw)) << body;
        QTest::newRow("gzip, chunked")
            << raw(ok + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n"
                   + chunked(compressed(body, Wrapping::Gzip), 50)) << body;
        QTest::newRow("after a \"100 Continue\"")
            << raw("HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: "
                   + QByteArray::number(body.size()) + "\r\n\r\n" + body) << body;
        // Every 1xx is interim, not only 100.
        QTest::newRow("after a \"103 Early Hints\"")
            << raw("HTTP/1.1 103 Early Hints\r\nLink: </rates.css>; rel=preload\r\n\r\n" + ok
                   + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body)
            << body;
        // At most 1 MiB: exactly 1 MiB is taken.
        QTest::newRow("a feed of exactly 1 MiB")
            << FeedServer::Response{"200 OK", paddedFeed(1024 * 1024)} << paddedFeed(1024 * 1024);
    }

    void goodTransfers()
    {
        QFETCH(FeedServer::Response, response);
        QFETCH(QByteArray, cached);
        establishPreviousTable();
        server.setResponse(response);
        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 10 / (1 / 1.1617));
        TAVRIM_COMPARE_EXACT(eurIn("DKK"), 10 / (1 / 7.4729));
        QCOMPARE(server.requests(), before + 1);
        QFile file(cachePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), cached);
    }

    // Broken responses beyond those of tst_ratetable's failedDownloads: the
    // old table stays in use and the old cache file stays as it was.
    void downloadFaults_data()
    {
        QTest::addColumn<FeedServer::Response>("response");

        const QByteArray body = newFeed();
        const QByteArray length = QByteArray::number(body.size());
        const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
        const QByteArray location = "Location: " + server.url().toEncoded() + "\r\n";
        auto raw = [](const QByteArray &bytes) {
            return FeedServer::Response{"", bytes, FeedServer::Response::Raw};
        };

        QTest::newRow("closed right after the headers")
            << raw(ok + "Content-Length: " + length + "\r\n\r\n");
        QTest::newRow("closed one byte short")
            << raw(ok + "Content-Length: " + length + "\r\n\r\n" + body.chopped(1));
        QTest::newRow("no length, cut by the close")
            << raw(ok + "Connection: close\r\n\r\n" + body.left(body.size() / 2));
        QTest::newRow("chunked, cut in a chunk")
            << raw(ok + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16)
                   + "\r\n" + body.left(body.size() / 2));
        QTest::newRow("closed in the headers") << raw(ok + "Content-Len");
        QTest::newRow("no status line") << raw("<?xml version=\"1.0\"?>\r\n\r\n" + body);
        QTest::newRow("empty 200 without a length") << raw(ok + "Connection: close\r\n\r\n");
        QTest::newRow("204 No Content") << raw("HTTP/1.1 204 No Content\r\n\r\n");
        QTest::newRow("HTTP 500 with a feed") << FeedServer::Response{"500 Internal Server Error", body};
        QTest::newRow("206 Partial Content with a feed")
            << FeedServer::Response{"206 Partial Content", body, FeedServer::Response::Complete, 0,
                                    "Content-Range: bytes 0-" + QByteArray::number(body.size() - 1) + "/"
                                        + QByteArray::number(body.size()) + "\r\n"};
        QTest::newRow("two lengths, the first the feed's")
            << raw(ok + "Content-Length: " + length + "\r\nContent-Length: 100\r\n\r\n" + body);
        QTest::newRow("two lengths, the second the feed's")
            << raw(ok + "Content-Length: 100\r\nContent-Length: " + length + "\r\n\r\n" + body);
        QTest::newRow("HTTP 503 with a feed") << FeedServer::Response{"503 Service Unavailable", body};
        QTest::newRow("redirect with a feed")
            << FeedServer::Response{"302 Found", body, FeedServer::Response::Complete, 0, location};
        QTest::newRow("permanent redirect to itself")
            << FeedServer::Response{"301 Moved Permanently", "", FeedServer::Response::Complete, 0,
                                    location};
        QTest::newRow("the feed with trailing junk")
            << FeedServer::Response{"200 OK", body + "<?xml version=\"1.0\"?><x/>"};
        QTest::newRow("a feed of unknown currencies only")
            << FeedServer::Response{"200 OK", feed("<Cube currency='XAU' rate='0.0004'/>\n"
                                                   "<Cube currency='usd' rate='1.2'/>")};
        QTest::newRow("a feed of unusable rates only")
            << FeedServer::Response{"200 OK", feed("<Cube currency='USD' rate='-1.2'/>\n"
                                                   "<Cube currency='JPY' rate='inf'/>\n"
                                                   "<Cube currency='GBP' rate='nan'/>\n"
                                                   "<Cube currency='CHF' rate='1e-300'/>")};
    }

    void downloadFaults()
    {
        QFETCH(FeedServer::Response, response);
        establishPreviousTable();
        server.setResponse(response);

        const int before = server.requests();
        TAVRIM_COMPARE_EXACT(eurIn("USD"), 12.5);
        QVERIFY(server.requests() > before);
        verifyNothingLost();

        verifyRecovery();
    }
};

QTEST_GUILESS_MAIN(TestRateFaults)
#include "tst_ratefaults.moc"
