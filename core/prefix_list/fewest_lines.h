#pragma once

#include "core/prefix_list/prefix_list_line.h"

#include <span>
#include <vector>

namespace netcalc::prefix_list {

// A prefix list that permits exactly a set of routes, how close to the
// fewest lines it is, and whether its own reading agreed.
template <class F>
struct PrefixListAnswer {
    std::vector<PrefixListLine<F>> lines;
    // No first-match prefix list permitting exactly the routes has fewer
    // lines than this.
    int lower_bound = 0;
    // lines.size() == lower_bound: no list is shorter.
    bool proven_minimal = false;
    // permits_exactly read the lines back and found the routes, no more.
    bool checked = false;
};

// The routes sorted by length, then address, each once; host bits past a
// route's length are cleared.
template <class F>
std::vector<address::Block<F>> sorted_routes(std::vector<address::Block<F>> routes);

// First-match prefix lines that permit exactly `routes` (sorted_routes)
// and no other route of any length.
//
// A line matches routes of one length only inside its length range, so the
// routes of each length are a problem of their own: for the routes all of
// length L, a line matches the /L blocks inside its prefix or none of
// them, and the fewest lines are the fewest permit/deny prefix lines that
// match exactly the union of those blocks (acl::fewest_prefix_lines, exact
// by ORTC), each written for length L alone. Lengths that follow one
// another make a run (no line of one run matches a route of another's
// lengths, so runs are solved on their own, their lines one run after
// another); in a run the shorter of two kinds of list is taken: each
// stretch of lengths whose routes cover the same addresses with those
// lines, written for the stretch; or the lines of one length written for
// the whole run, after the blocks they get wrong at each other length,
// permitted or denied for that length alone (every length of the run
// tried). The lower bound is the largest count for one length: a list for
// all the routes, read at one length, is a list for that length's routes
// with no more lines; and one more where two lengths need that many and
// the lengths from one to the other do not all cover the same addresses
// (so many lines would each have to match every length between, deciding
// each the same). Where the answer has that many lines it is proven the
// fewest, as it always is for routes of one length.
//
// `known`, when given, is a list already permitting exactly the routes (a
// pasted list being shortened): where its lines that decide some route
// are fewer than those found, they are the answer, in their order.
template <class F>
PrefixListAnswer<F> fewest_lines(
    std::span<const address::Block<F>> routes, std::span<const PrefixListLine<F>> known = {});

extern template std::vector<address::Block<address::V4>> sorted_routes<address::V4>(
    std::vector<address::Block<address::V4>>);
extern template std::vector<address::Block<address::V6>> sorted_routes<address::V6>(
    std::vector<address::Block<address::V6>>);
extern template PrefixListAnswer<address::V4> fewest_lines<address::V4>(
    std::span<const address::Block<address::V4>>, std::span<const PrefixListLine<address::V4>>);
extern template PrefixListAnswer<address::V6> fewest_lines<address::V6>(
    std::span<const address::Block<address::V6>>, std::span<const PrefixListLine<address::V6>>);

} // namespace netcalc::prefix_list
