#pragma once

#include <filesystem>
#include <string>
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

} // namespace netcalc::bench
