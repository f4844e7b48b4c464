// Batches of the tavrim program: one query a line, answered a line each. In
// process, through TavrimCli::run() on strings, and as the real program
// reading a file on its standard input.

#include "bench_register.h"

#include "cli.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTemporaryFile>

#include <chrono>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

// Queries as people type them, in every form the program reads, over
// several categories and a currency at a fixed rate.
constexpr const char *queries[] = {
    "12 km mi",          "12 km in mi",      "100 °C °F",        "70 mph to km/h",
    "1 TiB B",           "10 newtons lbf",   "2 nautical miles km", "1 1/2 in cm",
    "3/4 kg g",          "12km->mi",         "100 DEM = EUR",    "1.5e3 W kW",
    "500 ms s",          "8 l/100 km mpg",   "250 g lb",         "-40 °F °C",
};

// The first lines queries, the last line ended too; with unknown, every
// twentieth an unknown name instead, one without suggestions.
QByteArray batchInput(int lines, bool unknown)
{
    QByteArray input;
    for (int i = 0; i < lines; ++i) {
        input += unknown && i % 20 == 19 ? "3 parsnips m" : queries[i % std::size(queries)];
        input += '\n';
    }
    return input;
}

void inProcess(benchmark::State &state, bool json, bool unknown)
{
    constexpr int lines = 10000;
    const QByteArray input = batchInput(lines, unknown);
    const QStringList arguments = json ? QStringList{QStringLiteral("--json"), QStringLiteral("-")}
                                       : QStringList{QStringLiteral("-")};
    for (auto _ : state) {
        TavrimCli::StringConsole console(input, false);
        const int status = TavrimCli::run(arguments, &console);
        benchmark::DoNotOptimize(console.out);
        if (status != (unknown ? 1 : 0)) {
            state.SkipWithError("the batch failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

// The program on a file of 100,000 lines, its answers thrown away: all of a
// process, from its start to its exit.
void program(benchmark::State &state)
{
    constexpr int lines = 100000;
    QTemporaryFile file;
    if (!file.open() || file.write(batchInput(lines, false)) < 0 || !file.flush()) {
        state.SkipWithError("cannot write the batch");
        return;
    }
    const QByteArray path = file.fileName().toLocal8Bit();
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, path.constData(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char *const argv[] = {const_cast<char *>(TAVRIM_PROGRAM), const_cast<char *>("-"), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t pid;
        const int spawned = posix_spawn(&pid, TAVRIM_PROGRAM, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        const bool ok = spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)
            && WEXITSTATUS(status) == 0;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        if (!ok) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

} // namespace

void registerBatchBenchmarks()
{
    benchmark::RegisterBenchmark("batch/text", inProcess, false, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("batch/json", inProcess, true, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("batch/unknown", inProcess, false, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("batch/program", program)->UseManualTime()->Unit(benchmark::kMillisecond);
}
