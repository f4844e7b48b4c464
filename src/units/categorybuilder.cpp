#include "units/categorybuilder_p.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Tavrim
{

// Name and description become plain strings here, before the category's data exists, whereas the
// amount messages of its units stay translatable. Either both use nameContext or neither does.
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

// contexts.symbol may be null, as it is for the currencies: the byte array is then empty, which
// does no harm to a builder that only adds ready-made units.
CategoryBuilder::CategoryBuilder(UnitCategoryPrivate *category, const CategoryContexts &contexts)
    : m_category(category)
    , m_symbolContext(contexts.symbol)
    , m_symbolString(makeContextText(translationDomain, contexts.symbolString, "%1 %2"))
{
}

Unit CategoryBuilder::add(const UnitRow &row)
{
    // UnitParts refers to these texts without copying them, so they need a local that lives until
    // the kind function returns.
    const UnitTexts t = texts(row);
    return add(row.kind({m_category->id, row.id, row.multiplier, t, m_symbolString}),
               row.registration);
}

void CategoryBuilder::add(std::initializer_list<UnitRow> rows)
{
    for (const UnitRow &row : rows)
        add(row);
}

void CategoryBuilder::add(const QVector<UnitRow> &rows)
{
    for (const UnitRow &row : rows)
        add(row);
}

Unit CategoryBuilder::add(UnitPrivate *unit, Registration registration)
{
    const Unit handle = UnitPrivate::handle(unit);
    // There is no default branch: a new Registration value needs a case here, or its units would
    // be created and returned but not registered.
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

UnitTexts CategoryBuilder::texts(const UnitRow &row) const
{
    // In the order that the template follows, the real form before the
    // integer ones: the members of a braced list are made in order. Where
    // the real form is the plural one, one text serves both.
    const QByteArray plural = row.plural.bytes();
    // With an empty real form both messages use the plural. A row that spells out a real form
    // equal to its plural reuses that text below, and one that differs keeps two texts.
    const QByteArray real = row.real.isEmpty() ? plural : row.real.bytes();
    return {arenaString(translateContextText(translationDomain, m_symbolContext.constData(),
                                             row.symbol.data())),
            description(row.description.data()), synonyms(row.synonyms.data()),
            realString(real),
            integerString(row.singular.bytes(), row.plural == row.real ? real : plural)};
}

QString CategoryBuilder::description(const char *text)
{
    return arenaString(translateContextText(translationDomain, "unit description in lists", text));
}

// A null context selects the one shared by the ordinary units; the currencies pass one of their
// own for each unit.
QString CategoryBuilder::synonyms(const char *text, const char *context)
{
    return arenaString(translateContextText(
        translationDomain, context ? context : "unit synonyms for matching user input", text));
}

TranslatableText CategoryBuilder::realString(const QByteArray &text)
{
    return makeContextText(translationDomain, QByteArrayLiteral("amount in units (real)"), text);
}

TranslatableText CategoryBuilder::integerString(const QByteArray &singular,
                                                const QByteArray &plural)
{
    return makePluralText(translationDomain, QByteArrayLiteral("amount in units (integer)"),
                          singular, plural);
}

double decimalPower(int exponent)
{
    // Read as a literal, so the factor is the double nearest to the power,
    // as the literal 1e-9 is; a product of powers could be an ulp off.
    const QByteArray literal = "1e" + QByteArray::number(exponent);
    // The text has no decimal point, so the locale that strtod obeys cannot change the result.
    return std::strtod(literal.constData(), nullptr);
}

const std::array<SiPrefix, 21> &UnitSeries::prefixes()
{
    // A member's place here is its offset from the first id of a series, and the binary data
    // builder pairs the first eight by place. Moving or inserting an entry would shift units to
    // other ids and factors.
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

namespace
{

/// The pieces joined, kept in the arena of the registry being built.
RowText joined(std::initializer_list<const char *> pieces)
{
    QVarLengthArray<char, 128> text;
    for (const char *piece : pieces)
        text.append(piece, int(std::strlen(piece)));
    return RowText(keepText(text.constData(), text.size()));
}

} // namespace

UnitSeries::UnitSeries(UnitId first, const SiUnit &unit)
    : UnitSeries(first, unit,
                 {24, 21, 18, 15, 12, 9, 6, 3, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18, -21,
                  -24})
{
}

UnitSeries::UnitSeries(UnitId first, const SiUnit &unit, std::initializer_list<int> exponents)
    : m_first(first)
{
    Q_ASSERT(unit.power >= 1 && unit.power <= 3);
    static const char *const qualifiers[] = {"", "square ", "cubic "};
    static const char *const superscripts[] = {"", "\u00b2", "\u00b3"};
    static const char *const digits[] = {"", "2", "3"};
    const char *const q = qualifiers[unit.power - 1];
    const char *const superscript = superscripts[unit.power - 1];
    const char *const digit = digits[unit.power - 1];

    m_rows.reserve(int(exponents.size()));
    m_otherNames.reserve(int(exponents.size()));
    for (const int exponent : exponents) {
        const auto &all = prefixes();
        const auto found = std::find_if(all.cbegin(), all.cend(), [exponent](const SiPrefix &p) {
            return p.exponent == exponent;
        });
        Q_ASSERT(found != all.cend());
        const SiPrefix &p = *found;
        const RowText symbol = joined({p.symbol, unit.symbol, superscript});
        // The micro member is found by the ASCII spelling of its symbol too.
        const RowText ascii = p.exponent == -6 ? joined({";u", unit.symbol, superscript}) : "";
        const RowText synonyms =
            unit.power == 1
                ? joined({p.name, unit.singular, ";", p.name, unit.plural, ";", symbol.data(),
                          ascii.data()})
                : joined({q, p.name, unit.singular, ";", q, p.name, unit.plural, ";",
                          symbol.data(), ascii.data(), ";", p.symbol, unit.symbol, "/-", digit,
                          ";", p.symbol, unit.symbol, "^", digit, ";", p.symbol, unit.symbol,
                          digit});
        const RowText plural = joined({"%1 ", q, p.name, unit.plural});
        m_rows.append({UnitId(first + m_rows.size()), Linear, symbol,
                       unit.factor * decimalPower(unit.power * p.exponent + unit.scale), Plain,
                       // The description is the plural form without the number.
                       RowText(plural.data() + 3), synonyms,
                       joined({"%1 ", q, p.name, unit.singular}), plural});

        // On the stack, and kept once: the series are made every time a
        // registry is built.
        QVarLengthArray<char, 128> others;
        auto append = [&others](std::initializer_list<const char *> pieces) {
            for (const char *piece : pieces)
                others.append(piece, int(std::strlen(piece)));
        };
        for (const char *other = unit.otherSymbols; other && *other;) {
            const char *end = std::strchr(other, ';');
            const int length = end ? int(end - other) : int(std::strlen(other));
            append({";", p.symbol});
            others.append(other, length);
            append({superscript});
            if (p.exponent == -6) {
                append({";u"});
                others.append(other, length);
                append({superscript});
            }
            other = end ? end + 1 : nullptr;
        }
        if (unit.otherSingular)
            append({";", q, p.name, unit.otherSingular, ";", q, p.name, unit.otherPlural});
        m_otherNames.append(others.isEmpty() ? RowText()
                                             : RowText(keepText(others.constData(), others.size())));
    }
}

// The reference allows changes in place. They do not reach a copy that rows() has returned before.
UnitRow &UnitSeries::operator[](UnitId id)
{
    Q_ASSERT(id >= m_first && id - m_first < m_rows.size());
    return m_rows[id - m_first];
}

QVector<UnitRow> UnitSeries::rows(UnitId first, UnitId last) const
{
    QVector<UnitRow> rows = m_rows.mid(first - m_first, last - first + 1);
    for (UnitRow &row : rows) {
        const RowText &others = m_otherNames.at(row.id - m_first);
        if (!others.isEmpty())
            row.synonyms = joined({row.synonyms.data(), others.data()});
    }
    return rows;
}

} // namespace Tavrim
