#ifndef TAVRIM_CLI_QUERY_H
#define TAVRIM_CLI_QUERY_H

#include <QString>
#include <QStringList>

namespace Tavrim
{
class Converter;
}

namespace TavrimCli
{

/// The amount at the start of a query.
struct Amount {
    enum Status {
        Number,
        NoAmount,   // nothing that starts like a number
        Malformed,  // starts like a number but is none ("1.2.3", "0x10")
        OutOfRange, // too large for a double
        Underflow,  // not zero, but too small for a double
    };
    Status status = NoAmount;
    double number = 0;
    /// The number as typed, or the word that is not one.
    QString text;
    /// Where the query goes on after the amount.
    int end = 0;
};

/// Reads "-40", "1.5e3", ".5", "3/4", "1 1/2", "½" and "2¾" from the start of
/// text. A comma is a decimal separator only with decimalComma.
Amount readAmount(const QString &text, bool decimalComma);

/// A query split into its amount and the names of its units.
struct Query {
    /// As typed: the arguments joined by blanks, or the line.
    QString input;
    Amount amount;
    QString source;
    /// Empty: into the default unit of the source's category.
    QString target;
    /// Not empty: the query is malformed beyond its amount (status 2).
    QString error;
};

/// Splits a query given as arguments, or as one line, into its parts:
/// "12 km mi", "12 km in mi", "12 km to mi", "12 km = mi", "12km->mi". An
/// argument after the first is a name exactly as given, blanks included;
/// within one text, names are told apart by which of them the catalogue
/// knows and which pairs convert.
Query splitQuery(const QStringList &pieces, bool decimalComma, const Tavrim::Converter &converter);

/// A name cut short for a message, when it is very long.
QString shortened(const QString &name);

/// A name or an argument in a message, in quotes: cut short when long, and
/// with its control characters written out, so that a message stays one line.
QString quoted(const QString &text);

} // namespace TavrimCli

#endif
