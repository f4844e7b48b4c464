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
    enum Kind { Missing, Regular, NotRegular };
    Kind kind = Missing;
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
/// nothing open, unless it is a regular file.
bool openCache(const CacheFile &cache, QFile *file, CacheStatus *status);

/// Replaces the cache file with body: written to a new file beside it and
/// renamed over it, so that a reader sees the old or the new file whole and
/// whatever else lies at the path (a link among them) is replaced, never
/// written through. Refuses when something other than a regular file lies
/// there. False, with why, when the old cache stays as it was.
bool replaceCache(const CacheFile &cache, const QByteArray &body, QString *why);

} // namespace RateFeed
} // namespace Tavrim

#endif
