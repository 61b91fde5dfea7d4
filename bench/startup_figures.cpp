#include "bench/startup_figures.h"

#include "bench/child_process.h"
#include "bench/first_paint_report.h"
#include "bench/samples.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace netcalc::bench {
namespace {

struct ProbeResult {
    double first_paint_ns = 0;
    double peak_bytes = 0;
};

// One way of starting: a probe and its arguments after the spawn time,
// with what its runs and the bare window's runs paired with them gave.
struct Probe {
    std::string name;
    std::filesystem::path program;
    std::vector<std::string> ingredients;
    Samples times{};
    Samples memory{};
    Samples floor_times{};
    Samples floor_memory{};
    Samples time_ratios{};
    Samples memory_ratios{};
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

// One pair: the probe and the bare window right after one another, the
// probe first when `probe_first`. False when either never painted.
bool run_pair(Probe& probe, const Probe& bare, bool probe_first)
{
    std::optional<ProbeResult> measured;
    std::optional<ProbeResult> floor;
    if (probe_first) {
        measured = run_probe(probe);
        floor = run_probe(bare);
    } else {
        floor = run_probe(bare);
        measured = run_probe(probe);
    }
    if (!measured || !floor)
        return false;
    probe.times.add(measured->first_paint_ns);
    probe.memory.add(measured->peak_bytes);
    probe.floor_times.add(floor->first_paint_ns);
    probe.floor_memory.add(floor->peak_bytes);
    probe.time_ratios.add(measured->first_paint_ns / floor->first_paint_ns);
    probe.memory_ratios.add(measured->peak_bytes / floor->peak_bytes);
    return true;
}

void set_paired(Figure& figure, const Samples& measured, const Samples& floor, const Samples& ratios)
{
    figure.measured = measured.median();
    figure.floor = floor.median();
    figure.paired_ratio = ratios.median();
    figure.ratio_low = ratios.percentile(25);
    figure.ratio_high = ratios.percentile(75);
    figure.pairs = int(ratios.size());
}

// A figure of one probe against the bare window it was paired with.
void measure(Figure& time, Figure& memory, const Probe& probe)
{
    if (probe.time_ratios.empty()) {
        time.missing = memory.missing = probe.name + " or the bare window never painted";
        return;
    }
    set_paired(time, probe.times, probe.floor_times, probe.time_ratios);
    set_paired(memory, probe.memory, probe.floor_memory, probe.memory_ratios);
}

} // namespace

std::vector<Figure> startup_figures(int pairs)
{
    const auto toolkit = sibling_program("ipv4-bench-startup-toolkit");
    const auto bare_program = sibling_program("ipv4-bench-startup-bare");
    const Probe bare{"the bare window", bare_program, {}};
    std::vector<Probe> probes{
        {"the program", toolkit, {}},
        {"the Fusion style", bare_program, {"style"}},
        {"the design fonts", bare_program, {"fonts"}},
        {"Qt's zh_CN translations", bare_program, {"translations"}},
    };

    // The first round only warms the page and font caches.
    (void)run_probe(bare);
    for (const Probe& probe : probes)
        (void)run_probe(probe);

    int failures = 0;
    for (int round = 0; round < pairs; ++round) {
        // Each round starts with another probe, so none always follows the
        // same one, and the pair's order alternates, so neither side
        // always runs first.
        for (std::size_t turn = 0; turn < probes.size(); ++turn) {
            Probe& probe = probes[(turn + std::size_t(round)) % probes.size()];
            if (!run_pair(probe, bare, round % 2 == 0))
                ++failures;
        }
    }
    if (failures > 0)
        std::fprintf(stderr, "start-up: %d pairs failed and were left out\n", failures);

    std::vector<Figure> figures;
    Figure time{.name = "start-up to first paint of menu", .goal = Goal::RatioAtMost, .goal_value = 1.15};
    Figure memory{.name = "start-up peak memory (VmHWM)",
        .quantity = Quantity::Memory,
        .goal = Goal::RatioAtMost,
        .goal_value = 1.15};
    measure(time, memory, probes[0]);
    figures.insert(figures.end(), {time, memory});

    // What each thing the program loads at start costs on its own, added
    // to the bare window.
    for (std::size_t n = 1; n < probes.size(); ++n) {
        Figure part_time{.name = "  bare window + " + probes[n].name + ", first paint"};
        Figure part_memory{
            .name = "  bare window + " + probes[n].name + ", VmHWM", .quantity = Quantity::Memory};
        measure(part_time, part_memory, probes[n]);
        figures.insert(figures.end(), {part_time, part_memory});
    }
    return figures;
}

} // namespace netcalc::bench
