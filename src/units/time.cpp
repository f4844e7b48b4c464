#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildTimeCategory()
{
    CategoryBuilder time(TimeCategory, "Time", "Time",
                         {"time unit symbol", "%1 value, %2 unit symbol (time)"});

    // Multipliers are seconds per unit.
    UnitSeries seconds(Yottasecond, {"second", "seconds", "s"});
    seconds[Second].registration = Default;
    time.add(seconds.rows());

    // The Julian year is 365.25 days (IAU), the year 365 days. The week's
    // and the leap year's symbols are no synonyms of theirs; the year's
    // description and real form are in the singular.
    time.add({
        {Minute, Linear, "min", 60, Common, "minutes", "minute;minutes;min", "%1 minute",
         "%1 minutes"},
        {Hour, Linear, "h", 3600, Common, "hours", "hour;hours;h", "%1 hour", "%1 hours"},
        {Day, Linear, "d", 86400, Common, "days", "day;days;d", "%1 day", "%1 days"},
        {Week, Linear, "w", 604800, Common, "weeks", "week;weeks", "%1 week", "%1 weeks"},
        {JulianYear, Linear, "a", 31557600, Plain, "Julian years", "Julian year;Julian years;a",
         "%1 Julian year", "%1 Julian years"},
        {LeapYear, Linear, "lpy", 31622400, Plain, "leap years", "leap year;leap years",
         "%1 leap year", "%1 leap years"},
        {Year, Linear, "y", 31536000, Common, "year", "year;years;y", "%1 year", "%1 years",
         "%1 year"},
    });

    return time.category();
}

} // namespace Tavrim
