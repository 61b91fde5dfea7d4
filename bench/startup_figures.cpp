#include "bench/startup_figures.h"

#include "bench/first_paint_report.h"
#include "bench/samples.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ipv4::bench {
namespace {

struct ProbeResult {
    double first_paint_ns = 0;
    double peak_bytes = 0;
};

std::filesystem::path probe_path(const char* name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts the probe with the spawn time as its argument and reads its one
// line of report. Its own messages go nowhere, so the table stays clean.
std::optional<ProbeResult> run_probe(const std::filesystem::path& probe)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::string program = probe.string();
    std::string spawned_at = std::to_string(monotonic_ns());
    char* arguments[] = {program.data(), spawned_at.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (failed) {
        close(pipe_ends[0]);
        return std::nullopt;
    }

    std::string report;
    char buffer[256];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(got));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;

    long long ns = 0;
    long kib = 0;
    if (std::sscanf(report.c_str(), "first_paint_ns=%lld peak_kib=%ld", &ns, &kib) != 2 || kib <= 0)
        return std::nullopt;
    return ProbeResult{double(ns), double(kib) * 1024.0};
}

} // namespace

std::vector<Figure> startup_figures(int runs)
{
    const auto toolkit = probe_path("ipv4-bench-startup-toolkit");
    const auto bare = probe_path("ipv4-bench-startup-bare");

    Figure time{.name = "start-up to first paint of menu", .goal = Goal::RatioAtMost, .goal_value = 1.15};
    Figure memory{.name = "start-up peak memory (VmHWM)",
        .quantity = Quantity::Memory,
        .goal = Goal::RatioAtMost,
        .goal_value = 1.15};

    // The first pair only warms the page and font caches.
    (void)run_probe(toolkit);
    (void)run_probe(bare);

    Samples toolkit_time, bare_time, toolkit_memory, bare_memory;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        // Alternate which one goes first, so neither always follows the other.
        const bool toolkit_first = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool is_toolkit = (turn == 0) == toolkit_first;
            const auto result = run_probe(is_toolkit ? toolkit : bare);
            if (!result) {
                ++failures;
                continue;
            }
            (is_toolkit ? toolkit_time : bare_time).add(result->first_paint_ns);
            (is_toolkit ? toolkit_memory : bare_memory).add(result->peak_bytes);
        }
    }

    if (toolkit_time.empty() || bare_time.empty()) {
        time.missing = memory.missing = "a start-up probe never painted";
        return {time, memory};
    }
    if (failures > 0)
        std::fprintf(stderr, "start-up: %d probe runs failed and were left out\n", failures);
    time.measured = toolkit_time.median();
    time.floor = bare_time.median();
    memory.measured = toolkit_memory.median();
    memory.floor = bare_memory.median();
    return {time, memory};
}

} // namespace ipv4::bench
