#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildFrequencyCategory()
{
    CategoryBuilder frequency(FrequencyCategory, "Frequency", "Frequency",
                              {"frequency unit symbol", "%1 value, %2 unit symbol (frequency"});

    // Multipliers are hertz. The plural is written "hertzs" in every text.
    UnitSeries hertz(Yottahertz, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "Hz", decimalPower(p.exponent), Plain, p.name + "hertzs",
                p.name + "hertz;" + p.name + "hertzs;" + p.symbol + "Hz",
                "%1 " + p.name + "hertzs", "%1 " + p.name + "hertz", "%1 " + p.name + "hertzs"};
    });
    hertz[Microhertz].synonyms += ";uHz";
    hertz[Gigahertz].registration = Common;
    hertz[Megahertz].registration = Common;
    hertz[Kilohertz].registration = Common;
    hertz[Hertz].registration = Default;

    frequency.add(hertz.rows());
    // The plural comes first among the synonyms.
    frequency.add({
        {RevolutionPerMinute, "RPM", 1.0 / 60, Common, "revolutions per minute",
         "revolutions per minute;revolution per minute;RPM", "%1 revolutions per minute",
         "%1 revolution per minute", "%1 revolutions per minute"},
    });

    return frequency.category();
}

} // namespace Tavrim
