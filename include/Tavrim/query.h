#ifndef TAVRIM_QUERY_H
#define TAVRIM_QUERY_H

#include <Tavrim/unit.h>
#include <Tavrim/unitcategory.h>
#include <Tavrim/value.h>

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace Tavrim
{

class QueryPrivate;

/// A name of the catalogue offered for one that it does not know.
struct TAVRIM_EXPORT QuerySuggestion {
    /// The name as the catalogue has it ("ml").
    QString name;
    /// The unit it finds; its description and category tell it apart.
    Unit unit;
};

/**
 * A quantity as a user typed it ("12 km in mi", "½ cup to ml", "-40 °F"),
 * read and converted.
 *
 * read() splits the text into an amount, the name of its unit and the name
 * of a target, finds the units, converts, and checks the result. Either
 * error() is NoError and result() holds the converted value, or error()
 * says which part failed and the accessors hold what was read up to there.
 * The \ref query-grammar "query grammar" lists the forms it reads, the rules
 * by which a typed name reaches a unit, and the targets of a query without
 * one.
 *
 * Numbers are read as the language of the library's messages writes them
 * (a decimal comma in German) and in the C locale's form too.
 *
 * Threads: read() may be called from any thread at once. A query is an
 * implicitly shared value class, reentrant like Value. Reading a query that
 * converts from or into a currency may block on a download: see
 * UnitCategory.
 */
class TAVRIM_EXPORT Query
{
public:
    /// What stopped a query, in the order the reader meets them.
    enum Error {
        /// Read and converted: result() holds the value.
        NoError,
        /// Nothing was typed, or the text does not start with a number
        /// (errorText() holds the first word).
        NoAmount,
        /// The text starts like a number but is none: "1.2.3", "0x10", or
        /// "1:30" before a unit of neither time nor angle (errorText() holds
        /// the word).
        NotANumber,
        /// A number with a comma where the language writes a decimal point,
        /// such as "1,5" in English (errorText() holds the word).
        DecimalComma,
        /// A number too large for a double (errorText() holds it).
        AmountOutOfRange,
        /// A number that is not zero but too small for a double.
        AmountUnderflow,
        /// An amount and no unit.
        MissingUnit,
        /// A connector ("in", "to", "->") with nothing before it
        /// (errorText() holds the connector).
        MissingSource,
        /// A connector with nothing after it (errorText() holds it).
        MissingTarget,
        /// More names than a source and a target, given as arguments
        /// (errorText() holds the first argument too many).
        TooManyArguments,
        /// No unit has the source's name; see suggestions().
        UnknownUnit,
        /// No unit has the target's name; see suggestions().
        UnknownTarget,
        /// Source and target are units of different categories; see
        /// sourceCandidates() and targetCandidates().
        CategoriesDiffer,
        /// A currency has no exchange rate yet; see rateProblem().
        NoExchangeRate,
        /// A temperature below absolute zero; limit() holds absolute zero
        /// in the source unit.
        BelowAbsoluteZero,
        /// The result is no number (NaN).
        NoNumber,
        /// The result is infinite: too large for a double in the target unit.
        NotFinite,
    };

    /// Why a currency has no exchange rate.
    enum RateProblem {
        /// The rates are known, or no currency is involved.
        NoRateProblem,
        /// Downloads are switched off (QUOR5ZELMAR_NO_DOWNLOAD) and no
        /// cached rates were read.
        DownloadsOff,
        /// No rates have been fetched yet, or fetching failed.
        NeverFetched,
        /// The bank's feed was read but does not list the currency.
        NotInFeed,
    };

    /// The sums a value can be written as, for a target such as "ft+in".
    enum MixedUnits {
        /// A single unit.
        NotMixed,
        /// Feet and inches, "ft+in": heights.
        FeetAndInches,
        /// Stones and pounds, "st+lb": body weights.
        StonesAndPounds,
        /// Pounds and ounces, "lb+oz".
        PoundsAndOunces,
        /// Hours, minutes and seconds, "h+min+s".
        HoursMinutesSeconds,
        /// Degrees, minutes and seconds of arc, "°+′+″".
        DegreesMinutesSeconds,
    };

    /// A query that read nothing (error() is NoAmount).
    Query();
    /// A copy, sharing other's data.
    Query(const Query &other);
    /// Takes other's data; other becomes an empty query.
    Query(Query &&other) noexcept = default;
    /// Releases the query's share of its data.
    ~Query();
    /// Makes this a copy of other.
    Query &operator=(const Query &other);
    /// Takes other's data, and gives it this one's.
    Query &operator=(Query &&other) noexcept
    {
        swap(other);
        return *this;
    }
    /// Swaps the data of the two queries; never fails.
    void swap(Query &other) noexcept { d.swap(other.d); }

    /// Reads and converts one text, such as "12 km in mi" or "12km->mi".
    static Query read(const QString &text);
    /// Reads and converts a query given as a program's arguments: "12",
    /// "km", "mi", or "12 km in mi" as one. An argument after the first is
    /// a name exactly as given, blanks included ("fl oz").
    static Query read(const QStringList &arguments);

    /// Why the query stopped; NoError once converted.
    Error error() const;
    /// True when error() is NoError.
    bool isValid() const;
    /// The part of the text the error is about: see Error.
    QString errorText() const;

    /// The text as read (arguments joined by blanks).
    QString text() const;
    /// The amount as typed ("1 1/2"), once read.
    QString amountText() const;
    /// The amount, once read.
    double amount() const;
    /// True when English reads the amount otherwise than the language of
    /// the messages, whose reading amount() is: "1.500" is 1500 in German
    /// and 1.5 in English. An application may want to warn.
    bool hasOtherReading() const;
    /// The amount as English reads it, where hasOtherReading().
    double otherAmount() const;
    /// The source's name as typed, once found in the text.
    QString sourceText() const;
    /// The target's name as typed; empty when the text names none.
    QString targetText() const;

    /// The source unit, once found.
    Unit source() const;
    /// The unit converted into, once found: the target, or without one
    /// defaultTarget() of the source.
    Unit target() const;
    /// The converted value; null unless error() is NoError.
    Value result() const;

    /// For a target written as a sum ("5 ft 10 in in ft+in", "100 min to
    /// h+min+s"): which; result() is then in the sum's first unit, and
    /// mixedString() writes it.
    MixedUnits mixedTarget() const;

    /// Every unit the source's name stands for, one per category, in
    /// ascending category order. More than one, with no target to choose,
    /// means that source() is the first of them.
    QList<Unit> sourceCandidates() const;
    /// Every unit the target's name stands for, likewise.
    QList<Unit> targetCandidates() const;
    /// For UnknownUnit and UnknownTarget: the names likely meant, best
    /// first, at most five.
    QList<QuerySuggestion> suggestions() const;
    /// For NoExchangeRate: why the rate is missing.
    RateProblem rateProblem() const;
    /// For NoExchangeRate: the currency without a rate.
    Unit unratedCurrency() const;
    /// For BelowAbsoluteZero: absolute zero in the source unit.
    Value limit() const;

    /// The unit a query without a target converts source into: the unit
    /// people expect for it (°F and °C into each other, miles and
    /// kilometers, pounds and kilograms, U.S. volumes into liters or
    /// milliliters, ...: the table of the \ref query-grammar "query
    /// grammar"), or the default unit of its category. Converter::convert()
    /// with an empty target keeps converting into the default unit. Null for
    /// a unit that is not valid.
    static Unit defaultTarget(const Unit &source);

    /// The value as a sum of units ("5 feet, 10 inches", with symbols
    /// "5′ 10″"), in the language of the library's messages as ICU's unit
    /// formatting writes it: whole numbers of every unit but the last, which
    /// is rounded to two decimals. Null for a value that is not valid, not
    /// finite, or not of the units' category.
    static QString mixedString(const Value &value, MixedUnits units, bool symbols = false);

    /// The names likely meant by a unit name that the catalogue does not
    /// know, best first, at most five: the common spelling of a British one
    /// ("metre") or of an abbreviation ("sec"), the names that differ in
    /// letter case or blanks ("mL": "ml", "Ml"), and when there are none of
    /// these, the names a small spelling distance away.
    static QList<QuerySuggestion> unitSuggestions(const QString &typed);
    /// The categories whose (translated) names are likely meant by typed,
    /// best first.
    static QList<UnitCategory> categorySuggestions(const QString &typed);

private:
    // The reader fills a query's data in place (QueryPrivate::read()).
    friend class QueryPrivate;
    TAVRIM_NO_EXPORT explicit Query(QueryPrivate *data);
    QSharedDataPointer<QueryPrivate> d;
};

} // namespace Tavrim

Q_DECLARE_SHARED(Tavrim::Query)

#endif
