#ifndef TAVRIM_CACHEFILE_P_H
#define TAVRIM_CACHEFILE_P_H

#include <QByteArray>
#include <QString>

class QFile;

namespace Tavrim
{
namespace RateFeed
{

/// The cache file, and its name as the file system takes it.
struct CacheFile {
    QString path;
    QByteArray encodedPath; // QFile::encodeName(path)
};

/// The cache file, or an empty path when there is no absolute writable
/// location for application data (the cache is then neither written nor
/// read).
CacheFile cacheFile();
QString cacheFilePath();

/// What lies at the cache file's path, as lstat() sees it: a link is never
/// followed. Only a regular file is the library's own cache; anything else
/// there (a link, a folder, a FIFO, a device) is neither read nor replaced.
struct CacheStatus {
    // Unreadable: a regular file that cannot be opened (another user's,
    // written with mode 600 by "sudo tavrim --update"); error says why.
    enum Kind { Missing, Regular, NotRegular, Unreadable };
    Kind kind = Missing;
    int error = 0; // errno, for Unreadable
    qint64 size = 0;
    qint64 modifiedMs = 0; // since the epoch
    long modifiedNs = 0; // within the second, to tell one write from another
    quint64 device = 0;
    quint64 inode = 0;

    /// Whether two looks found the very same file content, as far as the
    /// file's identity, size and modification time tell.
    bool sameFile(const CacheStatus &other) const
    {
        return kind == other.kind && size == other.size && modifiedMs == other.modifiedMs
            && modifiedNs == other.modifiedNs && device == other.device && inode == other.inode;
    }
};

CacheStatus cacheStatus(const CacheFile &cache);

/// Opens the cache file for reading into file, without following a link and
/// without blocking on a FIFO, and tells what was opened. False, with
/// nothing open, unless it is a regular file that could be opened (status
/// then tells Unreadable and why).
bool openCache(const CacheFile &cache, QFile *file, CacheStatus *status);

/// Whether the cache file can be opened for reading; false, with errno in
/// *error, for a file of another user's that this one may not read.
bool canRead(const CacheFile &cache, int *error);

/// Replaces the cache file with body: written to a new file beside it and
/// renamed over it, so that a reader sees the old or the new file whole and
/// whatever else lies at the path (a link among them) is replaced, never
/// written through. The new file is readable by others as the umask allows:
/// the rates are public. Refuses when something other than a regular file
/// lies there. False, with why, when the old cache stays as it was.
/// Temporary files of this name's pattern that a killed writer left behind
/// more than maxTemporaryAge ago are removed first.
bool replaceCache(const CacheFile &cache, const QByteArray &body, QString *why);

/// How old a temporary file beside the cache is before the next write takes
/// it for one that a killed writer left behind. A write takes milliseconds.
constexpr qint64 maxTemporaryAgeSeconds = 300;

/// The pause after failed downloads, kept beside the cache (its path with
/// ".backoff") so that every process of the application respects it: the
/// wall-clock time of the last failure, the pause from then, and how many
/// downloads failed in a row. Kept under the cache's rules: only a regular
/// file of its own is read or replaced, and only by rename.
struct BackOff {
    qint64 failedAtMs = 0; // since the epoch; 0 for no pause
    qint64 pauseSeconds = 0;
    int failures = 0;

    /// Milliseconds of the pause left at nowMs; 0 for none. A failure dated
    /// in the future (a clock set back) holds no pause.
    qint64 leftMs(qint64 nowMs) const
    {
        if (failedAtMs <= 0 || failedAtMs > nowMs)
            return 0;
        return qMax<qint64>(0, failedAtMs + pauseSeconds * 1000 - nowMs);
    }
};

BackOff readBackOff(const CacheFile &cache);
bool writeBackOff(const CacheFile &cache, const BackOff &backOff);
void clearBackOff(const CacheFile &cache);

} // namespace RateFeed
} // namespace Tavrim

#endif
