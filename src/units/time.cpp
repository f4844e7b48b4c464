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
    // and the leap year's symbols came last to their synonyms; the year's
    // description and real form are in the singular.
    time.add({
        {Minute, Linear, "min", 60, Common, "minutes", "minute;minutes;min", "%1 minute",
         "%1 minutes"},
        {Hour, Linear, "h", 3600, Common, "hours", "hour;hours;h", "%1 hour", "%1 hours"},
        {Day, Linear, "d", 86400, Common, "days", "day;days;d", "%1 day", "%1 days"},
        {Week, Linear, "w", 604800, Common, "weeks", "week;weeks;w", "%1 week", "%1 weeks"},
        {JulianYear, Linear, "a", 31557600, Plain, "Julian years", "Julian year;Julian years;a",
         "%1 Julian year", "%1 Julian years"},
        {LeapYear, Linear, "lpy", 31622400, Plain, "leap years", "leap year;leap years;lpy",
         "%1 leap year", "%1 leap years"},
        {Year, Linear, "y", 31536000, Common, "year", "year;years;y", "%1 year", "%1 years",
         "%1 year"},
    });

    // From the year of 365 days: the month is a twelfth of it, 30.4166... days
    // (2628000 s); the decade, century and millennium are 10, 100 and 1000
    // years. The fortnight is 14 days.
    time.add({
        {Month, Linear, "mo", 2628000, Plain, "months", "month;months;mo", "%1 month",
         "%1 months"},
        {Fortnight, Linear, "fortnight", 1209600, Plain, "fortnights", "fortnight;fortnights",
         "%1 fortnight", "%1 fortnights"},
        {Decade, Linear, "decade", 315360000, Plain, "decades", "decade;decades", "%1 decade",
         "%1 decades"},
        {Century, Linear, "century", 3153600000, Plain, "centuries", "century;centuries",
         "%1 century", "%1 centuries"},
        {Millennium, Linear, "millennium", 31536000000, Plain, "millennia",
         "millennium;millennia;millenniums", "%1 millennium", "%1 millennia"},
    });

    return time.category();
}

} // namespace Tavrim
