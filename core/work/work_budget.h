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
        : m_units(units), m_cap(cap), m_stop(std::move(stop))
    {
    }

    void spend(std::int64_t units) { m_spent += units; }

    // True once the units are spent, the cap has passed or the caller asked
    // to stop; true from then on.
    bool exhausted()
    {
        if (!m_exhausted)
            m_exhausted = m_spent >= m_units || Clock::now() > m_cap || m_stop.stop_requested();
        return m_exhausted;
    }

    std::int64_t units() const { return m_units; }
    std::int64_t spent() const { return m_spent; }
    std::int64_t left() const { return m_spent < m_units ? m_units - m_spent : 0; }

    // A budget of `units` of its own, under the same cap and stop token.
    WorkBudget with_units(std::int64_t units) const { return {units, m_cap, m_stop}; }

private:
    std::int64_t m_units;
    Clock::time_point m_cap;
    StopToken m_stop;
    std::int64_t m_spent = 0;
    bool m_exhausted = false;
};

} // namespace netcalc::work
