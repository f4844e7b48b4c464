// Building the whole registry, as the first Converter of a process does.

#include "bench_env.h"
#include "converter_p.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Tavrim;

void buildWholeRegistry(benchmark::State &state)
{
    for (auto _ : state) {
        const QExplicitlySharedDataPointer<ConverterPrivate> registry(buildRegistry());
        benchmark::DoNotOptimize(registry.data());
    }
    const QExplicitlySharedDataPointer<ConverterPrivate> registry(buildRegistry());
    int units = 0;
    for (const UnitCategory &category : registry->categories)
        units += category.units().size();
    state.counters["units"] = units;
}

} // namespace

BENCHMARK(buildWholeRegistry)->Name("tavrim/registry")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    BenchEnv::useEnvironmentLocale();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
