#pragma once

#include <chrono>
#include <functional>

namespace netcalc::acl {

// When a search must stop: at a time, or earlier when whoever started it no
// longer wants the answer (a window's newer request, its cancel button).
struct Deadline {
    std::chrono::steady_clock::time_point at;
    std::function<bool()> stop = {}; // empty: only the time counts

    bool passed() const { return std::chrono::steady_clock::now() > at || (stop && stop()); }
    // The same stop, at another time.
    Deadline at_time(std::chrono::steady_clock::time_point time) const { return {time, stop}; }
};

} // namespace netcalc::acl
