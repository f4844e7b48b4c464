#ifndef TAVRIM_CATEGORYBUILDER_P_H
#define TAVRIM_CATEGORYBUILDER_P_H

#include "support/textarena_p.h"
#include "translation/translatabletext_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <QByteArray>
#include <QStringBuilder>
#include <QVarLengthArray>
#include <QVector>

#include <array>
#include <cstring>
#include <initializer_list>

namespace Tavrim
{

/// How a unit is registered: plain, as a common unit, or as the default.
enum Registration { Plain, Common, Default };

/**
 * A text of a row: a literal of a table, or a text that a series rule
 * composes, which is kept in the arena of the registry being built. Either
 * way the row holds a pointer only, so the catalogue's tables are constant
 * data rather than code that makes strings, and a text is copied only where
 * a unit keeps it.
 */
class RowText
{
public:
    constexpr RowText() = default;
    constexpr RowText(const char *literal)
        : m_text(literal)
    {
    }
    RowText(const QByteArray &composed)
        : m_text(keepText(composed.constData(), composed.size()))
    {
    }
    template <typename A, typename B>
    RowText(const QStringBuilder<A, B> &composed)
    {
        using Concatenable = QConcatenable<QStringBuilder<A, B>>;
        QVarLengthArray<char, 256> buffer(Concatenable::size(composed));
        char *end = buffer.data();
        Concatenable::appendTo(composed, end);
        m_text = keepText(buffer.constData(), int(end - buffer.constData()));
    }

    RowText &operator+=(const char *more)
    {
        *this = RowText(QByteArray(m_text) + more);
        return *this;
    }

    constexpr const char *data() const { return m_text; }
    bool isEmpty() const { return !*m_text; }
    /// The text for a message to keep: in place while a registry is built.
    QByteArray bytes() const { return arenaLiteral(m_text); }
    bool operator==(const RowText &other) const { return std::strcmp(m_text, other.m_text) == 0; }

private:
    const char *m_text = "";
};

/// A unit's texts: symbol, description and synonyms translated now, the
/// amount messages kept translatable.
struct UnitTexts {
    QString symbol;
    QString description;
    QString synonyms;
    TranslatableText real;
    TranslatableText integer;
};

/// What a unit's data is made of: its category, its row's values and its
/// texts.
struct UnitParts {
    CategoryId category;
    UnitId id;
    double multiplier;
    const UnitTexts &texts;
    const TranslatableText &symbolString;
};

/**
 * How a unit converts: a function that makes the unit's data of the class
 * whose toDefault() and fromDefault() hold its formula. A builder names the
 * kinds of its own units beside their classes, as makeUnit<TheClass>.
 */
using UnitKind = UnitPrivate *(*)(const UnitParts &parts);

template <typename Kind>
UnitPrivate *makeUnit(const UnitParts &p)
{
    return new Kind(p.category, p.id, p.multiplier, p.texts.symbol, p.texts.description,
                    p.texts.synonyms, p.symbolString, p.texts.real, p.texts.integer);
}

/// The base kind: an amount times the multiplier is the amount on the
/// category's scale.
constexpr UnitKind Linear = makeUnit<UnitPrivate>;

/**
 * A unit whose amount is inversely proportional to the category's scale
 * (miles per gallon on a scale of liters per 100 km, minutes per kilometer
 * on a scale of meters per second): amount on the scale = K / amount, with
 * K the unit's multiplier. The reciprocal is its own inverse, so both
 * directions divide K by the amount; zero gives an infinite result.
 */
class ReciprocalUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double v) const override { return unitMultiplier() / v; }
    double fromDefault(double v) const override { return unitMultiplier() / v; }
};

constexpr UnitKind Reciprocal = makeUnit<ReciprocalUnitPrivate>;

/**
 * One unit as the catalogue lists it: its kind, its factor (or the parameter
 * of its kind's formula) and its English source texts, which the builder
 * passes through the translation catalogue. The real form ("%1 kilometers",
 * for amounts that are not whole) is the plural form unless a row gives one
 * of its own.
 */
struct UnitRow {
    UnitId id;
    UnitKind kind;
    RowText symbol;
    double multiplier;
    Registration registration;
    RowText description;
    RowText synonyms; // ";"-separated lookup keys
    RowText singular; // "%1 kilometer"
    RowText plural;   // "%1 kilometers"
    RowText real = {}; // empty: the plural
};

/// The contexts that tell one category's texts from another's.
///
/// A context is the key of its message in every catalogue, so it stays as
/// first published. Some symbol-message contexts lack their closing
/// parenthesis ("(length", "(force", ...): closing one now would leave every
/// translation of it behind, and the catalogue template would change.
struct CategoryContexts {
    const char *symbol;       // "length unit symbol"
    const char *symbolString; // "%1 value, %2 unit symbol (length"
};

/**
 * Makes one category: translates its name, description and every unit's
 * texts, creates each unit's data and registers it, so that a builder
 * reads as the table of its units.
 */
