#include "core/acl/acl_minimiser6.h"

#include "core/acl/prefix_first_match.h"
#include "core/acl/separated_pairs.h"
#include "core/address/address_set.h"

#include <algorithm>

namespace netcalc::acl {

namespace {

PrefixLines6 permit_blocks(const std::vector<address::Block<address::V6>>& blocks)
{
    PrefixLines6 lines;
    lines.reserve(blocks.size());
    for (const address::Block<address::V6>& block : blocks)
        lines.push_back({Action::permit, block});
    return lines;
}

// The smallest block holding every address of the non-empty set.
address::Block<address::V6> smallest_block_around(const Ranges6& set)
{
    const address::Uint128 first = set.front().first;
    const address::Uint128 differ = first ^ set.back().last;
    int length = 0;
    while (length < 128 && (differ & (address::Uint128(1) << (127 - length))) == 0)
        ++length;
    return {address::Uint128(first & address::netmask_of<address::V6>(length)), length};
}

void answer_single(const Ranges6& set, AclAnswer6& answer)
{
    answer.proven_minimal = true;
    answer.checked = true; // the covering block holds the set by its construction
    if (set.empty())
        return;
    const address::Block<address::V6> cover = smallest_block_around(set);
    answer.lines = {{Action::permit, cover}};
    answer.lower_bound = 1;
    const address::AddressSet6 extras = address::AddressSet6::from_blocks({cover}).minus(
        address::AddressSet6::from_ranges(set));
    answer.extra_count = address::count_text(extras.ranges());
    // The extras' blocks, no more than are listed: the ranges are cut first.
    Ranges6 listed(extras.ranges().begin(),
        extras.ranges().begin() + std::ptrdiff_t(std::min(extras.ranges().size(), most_extra_blocks)));
    answer.extra_blocks = address::fewest_blocks(listed);
    answer.extras_cut = listed.size() < extras.ranges().size() || answer.extra_blocks.size() > most_extra_blocks;
    if (answer.extra_blocks.size() > most_extra_blocks)
        answer.extra_blocks.resize(most_extra_blocks);
}

} // namespace

AclAnswer6 minimise(const Ranges6& set, Mode mode)
{
    AclAnswer6 answer;
    if (mode == Mode::single) {
        answer_single(set, answer);
        return answer;
    }
    const std::vector<address::Block<address::V6>> blocks = address::fewest_blocks(set);
    switch (mode) {
    case Mode::contiguous:
        answer.lines = permit_blocks(blocks);
        answer.proven_minimal = true; // the CIDR split of a set is unique
        answer.lower_bound = int(answer.lines.size());
        break;
    case Mode::contiguous_deny:
        answer.lines = fewest_prefix_lines<address::V6>(blocks);
        answer.proven_minimal = true; // the prefix lines' minimum, by their contract
        answer.lower_bound = int(answer.lines.size());
        break;
    case Mode::single: // answered above
        break;
    case Mode::fewest:
    case Mode::deny_first:
        answer.lines = mode == Mode::fewest ? permit_blocks(blocks) : fewest_prefix_lines<address::V6>(blocks);
        answer.prefix_answer_for_wildcards = true;
        answer.lower_bound = std::min(int(answer.lines.size()), separated_pairs_bound<address::V6>(set));
        answer.proven_minimal = int(answer.lines.size()) == answer.lower_bound;
        break;
    }
    answer.checked = permitted_by_prefix_lines<address::V6>(answer.lines) == set;
    if (!answer.checked) {
        // Never hand out a list that permits anything else: the CIDR lines
        // are exact by construction.
        answer.lines = permit_blocks(blocks);
        answer.proven_minimal = mode == Mode::contiguous;
        answer.lower_bound = std::min(answer.lower_bound, int(answer.lines.size()));
    }
    return answer;
}

} // namespace netcalc::acl
