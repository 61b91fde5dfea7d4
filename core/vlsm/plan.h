#pragma once

#include "core/address/address_set.h"
#include "core/vlsm/requirement_reader.h"

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace netcalc::vlsm {

// The planner's two options.
struct PlanOptions {
    // A 2-host requirement gets a /31 and a 1-host one a /32 (RFC 3021:
    // every address of a point-to-point block is a host).
    bool point_to_point = false;
    // Added to every host count before sizing, rounded up; 0..max_growth_percent.
    int growth_percent = 0;
};

inline constexpr int max_growth_percent = 1000;

// A requirement placed in the pool.
struct PlannedSubnet {
    std::size_t requirement = 0; // index into Plan::requirements
    address::CidrBlock block;
};

// A requirement no free block could hold.
struct UnplacedRequirement {
    std::size_t requirement = 0;
    std::optional<int> needed_prefix_length; // none: more hosts than any block holds
};

struct Plan {
    std::vector<address::CidrBlock> pool; // in the order given
    std::vector<Requirement> requirements;
    PlanOptions options;
    std::vector<PlannedSubnet> subnets;        // in the order placed: largest first, ties in input order
    std::vector<UnplacedRequirement> unplaced; // in input order
    std::vector<address::CidrBlock> free;            // the fewest CIDR blocks of what is left, lowest first
    quint64 pool_addresses = 0;
    quint64 addresses_allocated = 0;
    quint64 hosts_placed = 0; // hosts asked (before growth) by the placed requirements
};

// The hosts a requirement is sized for: `hosts` plus `growth_percent` of
// it, rounded up.
quint64 hosts_with_growth(quint32 hosts, int growth_percent);

// The longest prefix whose block holds `hosts`: 2^(32-p) - 2 hosts for
// p <= 30; with point-to-point links /31 for 2 and /32 for 1. None when
// even 0.0.0.0/0 is too small.
std::optional<int> needed_prefix_length(quint64 hosts, bool point_to_point);

// The hosts a block of this prefix length holds: 2^(32-p) - 2 up to /30,
// 2 for /31 and 1 for /32.
quint64 usable_hosts(int prefix_length);

// The addresses a subnet's hosts take and its broadcast address, which
// /31 and /32 blocks have none of.
struct HostRange {
    quint32 first_host = 0;
    quint32 last_host = 0;
    std::optional<quint32> broadcast;
};
HostRange host_range(address::CidrBlock block);

// Sizes each requirement by its hosts (or its explicit prefix length) and
// places the requirements largest first (ties in input order), each at the
// lowest address of the pool aligned to its size that is still free, the
// pool's blocks taken in the order given. Those that fit nowhere are left
// out and listed; all others are still placed. `pool` must not overlap
// itself (read_pool sees to that). Time O(n log n) in the requirements
// plus O(n log b) in the pool's blocks.
Plan make_plan(std::vector<address::CidrBlock> pool, std::vector<Requirement> requirements, PlanOptions options);

// The networks of blocks of `prefix_lengths` (largest first: never
// shorter than the one before) placed one after another as make_plan
// places its sorted requirements, none for one that fits nowhere. `pool`
// must not overlap itself.
std::vector<std::optional<quint32>> place_largest_first(
    const std::vector<address::CidrBlock>& pool, std::span<const int> prefix_lengths);

// The prefix length of the largest free block left, or none when the pool
// is full.
std::optional<int> largest_free_prefix_length(const Plan& plan);

} // namespace netcalc::vlsm
