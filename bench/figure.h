#pragma once

#include <optional>
#include <string>

namespace netcalc::bench {

enum class Quantity { Time, Memory };

// What a figure has to achieve: nothing, a ratio to its floor, or an
// absolute limit on the measured value.
enum class Goal { None, RatioAtMost, Below };

// One row of the benchmark table. Times are in nanoseconds, memory in
// bytes.
struct Figure {
    std::string name;
    Quantity quantity = Quantity::Time;
    std::optional<double> measured{};
    std::optional<double> floor{};
    Goal goal = Goal::None;
    double goal_value = 0;
    std::string missing{}; // why nothing was measured

    // Where figure and floor were measured in pairs, one right after the
    // other: the median of the pairs' own ratios, which a load that comes
    // and goes spoils far less than a ratio of medians, with the spread of
    // those ratios (their quartiles) and the number of pairs. The goal is
    // judged on that median.
    std::optional<double> paired_ratio{};
    double ratio_low = 0; // first quartile of the pairs' ratios
    double ratio_high = 0; // third quartile
    int pairs = 0;
};

} // namespace netcalc::bench
