#include "calculators/acl/acl_job.h"

#include "core/acl/acl_reader.h"
#include "calculators/job_stop_token.h"
#include "forms/job_runner.h"

namespace netcalc {

AclOutcome compute_acl_outcome(const QString& text, acl::Mode mode, const JobContext& job)
{
    AclOutcome outcome;
    outcome.mode = mode;
    acl::AclReader reader;
    // A long paste is read in pieces, so that a newer request stops it early.
    constexpr qsizetype piece = 1 << 16;
    for (qsizetype at = 0; at < text.size() && !job.cancelled(); at += piece) {
        reader.feed(QStringView(text).sliced(at, std::min(piece, text.size() - at)));
        job.progress(at, text.size() * 2);
    }
    reader.finish();
    outcome.bad_lines = reader.bad_lines();
    outcome.bad_line_count = reader.bad_line_count();
    if (job.cancelled())
        return outcome;
    const auto set = reader.permitted();
    if (!set) {
        outcome.problem = set.reason();
        return outcome;
    }
    job.progress(1, 2);
    outcome.addresses = set->address_count();
    outcome.answer = acl::minimise(set->ranges(), mode, {}, stop_token_of(job));
    const address::AddressSet6 set6 = reader.permitted6();
    if (!set6.empty() && !job.cancelled()) {
        outcome.answer6 = acl::minimise(set6.ranges(), mode);
        outcome.addresses6 = address::count_text(set6.ranges());
    }
    return outcome;
}

} // namespace netcalc
