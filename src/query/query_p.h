#ifndef TAVRIM_QUERY_P_H
#define TAVRIM_QUERY_P_H

#include "translation/translatabletext_p.h"

#include <Tavrim/query.h>

#include <QSharedData>

namespace Tavrim
{

class Converter;
class UnitPrivate;

/// The amount at the start of a query.
struct Amount {
    enum Status {
        Number,
        NoAmount,     // nothing that starts like a number
        Malformed,    // starts like a number but is none ("1.2.3", "0x10")
        DecimalComma, // "1,5" where the language writes a decimal point
        OutOfRange,   // too large for a double
        Underflow,    // not zero, but too small for a double
    };
    Status status = NoAmount;
    double number = 0;
    /// The number as typed, or the word that is not one.
    QString text;
    /// Where the query goes on after the amount.
    int end = 0;
    /// Whether English reads the number otherwise ("1.500" in German is
    /// 1500, in English 1.5), and as what.
    bool otherReading = false;
    double otherNumber = 0;
    /// Read in sixtieths ("1:30"), for a unit of time or angle only.
    bool sexagesimal = false;
};

/// Reads "-40", "1.5e3", ".5", "3/4", "1 1/2", "½", "2¾" and "1,000" from the
/// start of text, as the language writes numbers and as English does, the
/// language's reading first.
Amount readAmount(const QString &text, const NumberSeparators &language);

class QueryPrivate : public QSharedData
{
public:
    QueryPrivate() = default;
    /// A query of the text typed, read by readCommon() or readAny().
    explicit QueryPrivate(const QString &typed)
        : text(typed)
    {
    }

    /// Reads one text into a query.
    static Query read(const QString &typed);
    /// Reads a program's arguments into a query.
    static Query read(const QStringList &pieces);

    /// Reads the common query ("12 km in mi", "12 km mi", "12 km": digits,
    /// names of one category each, at most a connector "in" or "to") with
    /// no allocation but the result's; false, having changed nothing, for
    /// any other text, which readAny() reads as it reads every text.
    bool readCommon(const QString &typed); // typed is text
    /// Reads the pieces (one text, or a program's arguments).
    void readAny(const QStringList &pieces);

    /// Splits the text after the amount into source and target names, or
    /// sets an error.
    void split(const QString &text, int after, const NumberSeparators &separators,
               const Converter &converter);
    /// Reads a mixed amount ("5 ft 10 in", "3 h 20 min", "12°30′15″") from
    /// what follows the first number: its sum in the first term's unit, and
    /// the target after it. False where the text is none.
    bool readMixed(const QString &rest, const NumberSeparators &separators, const Converter &converter);
    /// Finds the units and converts, or sets an error.
    void convert(const Converter &converter);
    /// Converts from source into target, and checks the result.
    void finish();

    /// A part of text, by place.
    struct Span {
        int from = 0;
        int size = 0;
    };
    QString part(Span span) const { return text.mid(span.from, span.size); }

    /// Read by readCommon(): the parts of text are spans, the candidates
    /// source and target alone.
    bool fast = false;
    Span amountSpan;
    Span sourceSpan;
    Span targetSpan;

    Query::Error error = Query::NoAmount;
    Query::RateProblem rateProblem = Query::NoRateProblem;
    QString errorText;
    QString text;
    QString amountText;
    double amount = 0;
    bool otherReading = false;
    double otherAmount = 0;
    bool sexagesimal = false;
    Query::MixedUnits mixed = Query::NotMixed;
    /// The first term's unit of a mixed amount, which amount is in.
    UnitPrivate *mixedSource = nullptr;
    QString sourceText;
    QString targetText;
    // The registry's units are permanent: the query points at their data,
    // which spares the handles' destructors on the common path.
    UnitPrivate *source = nullptr;
    UnitPrivate *target = nullptr;
    /// The result's number, in target, once error is NoError: the value is
    /// made when asked for, which spares the query holding one.
    double result = 0;
    QList<Unit> sourceCandidates;
    QList<Unit> targetCandidates;
    QList<QuerySuggestion> suggestions;
    UnitPrivate *unrated = nullptr;
    /// Absolute zero in the source unit, for BelowAbsoluteZero.
    double limit = 0;
};

/// The sum a target such as "ft+in" names, and its first unit in *first.
Query::MixedUnits mixedUnitsNamed(const QString &target, Unit *first);

/// The context of the translatable list of connectors ("in|to").
constexpr char connectorContext[] = "connectors of a typed query";
/// Asks for every text the reader translates, so that the catalogue
/// template lists them (the template is made of what the library asks for).
void requestReaderTexts();

/// The names likely meant by an unknown one, best first, at most five.
QList<QuerySuggestion> suggestUnits(const Converter &converter, const QString &typed);
/// The categories likely meant by an unknown name, best first.
QList<UnitCategory> suggestCategories(const Converter &converter, const QString &typed);

} // namespace Tavrim

#endif
