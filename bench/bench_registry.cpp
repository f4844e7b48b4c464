// Building the whole registry, as the first Converter of a process does.

#include "bench_env.h"
#include "core/converter_p.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

using namespace Tavrim;

// Each round holds the sole reference to a new registry, so reset() frees it after the clock has
// been read.
void buildWholeRegistry(benchmark::State &state)
{
    // Only the building is timed, not the freeing.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QExplicitlySharedDataPointer<ConverterPrivate> registry(buildRegistry());
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        benchmark::DoNotOptimize(registry.data());
        registry.reset();
    }
    // One more registry, outside the timing, just to count the units over all categories for the
    // report.
    const QExplicitlySharedDataPointer<ConverterPrivate> registry(buildRegistry());
    int units = 0;
    for (const UnitCategory &category : registry->categories)
        units += category.units().size();
    state.counters["units"] = units;
}

} // namespace

// Manual time makes the report use the figures from SetIterationTime(); otherwise the freeing
// would count too.
BENCHMARK(buildWholeRegistry)
    ->Name("tavrim/registry")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    BenchEnv::useEnvironmentLocale();
    return BenchEnv::runBenchmarks(argc, argv);
}
