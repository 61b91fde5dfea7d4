#include "bench/cli_figures.h"

#include "bench/child_process.h"
#include "bench/first_paint_report.h"
#include "bench/samples.h"

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace netcalc::bench {
namespace {

bool runs(const std::string& program)
{
    return timed_run({program, "--help"}).has_value();
}

// Seeded, so every run times the same lines: addresses anywhere, lengths
// over the scroll bar's whole range. Written straight to a temporary file
// (the driver keeps only the first `kept` lines), so the driver's own
// memory stays small.
struct Batch {
    std::string path;
    std::vector<std::string> first_lines;
};

Batch write_batch(int count, int kept)
{
    Batch batch;
    char path[] = "/tmp/ipv4-bench-batch-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0)
        return batch;
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> octet(0, 255);
    std::uniform_int_distribution<int> length(1, 32);
    std::string chunk;
    bool written = true;
    for (int i = 0; i < count && written; ++i) {
        std::string line = std::to_string(octet(random)) + '.' + std::to_string(octet(random)) + '.'
            + std::to_string(octet(random)) + '.' + std::to_string(octet(random)) + '/'
            + std::to_string(length(random));
        if (i < kept)
            batch.first_lines.push_back(line);
        chunk += line + '\n';
        if (chunk.size() > (1 << 16) || i + 1 == count) {
            written = write(descriptor, chunk.data(), chunk.size()) == ssize_t(chunk.size());
            chunk.clear();
        }
    }
    close(descriptor);
    if (written)
        batch.path = path;
    else
        unlink(path);
    return batch;
}

// The peak resident memory (VmHWM) of a command's own image, read from
// /proc while it runs: the kernel's count for the exited child would
// include this driver's pages, which the spawned child shared until it
// started the command.
std::optional<double> peak_memory(std::vector<std::string> command, const std::string& input)
{
    const pid_t child = spawn_quietly(std::move(command), input);
    if (child == 0)
        return std::nullopt;
    const std::string status_file = "/proc/" + std::to_string(child) + "/status";
    long peak_kib = 0;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (FILE* file = std::fopen(status_file.c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, file)) {
                long kib = 0;
                if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
                    peak_kib = std::max(peak_kib, kib);
            }
            std::fclose(file);
        }
        usleep(2000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || peak_kib == 0)
        return std::nullopt;
    return double(peak_kib) * 1024.0;
}

} // namespace

std::vector<Figure> cli_figures(const std::filesystem::path& program, int calls, int lines, int sampled_calls)
{
    const std::string toolkit = program.string();
    const bool have_ipcalc = runs("ipcalc-ng");
    const bool have_python = timed_run({"python3", "-c", "import ipaddress"}).has_value();
    std::vector<Figure> figures;

    Figure call{.name = "subnet, one call, whole process, vs ipcalc-ng", .goal = Goal::RatioAtMost, .goal_value = 3};
    if (have_ipcalc)
        measure_pair(call, {toolkit, "subnet", "192.168.1.77/26"}, {"ipcalc-ng", "192.168.1.77/26"}, calls);
    else
        call.missing = "no ipcalc-ng";
    figures.push_back(call);
    // What of that is Qt Core's own loading, which no Qt program avoids.
    Figure core{.name = "  the same call against a bare Qt Core program", .goal = Goal::RatioAtMost, .goal_value = 1.1};
    measure_pair(core, {toolkit, "subnet", "192.168.1.77/26"}, {sibling_program("ipv4-bench-qt-core").string()}, calls);
    figures.push_back(core);

    const Batch batch = write_batch(lines, sampled_calls);
    const std::string count = std::to_string(lines);
    Figure python{.name = "subnet --json, " + count + " lines, vs Python ipaddress",
        .goal = Goal::RatioAtMost,
        .goal_value = 0.1};
    if (batch.path.empty())
        python.missing = "no temporary file";
    else if (!have_python)
        python.missing = "no python3";
    else
        measure_pair(python, {toolkit, "subnet", "--json", "-"}, {"python3", IPV4_IPADDRESS_BATCH}, 3, batch.path);
    figures.push_back(python);

    // A million calls would take an hour: a sample, scaled to the batch.
    Figure per_line{.name = "subnet --json, " + count + " lines, vs ipcalc-ng per line (from "
        + std::to_string(sampled_calls) + " calls)"};
    if (have_ipcalc && python.measured && int(batch.first_lines.size()) == sampled_calls) {
        double sampled = 0;
        for (const std::string& line : batch.first_lines) {
            if (const auto run = timed_run({"ipcalc-ng", "--json", line}))
                sampled += *run;
        }
        per_line.measured = python.measured;
        per_line.floor = sampled * double(lines) / double(sampled_calls);
    } else {
        per_line.missing = have_ipcalc ? "the batch failed" : "no ipcalc-ng";
    }
    figures.push_back(per_line);

    // Constant memory: the whole batch's peak against one a tenth as long.
    const int small = std::max(1, lines / 10);
    Figure memory{.name = "subnet --json peak memory, " + count + " lines vs " + std::to_string(small),
        .quantity = Quantity::Memory,
        .goal = Goal::RatioAtMost,
        .goal_value = 1.1};
    const Batch few = write_batch(small, 0);
    const auto whole = batch.path.empty() ? std::nullopt : peak_memory({toolkit, "subnet", "--json"}, batch.path);
    const auto part = few.path.empty() ? std::nullopt : peak_memory({toolkit, "subnet", "--json"}, few.path);
    if (whole && part) {
        memory.measured = *whole;
        memory.floor = *part;
    } else {
        memory.missing = "a run failed";
    }
    figures.push_back(memory);
    for (const Batch* written : {&batch, &few}) {
        if (!written->path.empty())
            unlink(written->path.c_str());
    }
    return figures;
}

std::vector<Figure> split_startup_figures(int runs)
{
    const std::filesystem::path probes[] = {sibling_program("ipv4-bench-startup-split"),
        sibling_program("ipv4-bench-startup-toolkit"), sibling_program("ipv4-bench-startup-bare")};
    const auto first_paint = [](const std::filesystem::path& probe) -> std::optional<double> {
        const ChildRun run = run_child(probe, {std::to_string(monotonic_ns())});
        long long ns = 0;
        long kib = 0;
        if (!run.failure.empty()
            || std::sscanf(run.output.c_str(), "first_paint_ns=%lld peak_kib=%ld", &ns, &kib) != 2)
            return std::nullopt;
        return double(ns);
    };
    Samples times[3];
    for (const auto& probe : probes)
        (void)first_paint(probe); // warms the caches
    for (int run = 0; run < runs; ++run) {
        // In turns, each round starting with another probe.
        for (int turn = 0; turn < 3; ++turn) {
            const int probe = (turn + run) % 3;
            if (const auto ns = first_paint(probes[probe]))
                times[probe].add(*ns);
        }
    }
    Figure against_bare{.name = "windows' start through the Qt Core executable and its module, first paint",
        .goal = Goal::RatioAtMost,
        .goal_value = 1.15};
    Figure against_direct{.name = "  the same against the windows linked into the executable",
        .goal = Goal::RatioAtMost,
        .goal_value = 1.05};
    for (Figure* figure : {&against_bare, &against_direct}) {
        const Samples& floor = figure == &against_bare ? times[2] : times[1];
        if (times[0].empty() || floor.empty()) {
            figure->missing = "a probe never painted";
            continue;
        }
        figure->measured = times[0].median();
        figure->floor = floor.median();
    }
    return {against_bare, against_direct};
}

} // namespace netcalc::bench
