#ifndef TAVRIM_UNITCATEGORY_H
#define TAVRIM_UNITCATEGORY_H

#include <Tavrim/unit.h>
#include <Tavrim/value.h>

#include <QList>
#include <QStringList>

#include <chrono>

namespace Tavrim
{

class UnitCategoryPrivate;

/**
 * What UnitCategory::syncConversionTable() did: whether new rates are in
 * use and, if not, why. A plain value, cheap to copy and to compare.
 */
struct TAVRIM_EXPORT TableSync {
    /// Whether new rates are in use, or why not.
    enum Status {
        Updated, ///< new rates were downloaded and are in use
        UpToDate, ///< the table is not older than allowed; nothing downloaded
        NotOnline, ///< the category has no online table (or is null)
        DownloadsSwitchedOff, ///< QUOR5ZELMAR_NO_DOWNLOAD is set
        NoNetwork, ///< no interface is up but loopback
        HostNotFound, ///< the feed's host name does not resolve
        ConnectionFailed, ///< the host refused or could not be reached
        ProxyFailed, ///< the proxy refused, stalled, asked for a password or was not found
        CertificateNotTrusted, ///< TLS failed: the certificate is not trusted, or another TLS error
        TimedOut, ///< no whole answer within the download bound
        HttpError, ///< the server answered with a status other than 200
        ResponseTooLarge, ///< the response is above 1 MiB, as received or inflated
        BrokenResponse, ///< cut short, malformed or contradicting itself
        NotAFeed, ///< a whole answer that is not a rate feed with a usable rate
        NetworkUnavailable, ///< the network module could not be loaded, or another failure
    };

    /// What happened.
    Status status = NotOnline;
    /// For a person, in English: "host not found: www.ecb.europa.eu",
    /// "HTTP 500", "no answer within 15 s"; empty for Updated and UpToDate.
    QString reason;

    /// Whether the rates in use are new or within the allowed age.
    bool isOk() const { return status == Updated || status == UpToDate; }
};

/**
 * One physical quantity with all its units, such as length.
 *
 * Finds units by synonym (exact, case-sensitive) or by id, and converts
 * values between its units through the category's reference scale. Copies
 * share their data explicitly.
 *
 * Threads: every function but the registration calls may be called from
 * any thread at once. The categories of the registry live as long as the
 * process, and copying one costs no reference count.
 *
 * Blocking: converting from or into a currency whose rate table is missing
 * or more than a day old first downloads the rates, in the calling thread,
 * for at most 15 seconds (the download bound). An application that must
 * not block (a GUI thread) calls syncConversionTable() on the currency
 * category in a worker thread at start-up, or sets the environment variable
 * QUOR5ZELMAR_NO_DOWNLOAD to switch downloads off. Other categories never
 * block.
 */
class TAVRIM_EXPORT UnitCategory
{
public:
    /// A null category.
    UnitCategory();
    /// Another handle on other's data.
    UnitCategory(const UnitCategory &other);
    /// Takes other's data; other becomes a null category.
    UnitCategory(UnitCategory &&other) noexcept
        : d(other.d)
    {
        other.d = nullptr;
    }
    /// Releases the handle; a category of the registry stays.
    virtual ~UnitCategory();
    /// Makes this a handle on other's data.
    UnitCategory &operator=(const UnitCategory &other);
    /// Takes other's data, and gives it this one's.
    UnitCategory &operator=(UnitCategory &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /// Swaps the data of the two handles; never fails.
    void swap(UnitCategory &other) noexcept { qSwap(d, other.d); }

    /// True for a category without data, such as a failed lookup's.
    bool isNull() const;
    /// The category's id; InvalidCategory for a null category.
    CategoryId id() const;
    /// The category's name ("Length"), translated when the registry was built.
    QString name() const;
    /// A longer name for lists, translated when the registry was built.
    QString description() const;

    /// The unit of the category's reference scale, which toDefault() and
    /// fromDefault() map onto; null for a null category.
    Unit defaultUnit() const;
    /// Every unit, in registration order.
    QList<Unit> units() const;
    /// The default unit and the common units, in registration order.
    QList<Unit> mostCommonUnits() const;
    /// Every synonym that finds a unit of this category, sorted.
    QStringList allUnits() const;

    /// True when the name unit (exact, case-sensitive) finds a unit here.
    bool hasUnit(const QString &unit) const;
    /// The unit that the name unit finds here, or a null unit.
    Unit unit(const QString &unit) const;
    /// The unit of this category with the id unitId, or a null unit.
    Unit unit(UnitId unitId) const;

    /// Converts into the unit named toUnit, or into the default unit when
    /// toUnit is empty. The result is null when the value's unit is not
    /// valid or not one of this category, or when the target is unknown.
    Value convert(const Value &value, const QString &toUnit) const;
    /// \overload
    Value convert(const Value &value, UnitId toUnit) const;
    /// \overload
    virtual Value convert(const Value &value, const Unit &toUnit) const;

    /// True for a category whose factors come from an online table.
    /// The category must not be null.
    bool hasOnlineConversionTable() const;
    /// Refreshes the online table when it is older than maxAge (or dated in
    /// the future, or not read yet), blocking the calling thread for at most
    /// the download bound, and tells what happened. A pause after failed
    /// downloads holds back conversions, never this call. With downloads
    /// switched off, a stale table is read as it is and the result says so.
    TableSync syncConversionTable(std::chrono::seconds maxAge = std::chrono::seconds(86400));

    /// Registration, used while the registry is built; the unit must not be
    /// null. The registry is complete once built: on one of its categories
    /// these calls do nothing (and log a warning once), since other threads
    /// read its tables without a lock.
    /// Adds unit and makes it the default unit.
    void addDefaultUnit(const Unit &unit);
    /// Adds unit as one of the common units.
    void addCommonUnit(const Unit &unit);
    /// Adds unit.
    void addUnit(const Unit &unit);

    /// Categories compare by id.
    bool operator==(const UnitCategory &other) const;
    /// The opposite of operator==().
    bool operator!=(const UnitCategory &other) const;

private:
    // Categories are made only by the registry (UnitCategoryPrivate::handle()).
    friend class UnitCategoryPrivate;
    TAVRIM_NO_EXPORT explicit UnitCategory(UnitCategoryPrivate *d);

    // Shared and counted like a QExplicitlySharedDataPointer, except that
    // the registry's categories are permanent and not counted at all.
    UnitCategoryPrivate *d = nullptr;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::UnitCategory)

#endif
