#ifndef TAVRIM_PERMANENTDATA_P_H
#define TAVRIM_PERMANENTDATA_P_H

#include <QSharedData>

namespace Tavrim
{

/**
 * Shared data that can be made permanent. The registry makes all of its data
 * permanent once it is built: from then on the data lives as long as the
 * process, and handles on it neither count nor free it. Copying a unit,
 * category or converter of the registry then writes no memory that other
 * threads read, so threads that convert at once do not contend for the
 * reference counts.
 */
class PermanentSharedData : public QSharedData
{
public:
    PermanentSharedData() = default;
    // A copy is new data, counted like any other.
    PermanentSharedData(const PermanentSharedData &other)
        : QSharedData(other)
    {
    }
    PermanentSharedData &operator=(const PermanentSharedData &) = delete;

    /// Set once, before the data is shared with other threads.
    bool permanent = false;
};

/// Takes a share of d (which may be null).
inline void retainShare(const PermanentSharedData *d)
{
    if (d && !d->permanent)
        d->ref.ref();
}

/// Gives up a share of d (which may be null), freeing it with the last one.
template <typename Data>
inline void releaseShare(Data *d)
{
    if (d && !d->permanent && !d->ref.deref())
        delete d;
}

/// Points target at d, sharing it.
template <typename Data>
inline void assignShare(Data *&target, Data *d)
{
    retainShare(d);
    releaseShare(target);
    target = d;
}

} // namespace Tavrim

#endif
