#include "query/query_p.h"

#include "translation/translatabletext_p.h"

#include <Tavrim/converter.h>

#include <unicode/fieldpos.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <cmath>
#include <vector>

namespace Tavrim
{

namespace
{

// The units of each sum, largest first, as the catalogue and ICU name them.
struct MixedTerm {
    UnitId unit;
    icu::MeasureUnit (*icuUnit)();
};

struct MixedRow {
    Query::MixedUnits kind;
    const char *target; // as typed after a connector: "ft+in"
    MixedTerm terms[3];
    int count;
};

const MixedRow mixedRows[] = {
    {Query::FeetAndInches, "ft+in", {{Foot, icu::MeasureUnit::getFoot}, {Inch, icu::MeasureUnit::getInch}}, 2},
    {Query::StonesAndPounds, "st+lb", {{Stone, icu::MeasureUnit::getStone}, {Pound, icu::MeasureUnit::getPound}}, 2},
    {Query::PoundsAndOunces, "lb+oz", {{Pound, icu::MeasureUnit::getPound}, {Ounce, icu::MeasureUnit::getOunce}}, 2},
    {Query::HoursMinutesSeconds,
     "h+min+s",
     {{Hour, icu::MeasureUnit::getHour}, {Minute, icu::MeasureUnit::getMinute}, {Second, icu::MeasureUnit::getSecond}},
     3},
    {Query::DegreesMinutesSeconds,
     "\u00b0+\u2032+\u2033",
     {{Degree, icu::MeasureUnit::getDegree},
      {ArcMinute, icu::MeasureUnit::getArcMinute},
      {ArcSecond, icu::MeasureUnit::getArcSecond}},
     3},
};

const MixedRow *rowOf(Query::MixedUnits kind)
{
    for (const MixedRow &row : mixedRows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

} // namespace

Query::MixedUnits mixedUnitsNamed(const QString &target, Unit *first)
{
    if (!target.contains(QLatin1Char('+')))
        return Query::NotMixed;
    for (const MixedRow &row : mixedRows) {
        if (target == QString::fromUtf8(row.target)) {
            *first = Converter().unit(row.terms[0].unit);
            return row.kind;
        }
    }
    return Query::NotMixed;
}

QString Query::mixedString(const Value &value, MixedUnits units, bool symbols)
{
    const MixedRow *row = rowOf(units);
    if (!row || !value.isValid() || !std::isfinite(value.number()))
        return QString();
    const Unit first = Converter().unit(row->terms[0].unit);
    if (value.unit().categoryId() != first.categoryId())
        return QString();

    // Whole numbers of every unit but the last, which keeps two decimals;
    // a last term that rounds up to its next unit carries into it.
    const Unit unit = value.unit();
    const double onScale = std::fabs(unit.toDefault(value.number()));
    double numbers[3] = {};
    double rest = onScale;
    for (int t = 0; t < row->count; ++t) {
        const Unit term = Converter().unit(row->terms[t].unit);
        const double inTerm = term.fromDefault(rest);
        if (t + 1 < row->count) {
            numbers[t] = std::floor(inTerm + 1e-9);
            rest = term.toDefault(inTerm - numbers[t]);
        } else {
            numbers[t] = std::round(inTerm * 100) / 100;
        }
    }
    for (int t = row->count - 1; t > 0; --t) {
        const Unit smaller = Converter().unit(row->terms[t].unit);
        const Unit larger = Converter().unit(row->terms[t - 1].unit);
        const double perLarger = std::round(smaller.fromDefault(larger.toDefault(1)));
        if (numbers[t] >= perLarger) {
            numbers[t] -= perLarger;
            numbers[t - 1] += 1;
        }
    }
    if (std::signbit(value.number()) && onScale != 0)
        numbers[0] = -numbers[0];

    // ICU writes the sum in the language of the messages, with its plural
    // forms and list pattern ("5 feet, 10 inches", "5 Fuß und 10 Zoll").
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(messageLanguageName().constData());
    icu::MeasureFormat format(locale, symbols ? UMEASFMT_WIDTH_NARROW : UMEASFMT_WIDTH_WIDE, status);
    if (U_FAILURE(status))
        return QString();
    std::vector<icu::Measure> terms;
    terms.reserve(row->count);
    for (int t = 0; t < row->count; ++t) {
        terms.emplace_back(icu::Formattable(numbers[t]), row->terms[t].icuUnit().clone(), status);
        if (U_FAILURE(status))
            return QString();
    }
    icu::UnicodeString text;
    icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
    format.formatMeasures(terms.data(), row->count, text, position, status);
    if (U_FAILURE(status))
        return QString();
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace Tavrim
