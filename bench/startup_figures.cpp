#include "bench/startup_figures.h"

#include "bench/child_process.h"
#include "bench/first_paint_report.h"
#include "bench/samples.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace ipv4::bench {
namespace {

struct ProbeResult {
    double first_paint_ns = 0;
    double peak_bytes = 0;
};

// Starts the probe with the spawn time as its argument and reads its one
// line of report.
std::optional<ProbeResult> run_probe(const std::filesystem::path& probe)
{
    const ChildRun run = run_child(probe, {std::to_string(monotonic_ns())});
    if (!run.failure.empty())
        return std::nullopt;
    long long ns = 0;
    long kib = 0;
    if (std::sscanf(run.output.c_str(), "first_paint_ns=%lld peak_kib=%ld", &ns, &kib) != 2 || kib <= 0)
        return std::nullopt;
    return ProbeResult{double(ns), double(kib) * 1024.0};
}

} // namespace

std::vector<Figure> startup_figures(int runs)
{
    const auto toolkit = sibling_program("ipv4-bench-startup-toolkit");
    const auto bare = sibling_program("ipv4-bench-startup-bare");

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
