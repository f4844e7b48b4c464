#include "ratetable/cachefile_p.h"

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

} // namespace

CacheFile cacheFile()
{
    // Derived at every call: a refresh looks at the file at most once a
    // second, so the application's names and the environment are followed
    // as they change at no cost worth keeping a copy for.
    return deriveCacheFile();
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
