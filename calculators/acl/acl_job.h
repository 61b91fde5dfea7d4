#pragma once

#include "core/acl/acl_minimiser.h"
#include "core/acl/acl_minimiser6.h"
#include "core/address/address_items.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace netcalc {

class JobContext;

// What one computation of the generator gives its window: the answer in
// the mode asked for and the set's size for each family (IPv6 only when
// IPv6 lines came), and the lines not used.
struct AclOutcome {
    acl::Mode mode = acl::Mode::fewest;
    acl::AclAnswer answer;
    std::uint64_t addresses = 0;
    std::optional<acl::AclAnswer6> answer6;
    QString addresses6; // the IPv6 set's size in decimal
    std::vector<address::BadLine> bad_lines; // the first of them
    qint64 bad_line_count = 0;
    QString problem; // the set could not be held: no answer
};

// Reads the pasted `text` and finds its lines in `mode`, off the GUI
// thread: reports progress and stops early once the job is cancelled (its
// result is then never shown).
AclOutcome compute_acl_outcome(const QString& text, acl::Mode mode, const JobContext& job);

} // namespace netcalc
