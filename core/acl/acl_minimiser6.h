#pragma once

#include "core/acl/acl_minimiser.h"
#include "core/acl/prefix_table.h"
#include "core/address/family.h"

#include <QString>
#include <vector>

namespace netcalc::acl {

// An IPv6 access list: prefix lines, the only kind every vendor's ACL6
// takes (Cisco IOS and H3C Comware take nothing else; only some Huawei
// switches' basic ACL6 takes an address and a wildcard).
using PrefixLines6 = std::vector<PrefixLine<address::V6>>;
using Ranges6 = std::vector<address::Range<address::V6>>;

struct AclAnswer6 {
    PrefixLines6 lines;
    bool proven_minimal = false; // no list of the mode's kind has fewer lines
    int lower_bound = 0;         // no list of the mode's kind has fewer lines than this
    bool checked = false;        // the lines were read back and permit exactly what they should
    // Whether the mode's kind takes lines the answer does not use (any
    // wildcard): then the lines are the fewest prefix lines of that kind
    // and the bound holds for every wildcard.
    bool prefix_answer_for_wildcards = false;
    // The single line's addresses beyond the set: how many (decimal), and
    // the first of them as CIDR blocks (all of them unless `extras_cut`).
    QString extra_count = QStringLiteral("0");
    std::vector<address::Block<address::V6>> extra_blocks;
    bool extras_cut = false;
};

// The IPv6 access list for `set` (a Set<V6>'s ranges) in the given mode:
//   contiguous       one permit line per CIDR block, proven;
//   contiguous_deny  the fewest prefix lines, permit and deny (ORTC over
//                    128 bits, fewest_prefix_lines), proven;
//   deny_first       the same lines; the bound (separated_pairs_bound) is
//                    one for lists with any wildcard, as some Huawei
//                    switches take them, and proves them where it meets;
//   fewest           the CIDR blocks, the fewest permit prefix lines, with
//                    that bound for permit lines with any wildcard;
//   single           the smallest block holding the set, with the extras.
// Every answer but the single line is read back by a first-match reading of
// its own (permitted_by_prefix_lines) and is the CIDR blocks, unproven, if
// that reading differs from the set.
AclAnswer6 minimise(const Ranges6& set, Mode mode);

} // namespace netcalc::acl
