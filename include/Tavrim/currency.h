#ifndef TAVRIM_CURRENCY_H
#define TAVRIM_CURRENCY_H

#include <Tavrim/tavrim_export.h>

#include <QDate>
#include <QDateTime>

namespace Tavrim
{

/// The currency rate table, downloaded at most once a day from the euro
/// reference-rate feed into a cache file shared by every process of the
/// application.
class TAVRIM_EXPORT Currency
{
public:
    /// When the rates were last downloaded (the cache file's time, local),
    /// or an invalid QDateTime when there is no cache yet. Neither downloads
    /// nor reads anything.
    static QDateTime lastConversionTableUpdate();
    /// The date the rates in use were published for (the feed's own date,
    /// a working day of the bank), or an invalid QDate while no feed with a
    /// date has been read. Neither downloads nor reads anything.
    static QDate conversionTableDate();
};

} // namespace Tavrim

#endif
