#ifndef TAVRIM_CLI_SUGGEST_H
#define TAVRIM_CLI_SUGGEST_H

#include <Tavrim/unit.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace Tavrim
{
class Converter;
}

namespace TavrimCli
{

/// A name of the catalogue offered for one that it does not know.
struct Suggestion {
    QString name;
    Tavrim::Unit unit;
};

/// The names likely meant by an unknown one, best first, at most five: the
/// common spelling of a British spelling ("metre") or an abbreviation
/// ("sec"), the names that differ in letter case or blanks ("mL": "ml",
/// "Ml"), and when there are none of these, the names a small spelling
/// distance away.
QList<Suggestion> unitSuggestions(const Tavrim::Converter &converter, const QString &typed);

/// The category names likely meant by an unknown one, best first.
QStringList categorySuggestions(const Tavrim::Converter &converter, const QString &typed);

} // namespace TavrimCli

#endif
