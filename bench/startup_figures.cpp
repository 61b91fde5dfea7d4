#include "bench/startup_figures.h"

#include "bench/child_process.h"
#include "bench/first_paint_report.h"
#include "bench/samples.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace ipv4::bench {
namespace {

struct ProbeResult {
    double first_paint_ns = 0;
    double peak_bytes = 0;
};

// One way of starting: a probe and its arguments after the spawn time.
struct Probe {
    std::string name;
    std::filesystem::path program;
    std::vector<std::string> ingredients;
    Samples times{};
    Samples memory{};
};

// Starts the probe with the spawn time as its first argument and reads its
// one line of report.
std::optional<ProbeResult> run_probe(const Probe& probe)
{
    std::vector<std::string> arguments{std::to_string(monotonic_ns())};
    arguments.insert(arguments.end(), probe.ingredients.begin(), probe.ingredients.end());
    const ChildRun run = run_child(probe.program, arguments);
    if (!run.failure.empty())
        return std::nullopt;
    long long ns = 0;
    long kib = 0;
    if (std::sscanf(run.output.c_str(), "first_paint_ns=%lld peak_kib=%ld", &ns, &kib) != 2 || kib <= 0)
        return std::nullopt;
    return ProbeResult{double(ns), double(kib) * 1024.0};
}

// A figure of one probe against the bare window; the medians count.
void measure(Figure& time, Figure& memory, const Probe& probe, const Probe& bare)
{
    if (probe.times.empty() || bare.times.empty()) {
        time.missing = memory.missing = probe.name + " or the bare window never painted";
        return;
    }
    time.measured = probe.times.median();
    time.floor = bare.times.median();
    memory.measured = probe.memory.median();
    memory.floor = bare.memory.median();
}

} // namespace

std::vector<Figure> startup_figures(int runs)
{
    const auto toolkit = sibling_program("ipv4-bench-startup-toolkit");
    const auto bare = sibling_program("ipv4-bench-startup-bare");
    std::vector<Probe> probes{
        {"the program", toolkit, {}},
        {"the bare window", bare, {}},
        {"the Fusion style", bare, {"style"}},
        {"the design fonts", bare, {"fonts"}},
        {"Qt's zh_CN translations", bare, {"translations"}},
    };

    // The first round only warms the page and font caches.
    for (const Probe& probe : probes)
        (void)run_probe(probe);

    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        // Each round starts with another probe, so none always follows the
        // same one.
        for (std::size_t turn = 0; turn < probes.size(); ++turn) {
            Probe& probe = probes[(turn + std::size_t(run)) % probes.size()];
            const auto result = run_probe(probe);
            if (!result) {
                ++failures;
                continue;
            }
            probe.times.add(result->first_paint_ns);
            probe.memory.add(result->peak_bytes);
        }
    }
    if (failures > 0)
        std::fprintf(stderr, "start-up: %d probe runs failed and were left out\n", failures);

    std::vector<Figure> figures;
    Figure time{.name = "start-up to first paint of menu", .goal = Goal::RatioAtMost, .goal_value = 1.15};
    Figure memory{.name = "start-up peak memory (VmHWM)",
        .quantity = Quantity::Memory,
        .goal = Goal::RatioAtMost,
        .goal_value = 1.15};
    measure(time, memory, probes[0], probes[1]);
    figures.insert(figures.end(), {time, memory});

    // What each thing the program loads at start costs on its own, added
    // to the bare window.
    for (std::size_t n = 2; n < probes.size(); ++n) {
        Figure part_time{.name = "  bare window + " + probes[n].name + ", first paint"};
        Figure part_memory{
            .name = "  bare window + " + probes[n].name + ", VmHWM", .quantity = Quantity::Memory};
        measure(part_time, part_memory, probes[n], probes[1]);
        figures.insert(figures.end(), {part_time, part_memory});
    }
    return figures;
}

} // namespace ipv4::bench
