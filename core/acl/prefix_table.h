#pragma once

#include "core/acl/acl_line.h"
#include "core/address/family.h"

#include <span>
#include <vector>

namespace netcalc::acl {

// One line of a list of prefixes: what it does to the addresses of its block.
template <class F>
struct PrefixLine {
    Action action = Action::permit;
    address::Block<F> block;
    friend bool operator==(const PrefixLine&, const PrefixLine&) = default;
};

// The fewest prefix lines, permit or deny, that a first-match list needs to
// permit exactly the union of `blocks` (sorted by address, disjoint; the
// set's CIDR blocks, or any finer cut of it), the implicit final deny being
// no line. The lines come most specific first (longest prefix first, then
// by address), so a line always comes before every line whose block holds
// it.
//
// Why this is the minimum over every first-match list of prefix lines: two
// blocks are either disjoint or nested, and where a shorter block comes
// before a longer one inside it, the longer one never matches; dropping
// every such shadowed line leaves a list that answers the same with no more
// lines and in which each block precedes those holding it, so its first
// match is the longest match. The shortest first-match list is therefore the
// smallest longest-match table, which the ORTC algorithm (Draves, King,
// Venkatachary and Zill, "Constructing Optimal IP Routing Tables", 1999)
// finds exactly, with two next hops, permit and deny, and deny inherited
// from above the root for free. It works bottom up on the binary trie the
// blocks span, normalised so that every inner node has two children (the
// missing one being a denied block), and for each node counts the fewest
// lines below it when permit, and when deny, comes from above (the two
// differ by at most one, whose smaller side is the node's set of best next
// hops); then top down it puts a line on a node only where its action
// lowers that count. Only the trie's branching nodes and blocks are stored;
// the runs of one-child nodes between them (up to the family's width long)
// are walked, never a 2^k of anything, so the work is in proportion to the
// number of blocks times at most the width, with a binary search among the
// blocks at each branching node.
template <class F>
std::vector<PrefixLine<F>> fewest_prefix_lines(std::span<const address::Block<F>> blocks);

extern template std::vector<PrefixLine<address::V4>> fewest_prefix_lines<address::V4>(
    std::span<const address::Block<address::V4>>);
extern template std::vector<PrefixLine<address::V6>> fewest_prefix_lines<address::V6>(
    std::span<const address::Block<address::V6>>);

// The IPv4 set's fewest prefix lines as access-list lines, most specific first.
AclLines fewest_prefix_acl_lines(const RangeList& set);

} // namespace netcalc::acl
