// Arbitrary bytes as the rate cache file and as a downloaded feed. The first
// byte chooses: its lowest bit clear, the rest is a cache file that a table
// not read yet reads; set, the rest is the body of a download (from an HTTP
// server of this process on 127.0.0.1, through the real download, check and
// commit) that would replace a good but stale cache. Its six high bits wrap the rest in as many "Cube"
// elements; when they are all clear, its next bit pads the rest with blanks
// to above the 1 MiB limit (rarely, as padding costs a megabyte).
//
// Invariants: a multiplier is set only to a finite value in [1e-12, 1e12),
// the inverse of a rate in (1e-12, 1e12]; the euro and the rates fixed by law
// never change; a currency changes only when a well-formed input lists its
// code, and then to the inverse of its last usable entry; reading leaves the
// cache file as it is, and a file above 1 MiB, nested deeper than 16 or
// otherwise not well-formed is refused whole; a download is committed exactly when it is at most 1 MiB,
// well-formed and has a rate that some currency takes, and one that is
// refused leaves the rates and the cache file (content and modification
// time) as they were.

#include "fuzzinput.h"

#include "units/currency_p.h"
#include "ratetable/cachefile_p.h"
#include "ratetable/download_p.h"
#include "support/testsupport_p.h"
#include "ratetable/ratefeed_p.h"
#include "core/unit_p.h"

#include <Tavrim/converter.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QUrl>
#include <QVector>

#include <cmath>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Tavrim;

namespace
{

// Answers every request on 127.0.0.1 with a 200 and the body set last, one
// connection at a time, in a thread of its own: the download goes through
// the network module as the bank's would.
class BodyServer
{
public:
    BodyServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        FUZZ_CHECK(m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), size) == 0
                       && ::listen(m_socket, 16) == 0
                       && ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size) == 0,
                   "no server on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        std::thread([this] { serve(); }).detach(); // lives as long as the process
    }

    quint16 port() const { return m_port; }

    void setBody(const QByteArray &body)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_body = body;
    }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            QByteArray request;
            char piece[4096];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t got = ::recv(connection, piece, sizeof piece, 0);
                if (got <= 0)
                    break;
                request.append(piece, int(got));
            }
            QByteArray response;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                response = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                    + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
            }
            for (qint64 at = 0; at < response.size();) {
                const ssize_t sent = ::send(connection, response.constData() + at,
                                            size_t(response.size() - at), MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                at += sent;
            }
            ::close(connection);
        }
    }

    int m_socket = -1;
    quint16 m_port = 0;
    std::mutex m_mutex;
    QByteArray m_body;
};

struct Fixture {
    QString home;
    QString cachePath;
    BodyServer server;
    UnitCategory category;
    CurrencyCategoryPrivate *currencies = nullptr;
    QList<Unit> units;
    QHash<UnitId, int> index;
    QByteArray goodFeed;
};

Fixture *fixture = nullptr;

// No feed gives a negative multiplier, so these show what an update set.
double sentinel(int i)
{
    return -1.0 - i;
}

void resetRates()
{
    for (int i = 0; i < fixture->units.size(); ++i)
        UnitPrivate::get(fixture->units.at(i))->setUnitMultiplier(sentinel(i));
}

QVector<double> rates()
{
    QVector<double> result;
    for (const Unit &unit : fixture->units)
        result.append(UnitPrivate::get(unit)->unitMultiplier());
    return result;
}

bool writeFile(const QString &path, const QByteArray &content, qint64 ageSeconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - ageSeconds, 123456789}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

