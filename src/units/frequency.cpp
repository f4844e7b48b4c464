#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildFrequencyCategory()
{
    // The symbol context lacks its ')' as published: a catalogue key (CategoryContexts).
    CategoryBuilder frequency(FrequencyCategory, "Frequency", "Frequency",
                              {"frequency unit symbol", "%1 value, %2 unit symbol (frequency"});

    // Multipliers are hertz. Hertz has no plural s: the descriptions and
    // amounts are written as the singular, and the synonyms keep the former
    // "hertzs" spellings, which are still found.
    UnitSeries hertz(Yottahertz, {"hertz", "hertzs", "Hz"});
    hertz[Gigahertz].registration = Common;
    hertz[Megahertz].registration = Common;
    hertz[Kilohertz].registration = Common;
    hertz[Hertz].registration = Default;

    QVector<UnitRow> hertzRows = hertz.rows();
    for (UnitRow &row : hertzRows) {
        row.plural = row.singular;
        row.description = RowText(row.singular.data() + 3); // without the "%1 "
    }
    frequency.add(hertzRows);
    // One revolution per minute is counted as 1/60 Hz. The plural comes
    // first among the synonyms.
    frequency.add({
        {RevolutionPerMinute, Linear, "RPM", 1.0 / 60, Common, "revolutions per minute",
         "revolutions per minute;revolution per minute;RPM;rpm", "%1 revolution per minute",
         "%1 revolutions per minute"},
    });

    return frequency.category();
}

} // namespace Tavrim
