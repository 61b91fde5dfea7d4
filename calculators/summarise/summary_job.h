#pragma once

#include "core/address/address_items.h"
#include "core/summarise/summary.h"

#include <QString>
#include <memory>

namespace netcalc {

class JobContext;

// What the window shows for one input: each family's summary and what the
// reader found (items, bad lines, notes).
struct SummaryOutcome
{
    std::shared_ptr<const summarise::FamilySummaries> summary;
    address::ItemReader reader{address::ItemReader::Families::both};
    int budget = 1;
};

// Reads `text` and summarises it, off the GUI thread: reports progress
// through the input and stops early when the job is cancelled (the result
// is then never shown).
SummaryOutcome compute_summary_outcome(const QString& text, summarise::SummaryMode mode, int budget, const JobContext& job);

} // namespace netcalc
