#include "categorybuilder_p.h"

#include <cstdlib>

namespace Tavrim
{

CategoryBuilder::CategoryBuilder(CategoryId id, const char *name, const char *description,
                                 const CategoryContexts &contexts, const char *nameContext)
    : CategoryBuilder(new UnitCategoryPrivate(
                          id,
                          (nameContext ? makeContextText(translationDomain, nameContext, name)
                                       : makeText(translationDomain, name))
                              .toString(),
                          (nameContext ? makeContextText(translationDomain, nameContext, description)
                                       : makeText(translationDomain, description))
                              .toString()),
                      contexts)
{
}

CategoryBuilder::CategoryBuilder(UnitCategoryPrivate *category, const CategoryContexts &contexts)
    : m_category(category)
    , m_symbolContext(contexts.symbol)
    , m_symbolString(makeContextText(translationDomain, contexts.symbolString, "%1 %2"))
{
}

void CategoryBuilder::add(const QVector<UnitRow> &rows)
{
    for (const UnitRow &row : rows)
        add(row);
}

Unit CategoryBuilder::add(UnitPrivate *unit, Registration registration)
{
    const Unit handle(unit);
    switch (registration) {
    case Registration::Plain:
        m_category->addUnit(handle);
        break;
    case Registration::Common:
        m_category->addCommonUnit(handle);
        break;
    case Registration::Default:
        m_category->addDefaultUnit(handle);
        break;
    }
    return handle;
}

CategoryBuilder::UnitTexts CategoryBuilder::texts(const UnitRow &row) const
{
    // In the order of the catalogue's columns, which the template follows.
    UnitTexts t;
    t.symbol = makeContextText(translationDomain, m_symbolContext, row.symbol).toString();
    t.description = description(row.description);
    t.synonyms = synonyms(row.synonyms);
    t.real = realString(row.real);
    t.integer = integerString(row.singular, row.plural);
    return t;
}

QString CategoryBuilder::description(const QByteArray &text)
{
    return makeContextText(translationDomain, "unit description in lists", text).toString();
}

QString CategoryBuilder::synonyms(const QByteArray &text, const char *context)
{
    return makeContextText(translationDomain,
                           context ? context : "unit synonyms for matching user input", text)
        .toString();
}

TranslatableText CategoryBuilder::realString(const QByteArray &text)
{
    return makeContextText(translationDomain, "amount in units (real)", text);
}

TranslatableText CategoryBuilder::integerString(const QByteArray &singular,
                                                const QByteArray &plural)
{
    return makePluralText(translationDomain, "amount in units (integer)", singular, plural);
}

double decimalPower(int exponent)
{
    return std::strtod(("1e" + QByteArray::number(exponent)).constData(), nullptr);
}

const std::array<SiPrefix, 21> &UnitSeries::prefixes()
{
    static const std::array<SiPrefix, 21> series = {{
        {"yotta", "Y", 24},
        {"zetta", "Z", 21},
        {"exa", "E", 18},
        {"peta", "P", 15},
        {"tera", "T", 12},
        {"giga", "G", 9},
        {"mega", "M", 6},
        {"kilo", "k", 3},
        {"hecto", "h", 2},
        {"deca", "da", 1},
        {"", "", 0},
        {"deci", "d", -1},
        {"centi", "c", -2},
        {"milli", "m", -3},
        {"micro", "\u00b5", -6}, // MICRO SIGN, not the Greek mu
        {"nano", "n", -9},
        {"pico", "p", -12},
        {"femto", "f", -15},
        {"atto", "a", -18},
        {"zepto", "z", -21},
        {"yocto", "y", -24},
    }};
    return series;
}

UnitSeries::UnitSeries(UnitId first, const Rule &rule)
    : m_first(first)
{
    const auto &all = prefixes();
    m_rows.reserve(int(all.size()));
    for (int i = 0; i < int(all.size()); ++i)
        m_rows.append(rule(UnitId(first + i), all[size_t(i)]));
}

UnitRow &UnitSeries::operator[](UnitId id)
{
    Q_ASSERT(id >= m_first && id - m_first < m_rows.size());
    return m_rows[id - m_first];
}

QVector<UnitRow> UnitSeries::rows(UnitId first, UnitId last) const
{
    return m_rows.mid(first - m_first, last - first + 1);
}

} // namespace Tavrim
