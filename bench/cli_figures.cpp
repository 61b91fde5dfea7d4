#include "bench/cli_figures.h"

#include "bench/child_process.h"
#include "bench/first_paint_report.h"
#include "bench/samples.h"

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ipv4::bench {
namespace {

struct Timed {
    double ns = 0;
    double peak_bytes = 0;
};

// Runs a command to its end, its standard input from `input` (or
// /dev/null), its output and errors to /dev/null: the wall-clock time from
// the spawn to the end, and the child's peak memory.
std::optional<Timed> timed_run(std::vector<std::string> command, const std::string& input = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    const double ns = time_once([&] {
        if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
            wait4(child, &status, 0, &usage);
        else
            child = 0;
    });
    posix_spawn_file_actions_destroy(&actions);
    if (child == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Timed{ns, double(usage.ru_maxrss) * 1024.0};
}

bool runs(const std::string& program)
{
    return timed_run({program, "--help"}).has_value();
}

// Seeded, so every run times the same lines: addresses anywhere, lengths
// over the scroll bar's whole range.
std::vector<std::string> batch_lines(int count)
{
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> octet(0, 255);
    std::uniform_int_distribution<int> length(1, 32);
    std::vector<std::string> lines;
    lines.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        lines.push_back(std::to_string(octet(random)) + '.' + std::to_string(octet(random)) + '.'
            + std::to_string(octet(random)) + '.' + std::to_string(octet(random)) + '/'
            + std::to_string(length(random)));
    }
    return lines;
}

std::string write_batch(const std::vector<std::string>& lines)
{
    char path[] = "/tmp/ipv4-bench-batch-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0)
        return {};
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    const bool written = write(descriptor, text.data(), text.size()) == ssize_t(text.size());
    close(descriptor);
    return written ? path : std::string();
}

// Medians of the two commands, run in turns.
void measure_pair(Figure& figure, const std::vector<std::string>& ours, const std::vector<std::string>& peer,
    int rounds, const std::string& input = "/dev/null", Samples* our_memory = nullptr)
{
    Samples mine;
    Samples theirs;
    (void)timed_run(ours, input); // warms the page cache
    (void)timed_run(peer, input);
    for (int round = 0; round < rounds; ++round) {
        if (const auto run = timed_run(ours, input)) {
            mine.add(run->ns);
            if (our_memory)
                our_memory->add(run->peak_bytes);
        }
        if (const auto run = timed_run(peer, input))
            theirs.add(run->ns);
    }
    if (mine.empty() || theirs.empty()) {
        figure.missing = "a run failed";
        return;
    }
    figure.measured = mine.median();
    figure.floor = theirs.median();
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

    const std::vector<std::string> batch = batch_lines(lines);
    const std::string input = write_batch(batch);
    const std::string count = std::to_string(lines);
    Figure python{.name = "subnet --json, " + count + " lines, vs Python ipaddress",
        .goal = Goal::RatioAtMost,
        .goal_value = 0.1};
    Samples batch_memory;
    if (input.empty())
        python.missing = "no temporary file";
    else if (!have_python)
        python.missing = "no python3";
    else
        measure_pair(python, {toolkit, "subnet", "--json", "-"}, {"python3", IPV4_IPADDRESS_BATCH}, 3, input,
            &batch_memory);
    figures.push_back(python);

    // A million calls would take an hour: a sample, scaled to the batch.
    Figure per_line{.name = "subnet --json, " + count + " lines, vs ipcalc-ng per line (from "
        + std::to_string(sampled_calls) + " calls)"};
    if (have_ipcalc && python.measured) {
        double sampled = 0;
        for (int i = 0; i < sampled_calls; ++i) {
            if (const auto run = timed_run({"ipcalc-ng", "--json", batch[std::size_t(i)]}))
                sampled += run->ns;
        }
        per_line.measured = python.measured;
        per_line.floor = sampled * double(lines) / double(sampled_calls);
    } else {
        per_line.missing = have_ipcalc ? "the batch failed" : "no ipcalc-ng";
    }
    figures.push_back(per_line);

    // Constant memory: the batch's peak against one call's.
    Figure memory{.name = "subnet --json batch peak memory vs one call",
        .quantity = Quantity::Memory,
        .goal = Goal::RatioAtMost,
        .goal_value = 1.5};
    const auto one = timed_run({toolkit, "subnet", "--json", "192.168.1.77/26"});
    if (one && !batch_memory.empty()) {
        memory.measured = batch_memory.median();
        memory.floor = one->peak_bytes;
    } else {
        memory.missing = "a run failed";
    }
    figures.push_back(memory);
    if (!input.empty())
        unlink(input.c_str());
    return figures;
}

Figure split_startup_figure(int runs)
{
    const auto split = sibling_program("ipv4-bench-startup-split");
    const auto bare = sibling_program("ipv4-bench-startup-bare");
    const auto first_paint = [](const std::filesystem::path& probe) -> std::optional<double> {
        const ChildRun run = run_child(probe, {std::to_string(monotonic_ns())});
        long long ns = 0;
        long kib = 0;
        if (!run.failure.empty()
            || std::sscanf(run.output.c_str(), "first_paint_ns=%lld peak_kib=%ld", &ns, &kib) != 2)
            return std::nullopt;
        return double(ns);
    };
    Samples split_times;
    Samples bare_times;
    (void)first_paint(split);
    (void)first_paint(bare);
    for (int run = 0; run < runs; ++run) {
        // In turns, each first every other round.
        const bool split_first = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool is_split = (turn == 0) == split_first;
            if (const auto ns = first_paint(is_split ? split : bare))
                (is_split ? split_times : bare_times).add(*ns);
        }
    }
    Figure figure{.name = "windows' start through the Qt Core executable and its module, first paint",
        .goal = Goal::RatioAtMost,
        .goal_value = 1.15};
    if (split_times.empty() || bare_times.empty()) {
        figure.missing = "a probe never painted";
        return figure;
    }
    figure.measured = split_times.median();
    figure.floor = bare_times.median();
    return figure;
}

} // namespace ipv4::bench
