#include "query/query_p.h"

#include "query/lookup_p.h"

#include <Tavrim/converter.h>

#include <QVector>

#include <algorithm>
#include <array>
#include <tuple>

namespace Tavrim
{

namespace
{

// Names far longer than any of the catalogue are not compared letter by
// letter: no distance small enough could come of it.
constexpr int longestCompared = 64;

QString withoutBlanks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            result.append(c);
    }
    return result;
}

QString folded(const QString &text)
{
    return withoutBlanks(text).toCaseFolded();
}

// The American spelling of a British one: "metre" → "meter",
// "kilometres" → "kilometers", "colour" → "color". Applied to folded text.
QString commonSpelling(QString text)
{
    for (int i = text.indexOf(QLatin1String("tre")); i >= 0; i = text.indexOf(QLatin1String("tre"), i + 1)) {
        const int after = i + 3;
        if (after == text.size() || text.at(after) == QLatin1Char('s'))
            text.replace(i, 3, QLatin1String("ter"));
    }
    for (int i = text.indexOf(QLatin1String("our")); i > 0; i = text.indexOf(QLatin1String("our"), i + 1)) {
        // "hour" keeps its "our": only after two letters, as in "colour".
        if (i >= 2 && text.at(i - 1) != QLatin1Char('h'))
            text.replace(i, 3, QLatin1String("or"));
    }
    return text;
}

// The optimal string alignment distance (substitutions, insertions,
// deletions and swaps of neighbours), or limit + 1 once it exceeds limit.
// Three rows on the stack: it runs for every name of the catalogue.
int distance(const QString &a, const QString &b, int limit)
{
    const int n = a.size();
    const int m = b.size();
    if (std::abs(n - m) > limit)
        return limit + 1;
    if (m > longestCompared || n > longestCompared)
        return limit + 1;
    std::array<int, longestCompared + 1> rows[3];
    int *before = rows[0].data();
    int *previous = rows[1].data();
    int *current = rows[2].data();
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowMinimum = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            rowMinimum = std::min(rowMinimum, d);
        }
        if (rowMinimum > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

int distanceLimit(const QString &text)
{
    return text.size() <= 4 ? 1 : text.size() <= 10 ? 2 : 3;
}

// How many letters differ, in case or at all, once blanks are dropped.
int caseDifferences(const QString &typed, const QString &name)
{
    const QString a = withoutBlanks(typed);
    const QString b = withoutBlanks(name);
    int differences = std::abs(typed.size() - a.size() - (name.size() - b.size()));
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        differences += a.at(i) != b.at(i);
    return differences;
}

struct Entry {
    QString name;
    QString folded;
    Unit unit;
};

// Every name of the catalogue, in category order, then as sorted there.
const QVector<Entry> &catalogueNames(const Converter &converter)
{
    static const QVector<Entry> entries = [&converter] {
        QVector<Entry> all;
        for (const UnitCategory &category : converter.categories()) {
            for (const QString &name : category.allUnits()) {
                const Unit unit = category.unit(name);
                if (unit.isValid())
                    all.append({name, folded(name), unit});
            }
        }
        return all;
    }();
    return entries;
}

} // namespace

QList<QuerySuggestion> suggestUnits(const Converter &converter, const QString &typed)
{
    if (typed.size() > longestCompared)
        return {};
    const QString typedFolded = folded(typed);
    const QString spelled = commonSpelling(typedFolded);
    const QString abbreviated = abbreviatedName(typedFolded);

    // Ranked by kind (0: the common spelling or the abbreviation, 1: letter
    // case or blanks, 2: spelling distance), then by distance, by the
    // letters that differ, by category and by place in the catalogue.
    using Rank = std::tuple<int, int, int, int, int>;
    QVector<std::pair<Rank, int>> found;
    const QVector<Entry> &entries = catalogueNames(converter);
    const int limit = distanceLimit(typedFolded);
    bool close = false;
    for (int e = 0; e < entries.size(); ++e) {
        const Entry &entry = entries.at(e);
        if (entry.name == typed)
            continue;
        const int category = int(entry.unit.categoryId());
        if (entry.name == abbreviated || (spelled != typedFolded && entry.folded == spelled)) {
            found.append({Rank{0, 0, 0, category, e}, e});
            close = true;
        } else if (entry.folded == typedFolded) {
            found.append({Rank{1, 0, caseDifferences(typed, entry.name), category, e}, e});
            close = true;
        } else if (!close) {
            int d = distance(typedFolded, entry.folded, limit);
            if (spelled != typedFolded)
                d = std::min(d, distance(spelled, entry.folded, limit));
            if (d <= limit)
                found.append({Rank{2, d, caseDifferences(typed, entry.name), category, e}, e});
        }
    }
    if (close) {
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [](const std::pair<Rank, int> &f) { return std::get<0>(f.first) == 2; }),
                    found.end());
    }
    std::sort(found.begin(), found.end());

    QList<QuerySuggestion> suggestions;
    for (const auto &f : qAsConst(found)) {
        const Entry &entry = entries.at(f.second);
        const bool repeated = std::any_of(suggestions.cbegin(), suggestions.cend(), [&](const QuerySuggestion &s) {
            return s.name == entry.name && s.unit == entry.unit;
        });
        if (!repeated)
            suggestions.append({entry.name, entry.unit});
        if (suggestions.size() == 5)
            break;
    }
    return suggestions;
}

QList<UnitCategory> suggestCategories(const Converter &converter, const QString &typed)
{
    if (typed.size() > longestCompared)
        return {};
    const QString typedFolded = folded(typed);
    const QString spelled = commonSpelling(typedFolded);
    const int limit = distanceLimit(typedFolded);
    QVector<std::pair<int, UnitCategory>> found;
    for (const UnitCategory &category : converter.categories()) {
        const QString name = folded(category.name());
        const int d = std::min(distance(typedFolded, name, limit), distance(spelled, name, limit));
        if (d <= limit)
            found.append({d, category});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<UnitCategory> categories;
    for (const auto &f : qAsConst(found))
        categories.append(f.second);
    return categories;
}

} // namespace Tavrim
