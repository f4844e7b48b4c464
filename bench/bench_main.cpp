/*
 * Sets up the locale and a fresh rate cache before the first Converter exists, then registers four
 * groups of benchmarks and runs those the command line selects.
 */
#include "bench_env.h"
#include "bench_register.h"

#include <Tavrim/converter.h>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    BenchEnv::useEnvironmentLocale();
    BenchEnv::writeFreshRateCache();
    // The registry is built, untranslated, before anything is timed.
    const Tavrim::Converter converter;
    Q_UNUSED(converter)

    registerTavrimBenchmarks();
    registerPeerBenchmarks();
    registerProcessBenchmarks();
    registerBatchBenchmarks();
    return BenchEnv::runBenchmarks(argc, argv);
}