struct FileState {
    QByteArray content;
    struct timespec modified = {0, 0};
    bool operator==(const FileState &other) const
    {
        return content == other.content && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileState fileState(const QString &path)
{
    FileState state;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.content = file.readAll();
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        state.modified = status.st_mtim;
    return state;
}

// What reading the bytes should do to the sentinel table: the entries as
// the streaming reader reports them from memory, each usable one of a
// currency setting its multiplier.
struct Expectation {
    QVector<double> rates;
    bool wellFormed = false;
    bool usable = false;
};

Expectation expect(const QByteArray &bytes)
{
    Expectation expectation;
    for (int i = 0; i < fixture->units.size(); ++i)
        expectation.rates.append(sentinel(i));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (bytes.size() > RateFeed::maxBytes)
        return expectation;
    QVector<double> read = expectation.rates;
    expectation.wellFormed = RateFeed::readRates(&buffer, [&](QStringView code, double rate) {
        const Unit unit = fixture->category.unit(code.toString());
        if (!unit.isValid() || unit.symbol() != code || unit.id() == Eur
            || isFixedRate(UnitPrivate::get(unit)) || !RateFeed::isUsableRate(rate))
            return;
        read[fixture->index.value(unit.id())] = 1 / rate;
        expectation.usable = true;
    });
    // Refused whole unless well-formed to the end.
    if (expectation.wellFormed)
        expectation.rates = read;
    return expectation;
}

// Input in which every name reads as written: no references, no document
// type declaration (default attributes, normalised tokens) and no encoding
// but UTF-8. Whitespace in attribute values reads as blanks.
bool namesReadAsWritten(const QByteArray &bytes, QByteArray *normalised)
{
    if (bytes.contains('&') || bytes.contains('\0') || bytes.contains("<!")
        || bytes.contains("encoding") || bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe"))
        return false;
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    text.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ');
    *normalised = text;
    return true;
}

void checkChangedRates(const QVector<double> &now, const QByteArray &input)
{
    // Normalised once, and only when a rate changed: most inputs change none.
    QByteArray text;
    int literal = -1;
    for (int i = 0; i < now.size(); ++i) {
        const double multiplier = now.at(i);
        if (multiplier == sentinel(i))
            continue;
        if (literal < 0)
            literal = namesReadAsWritten(input, &text) ? 1 : 0;
        const QByteArray code = fixture->units.at(i).symbol().toUtf8();
        FUZZ_CHECK(fixture->units.at(i).id() != Eur, "the euro set to %.17g", multiplier);
        FUZZ_CHECK(std::isfinite(multiplier) && multiplier >= 1e-12 && multiplier < 1e12,
                   "%s set to %.17g", code.constData(), multiplier);
        if (literal == 1) {
            FUZZ_CHECK(text.contains(code), "%s changed to %.17g, but the input names it nowhere",
                       code.constData(), multiplier);
        }
    }
}

void checkRates(const QVector<double> &now, const QVector<double> &expected, const char *what)
{
    for (int i = 0; i < now.size(); ++i) {
        FUZZ_CHECK(now.at(i) == expected.at(i), "%s: %s is %.17g, expected %.17g", what,
                   fixture->units.at(i).symbol().toUtf8().constData(), now.at(i), expected.at(i));
    }
}

void readAsCache(const QByteArray &bytes)
{
    resetRates();
    TestSupport::forget(fixture->currencies->rates);
    FUZZ_CHECK(writeFile(fixture->cachePath, bytes, 10), "cannot write the cache file");
    const FileState before = fileState(fixture->cachePath);
    const Expectation expectation = expect(bytes);

    // Fresh and not read yet: read, not downloaded.
    fixture->category.syncConversionTable(std::chrono::seconds(86400));

    const QVector<double> now = rates();
    checkChangedRates(now, bytes);
    checkRates(now, expectation.rates, "read from the cache file");
    FUZZ_CHECK(fixture->currencies->rates.initialized == expectation.wellFormed,
               "the table counts as read %d, the file is well-formed %d",
               int(fixture->currencies->rates.initialized), int(expectation.wellFormed));
    FUZZ_CHECK(fileState(fixture->cachePath) == before, "reading changed the cache file");
}

void download(const QByteArray &body)
{
    // A good table read from a cache that is two days old now: the process
    // holds rates, so a refused download leaves them as they are.
    TestSupport::forget(fixture->currencies->rates);
    FUZZ_CHECK(writeFile(fixture->cachePath, fixture->goodFeed, 10), "cannot write the cache");
    fixture->category.syncConversionTable(std::chrono::seconds(86400));
    FUZZ_CHECK(fixture->currencies->rates.initialized, "the good feed was not read");
    resetRates();
    FUZZ_CHECK(writeFile(fixture->cachePath, fixture->goodFeed, 2 * 86400), "cannot write the cache");
    fixture->server.setBody(body);
    const FileState before = fileState(fixture->cachePath);
    const Expectation expectation = expect(body);
    const bool acceptable = expectation.wellFormed && expectation.usable
        && body.size() <= RateFeed::maxBytes;

    fixture->category.syncConversionTable(std::chrono::seconds(86400));

    const FileState after = fileState(fixture->cachePath);
    const bool committed = !(after == before);
    const QVector<double> now = rates();
    checkChangedRates(now, body);
    if (committed) {
        FUZZ_CHECK(acceptable, "committed a body that is %s",
                   expectation.wellFormed ? "without a usable rate" : "not well-formed");
        FUZZ_CHECK(after.content == body, "the cache is not the body as downloaded");
        checkRates(now, expectation.rates, "read from the committed download");
        FUZZ_CHECK(fixture->currencies->rates.initialized, "a committed good feed counts as unread");
    } else {
        FUZZ_CHECK(!acceptable, "refused a well-formed body with a usable rate");
        for (int i = 0; i < now.size(); ++i)
            FUZZ_CHECK(now.at(i) == sentinel(i), "a refused download changed %s",
                       fixture->units.at(i).symbol().toUtf8().constData());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int appArgc = 1;
    static char *appArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz_ratefeed")), nullptr};
    fixture = new Fixture;

    // A data folder of its own, in memory where possible: every case writes.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/tavrim-fuzz-XXXXXX";
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        pattern = "/dev/shm/tavrim-fuzz-XXXXXX";
    FUZZ_CHECK(::mkdtemp(pattern.data()), "no temporary folder");
    fixture->home = QString::fromLocal8Bit(pattern);
    std::atexit([] { QDir(fixture->home).removeRecursively(); });
    qputenv("XDG_DATA_HOME", pattern);
    qunsetenv("QUOR5ZELMAR_NO_DOWNLOAD");
    new QCoreApplication(appArgc, appArgv);
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim=false"));

    fixture->cachePath = RateFeed::cacheFilePath();
    FUZZ_CHECK(fixture->cachePath.startsWith(fixture->home), "the cache is not in the test folder");
    QDir().mkpath(QFileInfo(fixture->cachePath).absolutePath());
    RateFeed::Settings &settings = RateFeed::settings();
    settings.url = QUrl(QStringLiteral("http://127.0.0.1:%1/eurofxref-daily.xml").arg(fixture->server.port()));
    settings.timeout = std::chrono::seconds(20);
    settings.networkAvailable = [] { return true; };
    settings.networkModule = TAVRIM_BUILD_NETWORK_MODULE;

    fixture->category = Converter().category(CurrencyCategory);
    fixture->currencies =
        static_cast<CurrencyCategoryPrivate *>(UnitPrivate::get(fixture->category.defaultUnit())->category);
    fixture->units = fixture->category.units();
    for (int i = 0; i < fixture->units.size(); ++i)
        fixture->index.insert(fixture->units.at(i).id(), i);
    fixture->goodFeed = "<Envelope><Cube><Cube time='2026-05-27'>"
                        "<Cube currency='USD' rate='1.25'/><Cube currency='JPY' rate='150'/>"
                        "</Cube></Cube></Envelope>";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const uint8_t mode = input.byte();
    const bool asDownload = mode & 1;
    const int depth = mode >> 2;
    const bool padded = (mode & 2) && depth == 0;
    QByteArray bytes = input.rest();
    if (depth > 0)
        bytes = QByteArray("<Cube>").repeated(depth) + bytes + QByteArray("</Cube>").repeated(depth);
    if (padded)
        bytes += QByteArray(int(RateFeed::maxBytes), ' ');
    // Refused whole: nothing of the input applies.
    const bool refused = padded || depth > RateFeed::maxDepth;
    if (asDownload)
        download(bytes);
    else
        readAsCache(bytes);
    if (refused) {
        const QVector<double> now = rates();
        for (int i = 0; i < now.size(); ++i)
            FUZZ_CHECK(now.at(i) == sentinel(i), "%s changed by an input %s",
                       fixture->units.at(i).symbol().toUtf8().constData(),
                       padded ? "above 1 MiB" : "nested too deeply");
        FUZZ_CHECK(asDownload || !fixture->currencies->rates.initialized,
                   "a refused cache counts as read");
    }
    return 0;
}
