#pragma once

#include "core/acl/acl_line.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace netcalc::acl {

enum class Mode {
    contiguous, // one permit line per CIDR block
    fewest,     // the fewest permit lines, any wildcard
    deny_first, // deny and permit lines in order, first match wins
    single,     // one permit line, the smallest that holds the whole set
};

inline constexpr std::chrono::milliseconds default_budget{1000};

struct AclAnswer {
    AclLines lines;
    bool proven_minimal = false; // no list of this mode's kind has fewer lines
    int lower_bound = 0;         // no list of this mode's kind has fewer lines than this
    bool checked = false;        // the lines were expanded and permit exactly what they should
    // The single line's addresses beyond the set: how many, and the first of
    // them as CIDR blocks (all of them unless `extras_cut`).
    std::uint64_t extra_count = 0;
    std::vector<Cube> extra_blocks;
    bool extras_cut = false;
};

// The access list for the set in the given mode. Mode `fewest` searches for
// at most `budget`, `deny_first` for a quarter of it (it never gives more
// lines than the permit cover it finds in that time). Both stop early, with
// the best found so far, once `stop` says so. Every answer but the single line permits exactly the set; the
// single line permits the set and the extras.
AclAnswer minimise(const RangeList& set, Mode mode, std::chrono::milliseconds budget = default_budget,
    std::function<bool()> stop = {});

// How many of the extras' blocks an answer lists at most.
inline constexpr std::size_t most_extra_blocks = 1'000;

} // namespace netcalc::acl
