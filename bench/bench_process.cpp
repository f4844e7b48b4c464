// Cold processes: the whole life of a program that converts once and
// prints, against one that only prints, and the peak memory of each.

#include "bench_register.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

// Runs the program once with its output thrown away; false if it failed.
bool runOnce(const char *path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char *const argv[] = {const_cast<char *>(path), nullptr};
    pid_t pid;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

long kibibytesAfter(const std::string &line, const char *label)
{
    return line.rfind(label, 0) == 0 ? std::stol(line.substr(std::string(label).size())) : -1;
}

// The program's own peak resident memory (VmHWM), read while it stops on
// its way out. The rusage of a child also counts the memory of the process
// it was forked from, so it cannot tell.
long peakResidentKiB(const char *path)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execl(path, path, static_cast<char *>(nullptr));
        _exit(127);
    }
    long peak = -1;
    int status = 0;
    // Stopped at the exec, then at the exit.
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status))
        return -1;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void *>(PTRACE_O_TRACEEXIT));
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
            for (std::string line; std::getline(proc, line);) {
                const long kib = kibibytesAfter(line, "VmHWM:");
                if (kib >= 0)
                    peak = kib;
            }
            ptrace(PTRACE_CONT, pid, nullptr, nullptr);
        } else {
            // Pass any other signal on.
            ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void *>(long(WSTOPSIG(status))));
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

void coldProcess(benchmark::State &state, const char *path)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = runOnce(path);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        if (!ok) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    const long peak = peakResidentKiB(path);
    if (peak < 0)
        state.SkipWithError("cannot read the program's peak memory");
    state.counters["peak_rss_KiB"] = double(peak);
}

} // namespace

void registerProcessBenchmarks()
{
    benchmark::RegisterBenchmark("process/tavrim", coldProcess, TAVRIM_COLD_CONVERT)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("process/qt", coldProcess, TAVRIM_COLD_QT)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
