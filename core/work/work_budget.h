#pragma once

#include "core/work/stop_token.h"

#include <chrono>
#include <cstdint>

namespace netcalc::work {

// What a search may spend. Its own count of work units, in a unit the
// search defines and documents, makes it stop at the same point with the
// same answer on every machine, under every build and however busy the
// machine is. A time it never runs past is only an outer cap, for a machine
// far slower than the units were sized on; the caller's stop token ends it
// at once. The search spends as it works and asks `exhausted()` where it can
// stop cleanly; the answer then depends on the units alone unless the cap
// or the token ended it.
class WorkBudget
{
public:
    using Clock = std::chrono::steady_clock;

    WorkBudget(std::int64_t units, Clock::time_point cap, StopToken stop = {})
        : units_(units), cap_(cap), stop_(std::move(stop))
    {
    }

    void spend(std::int64_t units) { spent_ += units; }

    // True once the units are spent, the cap has passed or the caller asked
    // to stop; true from then on.
    bool exhausted()
    {
        if (!exhausted_)
            exhausted_ = spent_ >= units_ || Clock::now() > cap_ || stop_.stop_requested();
        return exhausted_;
    }

    std::int64_t units() const { return units_; }
    std::int64_t spent() const { return spent_; }
    std::int64_t left() const { return spent_ < units_ ? units_ - spent_ : 0; }

    // A budget of `units` of its own, under the same cap and stop token.
    WorkBudget with_units(std::int64_t units) const { return {units, cap_, stop_}; }

private:
    std::int64_t units_;
    Clock::time_point cap_;
    StopToken stop_;
    std::int64_t spent_ = 0;
    bool exhausted_ = false;
};

} // namespace netcalc::work
