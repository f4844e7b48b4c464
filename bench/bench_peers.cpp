// The same conversions with UDUNITS-2 and libqalculate, the benchmark's peers.

#include "bench_cases.h"
#include "bench_register.h"

#include <benchmark/benchmark.h>

#include <libqalculate/qalculate.h>
#include <udunits2.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace
{

// The database is read on the first call and then shared by every benchmark for the life of the
// process. The handler goes in before the read, so that UDUNITS-2 prints nothing of its own and
// failures show only in return values.
ut_system *udunits()
{
    static ut_system *const system = [] {
        ut_set_error_message_handler(ut_ignore);
        return ut_read_xml(nullptr); // the installed database
    }();
    return system;
}

// Everything the API asks for, each time: both names parsed, a converter
// made and used, and all of it freed.
void udunitsNameToName(benchmark::State &state, const ConversionCase &c)
{
    // A trial conversion outside the timing: it shows that both names parse and are convertible,
    // so the loop below can go without checks. The && keeps a null unit from reaching
    // ut_are_convertible().
    ut_unit *from = ut_parse(udunits(), c.udunitsFrom, UT_UTF8);
    ut_unit *to = ut_parse(udunits(), c.udunitsTo, UT_UTF8);
    const bool convertible = from && to && ut_are_convertible(from, to);
    if (convertible) {
        cv_converter *converter = ut_get_converter(from, to);
        // The label shows the answer, to compare with the other libraries: 7.456454 for 12 km in
        // miles.
        state.SetLabel(std::to_string(cv_convert_double(converter, caseNumber)));
        cv_free(converter);
    }
    ut_free(from);
    ut_free(to);
    if (!convertible) {
        state.SkipWithError("UDUNITS-2 cannot convert these names");
        return;
    }
    double number = caseNumber;
    for (auto _ : state) {
        // Makes the compiler take the number as changed each round, so it cannot work out the
        // result once and reuse it.
        benchmark::DoNotOptimize(number);
        ut_unit *a = ut_parse(udunits(), c.udunitsFrom, UT_UTF8);
        ut_unit *b = ut_parse(udunits(), c.udunitsTo, UT_UTF8);
        cv_converter *converter = ut_get_converter(a, b);
        double result = cv_convert_double(converter, number);
        benchmark::DoNotOptimize(result);
        cv_free(converter);
        ut_free(a);
        ut_free(b);
    }
    state.SetItemsProcessed(state.iterations());
}

// Times the arithmetic alone: names are parsed and the converter is made once, before the loop.
// Set against udunitsNameToName, it shows what the look-up by name costs.
void udunitsResolved(benchmark::State &state, const ConversionCase &c)
{
    ut_unit *from = ut_parse(udunits(), c.udunitsFrom, UT_UTF8);
    ut_unit *to = ut_parse(udunits(), c.udunitsTo, UT_UTF8);
    cv_converter *converter = from && to ? ut_get_converter(from, to) : nullptr;
    if (converter) {
        double number = caseNumber;
        for (auto _ : state) {
            benchmark::DoNotOptimize(number);
            double result = cv_convert_double(converter, number);
            benchmark::DoNotOptimize(result);
        }
        state.SetLabel(std::to_string(cv_convert_double(converter, caseNumber)));
        cv_free(converter);
    } else {
        state.SkipWithError("UDUNITS-2 cannot convert these names");
    }
    ut_free(from);
    ut_free(to);
}

void udunitsArray(benchmark::State &state, const ConversionCase &c)
{
    ut_unit *from = ut_parse(udunits(), c.udunitsFrom, UT_UTF8);
    ut_unit *to = ut_parse(udunits(), c.udunitsTo, UT_UTF8);
    cv_converter *converter = from && to ? ut_get_converter(from, to) : nullptr;
    if (converter) {
        const std::vector<double> amounts = arrayAmounts();
        std::vector<double> results(amounts.size());
        for (auto _ : state) {
            cv_convert_doubles(converter, amounts.data(), amounts.size(), results.data());
            benchmark::DoNotOptimize(results.data());
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(state.iterations() * int64_t(amounts.size()));
        state.SetLabel(std::to_string(results.back()));
        cv_free(converter);
    } else {
        state.SkipWithError("UDUNITS-2 cannot convert these names");
    }
    ut_free(from);
    ut_free(to);
}

// libqalculate reads its rates from the same feed, in its own data folder.
Calculator *qalculate()
{
    static Calculator *const calculator = [] {
        auto *calculator = new Calculator();
        const std::string rates = calculator->getExchangeRatesFileName(1);
        if (!rates.empty()) {
            // An ofstream creates no folders, so the path up to the last slash is made first. The
            // feed must be in place before loadExchangeRates() below reads it.
            recursiveMakeDir(rates.substr(0, rates.rfind('/')));
            std::ifstream feed(TAVRIM_BENCH_DATA "/ecb-eurofxref-daily-2026-05-28.xml",
                               std::ios::binary);
            std::ofstream(rates, std::ios::binary) << feed.rdbuf();
        }
        calculator->loadExchangeRates();
        calculator->loadGlobalDefinitions();
        calculator->loadLocalDefinitions();
        return calculator;
    }();
    return calculator;
}

// A converted amount is a product of a number and a unit, so the first numeric factor is the
// answer: 7.46 for 7.46 mi. A unit standing alone counts as 1; anything else gives NaN, which the
// caller takes as failure.
double numberIn(const MathStructure &m)
{
    if (m.isNumber())
        return m.number().floatValue();
    if (m.isMultiplication()) {
        for (size_t i = 0; i < m.size(); ++i) {
            if (m[i].isNumber())
                return m[i].number().floatValue();
        }
    }
    return m.isUnit() ? 1 : std::numeric_limits<double>::quiet_NaN();
}

// A plain number in the target unit, as the others give: no exact
// fractions, no mixed units such as "7 mi + 802 yd".
EvaluationOptions numericOptions()
{
    EvaluationOptions options = default_user_evaluation_options;
    options.approximation = APPROXIMATION_APPROXIMATE;
    options.mixed_units_conversion = MIXED_UNITS_CONVERSION_NONE;
    return options;
}

// The whole expression is evaluated anew each round, so reading the text "12 km to mi" is part of
// the time. The first evaluation, untimed, supplies the label and the check for a number.
void qalculateNameToName(benchmark::State &state, const ConversionCase &c)
{
    Calculator *calculator = qalculate();
    const EvaluationOptions options = numericOptions();
    const MathStructure first = calculator->calculate(c.qalculate, options);
    const double expected = numberIn(first);
    state.SetLabel(calculator->print(first));
    calculator->clearMessages();
    if (std::isnan(expected)) {
        state.SkipWithError("libqalculate gives no number");
        return;
    }
    for (auto _ : state) {
        const MathStructure result = calculator->calculate(c.qalculate, options);
        double number = numberIn(result);
        benchmark::DoNotOptimize(number);
        // Messages pile up in the shared calculator, so they are dropped each round, within the
        // timed part.
        calculator->clearMessages();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

void registerPeerBenchmarks()
{
    // Both peers load their databases before anything is timed.
    udunits();
    qalculate();
    for (const ConversionCase &c : conversionCases) {
        const std::string key = c.key;
        if (c.udunitsFrom) {
            benchmark::RegisterBenchmark(("udunits/name/" + key).c_str(), udunitsNameToName, c);
            benchmark::RegisterBenchmark(("udunits/cv_convert/" + key).c_str(), udunitsResolved,
                                         c);
        }
        benchmark::RegisterBenchmark(("qalculate/name/" + key).c_str(), qalculateNameToName, c);
    }
    benchmark::RegisterBenchmark("udunits/cv_convert_doubles/km_mi", udunitsArray,
                                 conversionCases[0]);
}
