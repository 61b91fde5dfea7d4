#pragma once

#include <optional>
#include <string>

namespace ipv4::bench {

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
};

} // namespace ipv4::bench
