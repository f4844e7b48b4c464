#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildTimeCategory()
{
    CategoryBuilder time(TimeCategory, "Time", "Time",
                         {"time unit symbol", "%1 value, %2 unit symbol (time)"});

    // Multipliers are seconds per unit.
    UnitSeries seconds(Yottasecond, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "s", decimalPower(p.exponent), Plain, p.name + "seconds",
                p.name + "second;" + p.name + "seconds;" + p.symbol + "s",
                "%1 " + p.name + "seconds", "%1 " + p.name + "second", "%1 " + p.name + "seconds"};
    });
    seconds[Microsecond].synonyms += ";us";
    seconds[Second].registration = Default;
    time.add(seconds.rows());

    // The week's and the leap year's symbols are no synonyms of theirs; the
    // year's description and real form are in the singular.
    time.add({
        {Minute, "min", 60, Common, "minutes", "minute;minutes;min", "%1 minutes", "%1 minute",
         "%1 minutes"},
        {Hour, "h", 3600, Common, "hours", "hour;hours;h", "%1 hours", "%1 hour", "%1 hours"},
        {Day, "d", 86400, Common, "days", "day;days;d", "%1 days", "%1 day", "%1 days"},
        {Week, "w", 604800, Common, "weeks", "week;weeks", "%1 weeks", "%1 week", "%1 weeks"},
        {JulianYear, "a", 31557600, Plain, "Julian years", "Julian year;Julian years;a",
         "%1 Julian years", "%1 Julian year", "%1 Julian years"},
        {LeapYear, "lpy", 31622400, Plain, "leap years", "leap year;leap years",
         "%1 leap years", "%1 leap year", "%1 leap years"},
        {Year, "y", 31536000, Common, "year", "year;years;y", "%1 year", "%1 year", "%1 years"},
    });

    return time.category();
}

} // namespace Tavrim
