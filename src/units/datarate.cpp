#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

UnitCategory buildDataRateCategory()
{
    CategoryBuilder rate(DataRateCategory, "Data Rate", "Data Rate",
                         {"data rate unit symbol", "%1 value, %2 unit symbol (data rate)"});

    // Multipliers are bits per second. A byte is 8 bits; the SI prefixes are
    // decimal and the IEC ones binary, 2^10 per step (IEC 80000-13), as in
    // Binary Data.
    UnitSeries bits(BitPerSecond, {"bit per second", "bits per second", "bit/s", 1, 0, nullptr,
                                   nullptr, "bps;b/s"},
                    {0, 3, 6, 9, 12, 15});
    bits[BitPerSecond].registration = Default;
    bits[KilobitPerSecond].registration = Common;
    bits[MegabitPerSecond].registration = Common;
    bits[GigabitPerSecond].registration = Common;
    UnitSeries bytes(BytePerSecond, {"byte per second", "bytes per second", "B/s", 1, 0, nullptr,
                                     nullptr, "Bps", 8},
                     {0, 3, 6, 9, 12});
    bytes[MegabytePerSecond].registration = Common;

    rate.add(bits.rows());
    rate.add(bytes.rows());
    rate.add({
        {KibibytePerSecond, Linear, "KiB/s", 8192, Plain, "kibibytes per second",
         "kibibyte per second;kibibytes per second;KiB/s", "%1 kibibyte per second",
         "%1 kibibytes per second"},
        {MebibytePerSecond, Linear, "MiB/s", 8388608, Common, "mebibytes per second",
         "mebibyte per second;mebibytes per second;MiB/s", "%1 mebibyte per second",
         "%1 mebibytes per second"},
        {GibibytePerSecond, Linear, "GiB/s", 8589934592, Plain, "gibibytes per second",
         "gibibyte per second;gibibytes per second;GiB/s", "%1 gibibyte per second",
         "%1 gibibytes per second"},
        {TebibytePerSecond, Linear, "TiB/s", 8796093022208, Plain, "tebibytes per second",
         "tebibyte per second;tebibytes per second;TiB/s", "%1 tebibyte per second",
         "%1 tebibytes per second"},
    });

    return rate.category();
}

} // namespace Tavrim
