#include "ratetable/cachefile_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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
        // ELOOP: a link took the file's place since the look.
        status->error = errno;
        status->kind = errno == ENOENT ? CacheStatus::Missing
            : errno == ELOOP || errno == ENXIO ? CacheStatus::NotRegular
                                                : CacheStatus::Unreadable;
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

namespace
{

/// The temporary files of a replacement of path: path, ".", six letters.
bool isTemporaryOf(const QString &name, const QString &base)
{
    return name.size() == base.size() + 7 && name.startsWith(base)
        && name.at(base.size()) == QLatin1Char('.');
}

/// Removes the temporary files of path's replacements that a killed
/// writer left: regular files of the pattern, older than a write can take.
void removeLeftTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QString base = target.fileName();
    QDir folder = target.absoluteDir();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QStringList names = folder.entryList({base + QLatin1String(".??????")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isTemporaryOf(name, base))
            continue;
        const QByteArray entry = QFile::encodeName(folder.filePath(name));
        struct stat status;
        if (::lstat(entry.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && now - status.st_mtim.tv_sec > maxTemporaryAgeSeconds)
            ::unlink(entry.constData());
    }
}

/// A new file beside path, of path's name and six random letters, made by
/// this call alone (O_EXCL). Mode 666 before the umask, as any program's
/// new file: mkstemp() would make it 600, whatever the umask says.
int createTemporary(const QByteArray &path, QByteArray *name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = path + '.';
        for (int i = 0; i < 6; ++i)
            name->append(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

/// Replaces the regular file at path (or none) with body, by rename.
bool replaceFile(const QString &path, const QByteArray &encodedPath, const QByteArray &body,
                 QString *why)
{
    struct stat existing;
    if (::lstat(encodedPath.constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    removeLeftTemporaries(path);

    // A name of its own beside the file (O_EXCL): the rename below is then
    // atomic and replaces whatever took the file's place in the meantime,
    // a link included, instead of writing through it.
    QByteArray temporary;
    const int fd = createTemporary(encodedPath, &temporary);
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
    if (!error && ::rename(temporary.constData(), encodedPath.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        *why = errorText(error);
        return false;
    }
    return true;
}

CacheFile backOffFile(const CacheFile &cache)
{
    if (cache.path.isEmpty())
        return {};
    const QString path = cache.path + QLatin1String(".backoff");
    return {path, QFile::encodeName(path)};
}

} // namespace

bool canRead(const CacheFile &cache, int *error)
{
    const int fd = ::open(cache.encodedPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return errno != EACCES && errno != EPERM;
    }
    ::close(fd);
    return true;
}

bool replaceCache(const CacheFile &cache, const QByteArray &body, QString *why)
{
    if (cache.path.isEmpty()) {
        *why = QStringLiteral("no data location");
        return false;
    }
    // The back-off file's too: it is written only after failures.
    removeLeftTemporaries(backOffFile(cache).path);
    return replaceFile(cache.path, cache.encodedPath, body, why);
}

// One line: "<failed at, ms since the epoch> <pause, s> <failures>".
BackOff readBackOff(const CacheFile &cache)
{
    const CacheFile file = backOffFile(cache);
    QFile content;
    CacheStatus status;
    if (file.path.isEmpty() || !openCache(file, &content, &status) || status.size > 256)
        return {};
    const QList<QByteArray> fields = content.read(256).trimmed().split(' ');
    BackOff backOff;
    bool ok[3] = {};
    if (fields.size() == 3) {
        backOff.failedAtMs = fields.at(0).toLongLong(&ok[0]);
        backOff.pauseSeconds = fields.at(1).toLongLong(&ok[1]);
        backOff.failures = fields.at(2).toInt(&ok[2]);
    }
    if (!ok[0] || !ok[1] || !ok[2] || backOff.pauseSeconds < 0 || backOff.failures < 0)
        return {};
    return backOff;
}

bool writeBackOff(const CacheFile &cache, const BackOff &backOff)
{
    const CacheFile file = backOffFile(cache);
    QString why;
    return !file.path.isEmpty()
        && replaceFile(file.path, file.encodedPath,
                       QByteArray::number(backOff.failedAtMs) + ' '
                           + QByteArray::number(backOff.pauseSeconds) + ' '
                           + QByteArray::number(backOff.failures) + '\n',
                       &why);
}

void clearBackOff(const CacheFile &cache)
{
    const CacheFile file = backOffFile(cache);
    if (!file.path.isEmpty() && cacheStatus(file).kind == CacheStatus::Regular)
        ::unlink(file.encodedPath.constData());
}

} // namespace RateFeed
} // namespace Tavrim
