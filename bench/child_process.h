#pragma once

#include "bench/figure.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace netcalc::bench {

// A program built beside this benchmark driver.
std::filesystem::path sibling_program(const char* name);

struct ChildRun {
    std::string output{};  // everything it wrote to its standard output
    std::string failure{}; // empty when it started and exited with status 0
};

// Runs the program with these arguments to its end and collects its
// standard output. Its standard error goes nowhere, so the table stays
// clean.
ChildRun run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// Starts a command (found on PATH) with its standard input from `input`
// and its output and errors to /dev/null: its process id, or 0 when it
// could not start.
pid_t spawn_quietly(std::vector<std::string> command, const std::string& input);

// Runs a command to its end as spawn_quietly starts it: the wall-clock
// nanoseconds from the spawn to the end; none when it could not start or
// did not exit with status 0.
std::optional<double> timed_run(std::vector<std::string> command, const std::string& input = "/dev/null");

// Times `ours` and `peer` in turns, `rounds` times each, after one untimed
// run of each to warm the page cache when `warm_up`: figure.measured is
// our median, figure.floor the peer's, figure.missing set when every run
// of either failed.
void measure_pair(Figure& figure, const std::vector<std::string>& ours, const std::vector<std::string>& peer,
    int rounds, const std::string& input = "/dev/null", bool warm_up = true);

} // namespace netcalc::bench