class CategoryBuilder
{
public:
    /// Name and description are made with nameContext when one is given.
    CategoryBuilder(CategoryId id, const char *name, const char *description,
                    const CategoryContexts &contexts, const char *nameContext = nullptr);
    /// For a category with data of its own kind.
    CategoryBuilder(UnitCategoryPrivate *category, const CategoryContexts &contexts);

    /// Adds the unit of a row, of the row's kind.
    Unit add(const UnitRow &row);
    /// Adds units, in order.
    void add(std::initializer_list<UnitRow> rows);
    void add(const QVector<UnitRow> &rows);
    /// Registers a unit made elsewhere.
    Unit add(UnitPrivate *unit, Registration registration);

    UnitCategory category() const { return UnitCategoryPrivate::handle(m_category.data()); }
    CategoryId id() const { return m_category->id; }
    const TranslatableText &symbolString() const { return m_symbolString; }

    UnitTexts texts(const UnitRow &row) const;

    static QString description(const char *text);
    static QString synonyms(const char *text, const char *context = nullptr);
    static TranslatableText realString(const QByteArray &text);
    static TranslatableText integerString(const QByteArray &singular, const QByteArray &plural);

private:
    QExplicitlySharedDataPointer<UnitCategoryPrivate> m_category;
    QByteArray m_symbolContext; // made once, for all the category's units
    TranslatableText m_symbolString;
};

/// An SI prefix; the unprefixed member of a series has an empty name and
/// symbol and the exponent 0.
struct SiPrefix {
    const char *name;   // "kilo"
    const char *symbol; // "k"
    int exponent;       // 3
};

/// The double nearest to 10 to the power exponent, as the literal 1eN reads.
double decimalPower(int exponent);

/**
 * The unit that an SI series prefixes, and how its name is written. The
 * prefix is joined to the names unchanged ("kiloohms", "exaamperes").
 */
struct SiUnit {
    const char *singular; // "meter"
    const char *plural;   // "meters"
    const char *symbol;   // "m"
    /// 2 for the square and 3 for the cubic units: the prefix counts so
    /// many times in the factor.
    int power = 1;
    /// The power of ten of the unprefixed unit on the category's scale:
    /// -3 for the liter on a scale of kiloliters.
    int scale = 0;
    /// Another spelling of the names, found too ("metre", "metres"); none
    /// when null.
    const char *otherSingular = nullptr;
    const char *otherPlural = nullptr;
    /// Other symbols, ";"-separated, found too with the prefix's symbol
    /// ("L" beside "l"; "W h;W·h" beside "Wh"); none when null.
    const char *otherSymbols = nullptr;
    /// The unprefixed unit's factor on the category's scale beside the
    /// power of ten: 3600 for the watt-hour on a scale of joules. It
    /// multiplies the power of ten, which is exact while the product is a
    /// whole number below 2^53.
    double factor = 1;
};

/**
 * The 21 units of an SI-prefixed series at consecutive ids, yotta first and
 * yocto last, with the unprefixed unit between deca and deci. Every member
 * follows one rule; for the kilometer (power 1) and the square decameter
 * (power 2):
 *
 *   symbol       "km"                         "dam²"
 *   description  "kilometers"                 "square decameters"
 *   synonyms     "kilometer;kilometers;km"    "square decameter;square decameters;
 *                                              dam²;dam/-2;dam^2;dam2"
 *   singular     "%1 kilometer"               "%1 square decameter"
 *   plural       "%1 kilometers"              "%1 square decameters"
 *   multiplier   1e3                          1e2
 *
 * A power of 3 reads "cubic" and "³". The micro member has the ASCII
 * spelling of its symbol as well, right after the symbol: "µm;um",
 * "µm²;um²". The members are linear and registered plain; a builder then
 * adjusts the exceptions by id and registers the members in the order its
 * catalogue wants.
 *
 * The unit's other spellings and symbols are appended to every member's
 * synonyms when its rows are taken, after whatever the builder set, so
 * that one rule gives them to all members, exceptions included: with
 * {"liter", "liters", "l", 1, -3, "litre", "litres", "L"} the milliliter
 * is also "mL", "millilitre" and "millilitres", the microliter "µL", "uL",
 * "microlitre" and "microlitres".
 */
class UnitSeries
{
public:
    static const std::array<SiPrefix, 21> &prefixes();

    /// All 21 members.
    UnitSeries(UnitId first, const SiUnit &unit);
    /// The members of the prefixes with these exponents only, in this
    /// order, at consecutive ids: {3, 0, -3} for kilo, none and milli.
    UnitSeries(UnitId first, const SiUnit &unit, std::initializer_list<int> exponents);

    UnitRow &operator[](UnitId id);
    /// The members from first to last, both included.
    QVector<UnitRow> rows(UnitId first, UnitId last) const;
    QVector<UnitRow> rows() const { return rows(m_first, UnitId(m_first + m_rows.size() - 1)); }

private:
    UnitId m_first;
    QVector<UnitRow> m_rows;
    QVector<RowText> m_otherNames; // ";"-led, per member; empty: none
};

} // namespace Tavrim

#endif
