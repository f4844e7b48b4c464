#include "ratetable/cachefile_p.h"

#include "support/qtcompat_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrim
{
namespace RateFeed
{

namespace
{

CacheFile deriveCacheFile()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Never a cache at the root of the file system, nor one relative to
    // whatever the working folder is: the XDG rules say to ignore a relative
    // XDG_DATA_HOME, and a cache there would move with the working folder.
    if (location.isEmpty() || QDir::isRelativePath(location))
        return {};
    const QString path = location + QLatin1String("/libtavrim/currency.xml");
    return {path, QFile::encodeName(path)};
}

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Everything that QStandardPaths::writableLocation(AppDataLocation) reads
// here: XDG_DATA_HOME, then HOME when in test mode or when XDG_DATA_HOME is
// empty, the organization and application names (which QCoreApplication's
// constructor may set too), and the locale's codec, which decodes the
// variables and encodes the path.
struct CacheFileKey {
    bool testMode = false;
    const void *codec = nullptr; // fileNameCodec()
    QByteArray dataHome;
    bool readsHome = false;
    QByteArray home; // only when readsHome
    QString organization;
    QString application;
};

struct DerivedCacheFile {
    bool derived = false;
    CacheFileKey key;
    CacheFile file;
};
#endif

} // namespace

const CacheFile &cacheFile()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // One per thread: conversions from many threads read it without a lock.
    // The variables are read through qgetenv, under the lock that qputenv
    // takes, as QStandardPaths reads them.
    thread_local DerivedCacheFile cached;
    CacheFileKey &key = cached.key;
    const bool testMode = QStandardPaths::isTestModeEnabled();
    const void *const codec = fileNameCodec();
    QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    bool same = cached.derived && key.testMode == testMode && key.codec == codec
        && key.dataHome == dataHome;
    // With the same variable and codec, HOME is read exactly when it was.
    QByteArray home;
    if (same && key.readsHome) {
        home = qgetenv("HOME");
        same = key.home == home;
    }
    QString organization = QCoreApplication::organizationName();
    QString application = QCoreApplication::applicationName();
    if (same && key.organization == organization && key.application == application)
        return cached.file;

    key.testMode = testMode;
    key.codec = codec;
    key.readsHome = testMode || QFile::decodeName(dataHome).isEmpty();
    key.home = key.readsHome ? qgetenv("HOME") : QByteArray();
    key.dataHome = std::move(dataHome);
    key.organization = std::move(organization);
    key.application = std::move(application);
    // Derived after the key is read: a change in between derives again on
    // the next call rather than being missed.
    cached.file = deriveCacheFile();
    cached.derived = true;
    return cached.file;
#else
    thread_local CacheFile file;
    file = deriveCacheFile();
    return file;
#endif
}

QString cacheFilePath()
{
    return cacheFile().path;
}

namespace
{

CacheStatus statusOf(const struct stat &status)
{
    CacheStatus result;
    result.kind = S_ISREG(status.st_mode) ? CacheStatus::Regular : CacheStatus::NotRegular;
    result.size = qint64(status.st_size);
    result.modifiedMs = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    result.modifiedNs = status.st_mtim.tv_nsec;
    result.device = quint64(status.st_dev);
    result.inode = quint64(status.st_ino);
    return result;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

CacheStatus cacheStatus(const CacheFile &cache)
{
    struct stat status;
    if (cache.path.isEmpty() || ::lstat(cache.encodedPath.constData(), &status) != 0)
        return {};
    return statusOf(status);
}

bool openCache(const CacheFile &cache, QFile *file, CacheStatus *status)
{
    *status = cacheStatus(cache);
    if (status->kind != CacheStatus::Regular)
        return false;
    // Something else may have taken the file's place since: a link is not
    // followed, a FIFO does not block the open, and what was opened must
    // still be a regular file.
    const int fd = ::open(cache.encodedPath.constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        status->kind = errno == ENOENT ? CacheStatus::Missing : CacheStatus::NotRegular;
        return false;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        status->kind = CacheStatus::NotRegular;
        return false;
    }
    *status = statusOf(opened);
    return file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

bool replaceCache(const CacheFile &cache, const QByteArray &body, QString *why)
{
    if (cache.path.isEmpty()) {
        *why = QStringLiteral("no data location");
        return false;
    }
    if (cacheStatus(cache).kind == CacheStatus::NotRegular) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    QDir().mkpath(QFileInfo(cache.path).absolutePath());

    // A name of its own beside the cache (O_EXCL): the rename below is then
    // atomic and replaces whatever took the cache's place in the meantime,
    // a link included, instead of writing through it.
    QByteArray temporary = cache.encodedPath + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *why = errorText(errno);
        return false;
    }
    const char *data = body.constData();
    qint64 left = body.size();
    int error = 0;
    while (left > 0 && !error) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written > 0) {
            data += written;
            left -= written;
        } else if (written < 0 && errno != EINTR) {
            error = errno; // a full disk, the file size limit
        } else if (written == 0) {
            error = ENOSPC;
        }
    }
    if (!error && ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.constData(), cache.encodedPath.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        *why = errorText(error);
        return false;
    }
    return true;
}

} // namespace RateFeed
} // namespace Tavrim
