#include "query/lookup_p.h"

#include <Tavrim/converter.h>

#include <QHash>
#include <QVector>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace Tavrim
{

namespace
{

// The folded form of a name: NFKC, then Unicode case folding.
QString foldedForm(const QString &text)
{
    return compatibilityNormalized(text).toCaseFolded();
}

// Abbreviations people type for names of the catalogue, in folded text.
// A row whose name the catalogue does not have finds nothing. An
// abbreviation that is a catalogue name itself has no row ("ha", "cc"):
// its row would decide a folded "HA" between the hectare and the
// hectoampere, which letter case must not.
constexpr struct {
    const char *typed;
    const char *name;
} abbreviations[] = {
    {"sec", "s"},     {"secs", "s"},    {"hr", "h"},    {"hrs", "h"},  {"mins", "min"},
    {"yr", "year"},   {"yrs", "years"}, {"lbs", "lb"},  {"kph", "km/h"},
    {"kmh", "km/h"}, {"ltr", "l"},
};

// The British and the American spelling of each of these, in folded text.
constexpr struct {
    const char *british;
    const char *american;
} spellings[] = {
    {"metre", "meter"},
    {"litre", "liter"},
};

// The other spelling of every word that has one, in both directions; the
// text itself when none applies.
QString otherSpelling(const QString &foldedText)
{
    QString text = foldedText;
    for (const auto &s : spellings) {
        const QLatin1String british(s.british);
        const QLatin1String american(s.american);
        if (text.contains(british))
            text.replace(british, american);
        else if (text.contains(american))
            text.replace(american, british);
    }
    return text;
}

// What a form of a name finds in an index: nothing, one name, or names of
// several units, which stay unread.
struct Found {
    enum Kind { Nothing, One, Several };
    Kind kind = Nothing;
    QString name;
};

/**
 * The catalogue's names, NFKC-normalised and folded, each to the name that
 * it stands for, and whether names of several units share the form.
 */
class NameIndex
{
public:
    explicit NameIndex(const Converter &converter)
    {
        for (const UnitCategory &category : converter.categories()) {
            const QStringList names = category.allUnits();
            for (const QString &name : names) {
                const Unit unit = converter.unit(name);
                if (!unit.isValid())
                    continue;
                add(&m_normalized, compatibilityNormalized(name), name, unit);
                add(&m_folded, foldedForm(name), name, unit);
            }
        }
    }

    Found normalized(const QString &form) const { return find(m_normalized, form); }
    Found folded(const QString &form) const { return find(m_folded, form); }

private:
    struct Entry {
        QString name;
        Unit unit;
        bool several = false;
    };

    static void add(QHash<QString, Entry> *index, const QString &form, const QString &name,
                    const Unit &unit)
    {
        auto found = index->find(form);
        if (found == index->end())
            index->insert(form, {name, unit, false});
        else if (found->unit != unit)
            found->several = true;
    }

    static Found find(const QHash<QString, Entry> &index, const QString &form)
    {
        const auto found = index.constFind(form);
        if (found == index.cend())
            return {};
        return found->several ? Found{Found::Several, QString()} : Found{Found::One, found->name};
    }

    QHash<QString, Entry> m_normalized;
    QHash<QString, Entry> m_folded;
};

const NameIndex &nameIndex(const Converter &converter)
{
    static const NameIndex index(converter);
    return index;
}

// Rules 2 to 5 of catalogueName(), for a text that is no exact name: the
// first rule that finds anything decides, and names of several units are
// no answer.
QString spelledName(const NameIndex &index, const QString &typed)
{
    QString normalized = compatibilityNormalized(typed);
    // The prime and double prime (which NFKC makes two primes) as the
    // catalogue writes them: ' and ".
    if (normalized.contains(QChar(0x2032)))
        normalized.replace(QStringLiteral("\u2032\u2032"), QStringLiteral("\"")).replace(QChar(0x2032), QLatin1Char('\''));
    Found found = index.normalized(normalized);
    if (found.kind == Found::Nothing) {
        const QString foldedText = normalized.toCaseFolded();
        const QString abbreviated = abbreviatedName(foldedText);
        if (!abbreviated.isNull())
            return abbreviated;
        found = index.folded(foldedText);
        const QString spelled = otherSpelling(foldedText);
        if (found.kind == Found::Nothing && spelled != foldedText)
            found = index.folded(spelled);
    }
    return found.kind == Found::One ? found.name : QString();
}

} // namespace

QString abbreviatedName(const QString &foldedText)
{
    for (const auto &row : abbreviations) {
        if (foldedText == QLatin1String(row.typed))
            return QString::fromUtf8(row.name);
    }
    return QString();
}

QString compatibilityNormalized(const QString &text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        return text;
    const icu::UnicodeString source(false, reinterpret_cast<const UChar *>(text.utf16()), text.size());
    if (nfkc->isNormalized(source, status) && U_SUCCESS(status))
        return text;
    status = U_ZERO_ERROR;
    const icu::UnicodeString normalized = nfkc->normalize(source, status);
    if (U_FAILURE(status))
        return text;
    return QString(reinterpret_cast<const QChar *>(normalized.getBuffer()), normalized.length());
}

QString catalogueName(const Converter &converter, const QString &typed)
{
    if (converter.unit(typed).isValid())
        return typed;
    if (typed.isEmpty())
        return QString();
    const NameIndex &index = nameIndex(converter);
    const QString spelled = spelledName(index, typed);
    if (!spelled.isNull())
        return converter.unit(spelled).isValid() ? spelled : QString();

    // "degrees F", "degree Celsius": the words before a temperature's name.
    const QString foldedText = foldedForm(typed);
    for (const QLatin1String word : {QLatin1String("degrees "), QLatin1String("degree ")}) {
        if (!foldedText.startsWith(word))
            continue;
        const QString rest = foldedText.mid(word.size()).trimmed();
        for (const QString &candidate : {QString(QChar(0x00b0) + rest), rest}) {
            const QString name = converter.unit(candidate).isValid() ? candidate : spelledName(index, candidate);
            if (!name.isNull() && converter.unit(name).categoryId() == TemperatureCategory)
                return name;
        }
        break;
    }
    return QString();
}

} // namespace Tavrim
