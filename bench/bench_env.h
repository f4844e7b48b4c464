#ifndef TAVRIM_BENCH_ENV_H
#define TAVRIM_BENCH_ENV_H

#include <QString>

// What every benchmark process sets up before it measures anything.
namespace BenchEnv
{

/// Messages follow the environment, as in an application (LC_ALL, LANGUAGE).
void useEnvironmentLocale();

/// Puts the rate feed of the bench data at the path the library reads its
/// rate cache from, with a fresh modification time, and forbids downloads.
/// Returns the path written.
QString writeFreshRateCache();

/// Switches the message language at run time ("" for none).
void setLanguage(const char *language);

/// Runs the registered benchmarks with the command line's options, as
/// Google Benchmark's own main does; the exit code.
int runBenchmarks(int argc, char **argv);

} // namespace BenchEnv

#endif
