#include "calculators/summarise/summary_job.h"

#include "calculators/job_stop_token.h"
#include "forms/job_runner.h"

namespace netcalc {

SummaryOutcome compute_summary_outcome(const QString& text, summarise::SummaryMode mode, int budget, const JobContext& job)
{
    SummaryOutcome result;
    result.budget = budget;
    constexpr qsizetype piece = 1 << 16;
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size(); at += piece) {
        if (job.cancelled())
            return result;
        result.reader.feed(all.mid(at, piece));
        job.progress(at, all.size());
    }
    result.reader.finish();
    const address::AddressSet set = result.reader.take_set();
    const address::AddressSet6 set6 = result.reader.take_set6();
    auto summary = summarise::summarise_families(set, set6, mode, budget, stop_token_of(job));
    if (summary)
        result.summary = std::make_shared<const summarise::FamilySummaries>(std::move(*summary));
    return result;
}

} // namespace netcalc
