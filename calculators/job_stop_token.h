#pragma once

#include "core/work/stop_token.h"
#include "forms/job_runner.h"

namespace netcalc {

// The job's cancel and progress as the stop token core's computations
// take: it stops once the job is cancelled, and its progress moves the
// job's bar. Valid while the job runs.
inline work::StopToken stop_token_of(const JobContext& job)
{
    return work::StopToken([&job] { return job.cancelled(); },
        [&job](std::int64_t done, std::int64_t total) { job.progress(done, total); });
}

} // namespace netcalc
