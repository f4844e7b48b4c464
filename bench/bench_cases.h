#ifndef TAVRIM_BENCH_CASES_H
#define TAVRIM_BENCH_CASES_H

// The conversions measured, by the names each library knows them by. A
// null name: that library has no such unit. The last case's units are in
// Tavrim's last category, which converter-wide lookups reach last.
struct ConversionCase {
    const char *key;
    const char *from;
    const char *to;
    const char *udunitsFrom;
    const char *udunitsTo;
    const char *qalculate; // the expression
};

constexpr double caseNumber = 12;

constexpr ConversionCase conversionCases[] = {
    {"km_mi", "km", "mi", "km", "mi", "12 km to mi"},
    {"degC_degF", "\u00b0C", "\u00b0F", "\u00b0C", "\u00b0F", "12 \u00b0C to \u00b0F"},
    {"USD_EUR", "USD", "EUR", nullptr, nullptr, "12 USD to EUR"},
    {"MiB_kB", "MiB", "kB", nullptr, nullptr, "12 MiB to kB"},
};

#include <cstddef>
#include <vector>

/// The amounts of the array rows: 1,000,000 distances, 8 MB, more than the
/// processor's caches keep close.
inline std::vector<double> arrayAmounts()
{
    std::vector<double> amounts(1000000);
    for (std::size_t i = 0; i < amounts.size(); ++i)
        amounts[i] = double(i % 1000) * 0.25 + 1;
    return amounts;
}

#endif
