#ifndef TAVRIM_LOOKUP_P_H
#define TAVRIM_LOOKUP_P_H

#include <QString>

namespace Tavrim
{

class Converter;

/// The catalogue's name for a unit name as a user typed it, or a null
/// string. Each rule applies only where the ones before it find nothing:
///  1. the exact name;
///  2. the name under Unicode compatibility normalisation (NFKC: "℃",
///     full-width letters, the micro sign and the Greek mu alike), with
///     the primes ′ and ″ as the catalogue's ' and ";
///  4. the name with its letter case folded, where exactly one unit answers
///     ("KM", "celsius"; not "MM", which is mm or Mm);
///  3. an abbreviation people type for a name ("sec", "ha", "kph"), before
///     letter case, so that "ha" is the hectare and not the hectoampere;
///  5. British and American spellings of metre/meter and litre/liter, in
///     every name that holds them ("kilometres", "square meter");
///  6. "degree" or "degrees" before a temperature's name ("degrees F").
/// The exact name costs one look-up and no allocation; the indexes of the
/// other rules are built at their first use, once per process.
QString catalogueName(const Converter &converter, const QString &typed);

/// The catalogue name that an abbreviation in folded text stands for
/// ("sec": "s"), or a null string.
QString abbreviatedName(const QString &foldedText);

/// The text under NFKC.
QString compatibilityNormalized(const QString &text);

} // namespace Tavrim

#endif
