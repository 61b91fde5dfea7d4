#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace netcalc::work {

// What a long computation asks whoever started it, now and then, on the
// computation's own thread: whether to stop (a window's newer request, its
// cancel button), and where to say how far it has come. A default token
// never stops and hears nothing. Every computation in core that can take
// long takes one, and stops soon after `stop_requested()` turns true,
// answering with what it has or with nothing, as its contract says.
class StopToken
{
public:
    using StopRequested = std::function<bool()>;
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    StopToken() = default;
    explicit StopToken(StopRequested stop_requested, Progress progress = {})
        : stop_requested_(std::move(stop_requested)), progress_(std::move(progress))
    {
    }

    // True once the caller no longer wants the answer.
    bool stop_requested() const { return stop_requested_ && stop_requested_(); }

    // `done` of `total` units of the computation are behind it.
    void progress(std::int64_t done, std::int64_t total) const
    {
        if (progress_)
            progress_(done, total);
    }

    // Both at once, for loops that report as they look: false to stop.
    bool keep_going(std::int64_t done, std::int64_t total) const
    {
        progress(done, total);
        return !stop_requested();
    }

private:
    StopRequested stop_requested_;
    Progress progress_;
};

} // namespace netcalc::work
