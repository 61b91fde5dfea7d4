#include "core/acl/fewest_cover.h"

#include "core/acl/first_match.h"
#include "core/acl/prime_cubes.h"
#include "core/acl/set_cover.h"
#include "core/acl/window_primes.h"

#include <algorithm>

namespace netcalc::acl {

namespace {

// Beyond this many CIDR blocks the maximal cubes are not sought.
constexpr std::size_t most_blocks_for_primes = 3'000;
// Sets spanning up to this many addresses put every address in the covering problem.
constexpr std::uint64_t all_addresses_up_to = std::uint64_t(1) << most_window_bits;
// Whether every address of a non-empty set lies within that span, so the
// maximal cubes come from bitmaps and every address is a row.
bool spans_few_addresses(const RangeList& set)
{
    return std::uint64_t(set.back().last) - set.front().first < all_addresses_up_to;
}
// Beyond this many maximal cubes the covering problem is too large to search.
constexpr std::size_t most_primes = 20'000;
// The separated-addresses bound may do this fraction of the search's work.
constexpr std::int64_t separation_share = 15;

// The covering problem over the maximal cubes, one row per address that must
// be covered: the row lists the cubes holding it. Rows held by the same cubes
// are left for the covering search to merge.
class AddressRows {
public:
    explicit AddressRows(const std::vector<Cube>& primes) : primes_(primes) {}

    void add(std::uint32_t address)
    {
        std::vector<CoverIndex> holding;
        for (CoverIndex p = 0; p < CoverIndex(primes_.size()); ++p)
            if (cube_contains(primes_[p], address))
                holding.push_back(p);
        rows_.push_back(std::move(holding));
    }

    // Every address of a set of at most `all_addresses_up_to`, each cube
    // walked once instead of every cube tried at every address.
    void add_all(const RangeList& set)
    {
        const std::uint32_t first = set.front().first;
        std::vector<std::vector<CoverIndex>> by_offset(std::size_t(set.back().last - first) + 1);
        for (CoverIndex p = 0; p < CoverIndex(primes_.size()); ++p) {
            for_each_run(primes_[p], [&](address::AddressRange run) {
                for (std::uint64_t a = run.first; a <= run.last; ++a)
                    by_offset[std::size_t(a - first)].push_back(p);
                return true;
            });
        }
        for (auto& holding : by_offset)
            if (!holding.empty())
                rows_.push_back(std::move(holding));
    }

    CoverProblem problem() const { return {rows_, CoverIndex(primes_.size())}; }

private:
    const std::vector<Cube>& primes_;
    std::vector<std::vector<CoverIndex>> rows_;
};

AclLines permit_lines(const std::vector<Cube>& cubes)
{
    AclLines lines;
    for (const Cube& cube : cubes)
        lines.push_back({Action::permit, cube});
    return lines;
}

// The fewest of the maximal cubes that cover the set. A small set puts every
// address in the problem at once; a larger one starts from the ends of its
// blocks and adds addresses the best cover so far leaves out, until none is
// left: the best cover of some of the addresses, if it covers them all, is
// the best cover of the set.
std::optional<FewestCubes> fewest_of_primes(
    const RangeList& set, const std::vector<Cube>& blocks, const std::vector<Cube>& primes, work::WorkBudget& budget)
{
    AddressRows rows(primes);
    if (spans_few_addresses(set)) {
        rows.add_all(set);
    } else {
        for (const Cube& block : blocks) {
            rows.add(lowest_address(block));
            rows.add(highest_address(block));
        }
    }
    for (;;) {
        const CoverAnswer answer = minimum_cover(rows.problem(), budget);
        std::vector<Cube> cubes;
        for (const CoverIndex column : answer.columns)
            cubes.push_back(primes[column]);
        const auto missed = differences(permit_lines(cubes), set, 64);
        if (!missed)
            return std::nullopt;
        if (missed->empty()) {
            std::sort(cubes.begin(), cubes.end(), [](Cube a, Cube b) { return a.address < b.address; });
            return FewestCubes{cubes, answer.proven, answer.lower_bound};
        }
        if (!answer.proven) {
            // Out of budget with addresses left over: each takes the largest cube holding it.
            for (auto left = *missed; !left.empty();) {
                for (const std::uint32_t address : left) {
                    if (std::any_of(cubes.begin(), cubes.end(), [&](Cube c) { return cube_contains(c, address); }))
                        continue;
                    const auto largest = std::max_element(primes.begin(), primes.end(), [&](Cube a, Cube b) {
                        return !cube_contains(a, address) || (cube_contains(b, address) && cube_size(b) > cube_size(a));
                    });
                    cubes.push_back(*largest);
                }
                const auto still = differences(permit_lines(cubes), set, 64);
                if (!still)
                    return std::nullopt;
                left = *still;
            }
            std::sort(cubes.begin(), cubes.end(), [](Cube a, Cube b) { return a.address < b.address; });
            return FewestCubes{cubes, false, answer.lower_bound};
        }
        for (const std::uint32_t address : *missed)
            rows.add(address);
    }
}

// Addresses of the set no two of which lie in one cube inside the set, picked
// greedily among the ends of its ranges: a cover needs a cube for each. Each
// test of a pair spends eight units for each of the set's ranges it walks
// (a range's count of a cube's addresses is a walk over its 32 bits).
int separated_addresses(const RangeList& set, work::WorkBudget& budget)
{
    std::vector<std::uint32_t> candidates;
    const std::size_t step = std::max<std::size_t>(1, set.size() / 128);
    for (std::size_t i = 0; i < set.size(); i += step) {
        candidates.push_back(set[i].first);
        candidates.push_back(set[i].last);
    }
    const auto ranges_walked = [&](Cube cube) {
        const auto from = std::lower_bound(set.begin(), set.end(), lowest_address(cube),
            [](const address::AddressRange& r, std::uint32_t a) { return r.last < a; });
        const auto to = std::upper_bound(from, set.end(), highest_address(cube),
            [](std::uint32_t a, const address::AddressRange& r) { return a < r.first; });
        return std::int64_t(to - from);
    };
    std::vector<std::uint32_t> picked;
    for (const std::uint32_t address : candidates) {
        if (budget.exhausted() && !picked.empty())
            break;
        const bool separate = std::none_of(picked.begin(), picked.end(), [&](std::uint32_t other) {
            const Cube joining = make_cube(address, address ^ other);
            budget.spend(8 * (1 + ranges_walked(joining)));
            return cube_inside(joining, set);
        });
        if (separate)
            picked.push_back(address);
    }
    return int(picked.size());
}

} // namespace

CubeRest cube_minus(Cube cube, const RangeList& set, std::size_t range_limit)
{
    RangeList rest;
    bool too_many = false;
    auto next = set.begin();
    auto keep = [&](std::uint32_t first, std::uint32_t last) {
        if (!rest.empty() && std::uint64_t(rest.back().last) + 1 == first) {
            rest.back().last = last;
            return true;
        }
        if (rest.size() == range_limit)
            return !(too_many = true);
        rest.push_back({first, last});
        return true;
    };
    for_each_run(cube, [&](address::AddressRange run) {
        std::uint64_t from = run.first;
        while (next != set.end() && next->last < run.first)
            ++next;
        for (auto r = next; r != set.end() && r->first <= run.last; ++r) {
            if (r->first > from && !keep(std::uint32_t(from), r->first - 1))
                return false;
            from = std::uint64_t(r->last) + 1;
        }
        if (from <= run.last && !keep(std::uint32_t(from), run.last))
            return false;
        return true;
    });
    return {std::move(rest), !too_many};
}

FewestCubes fewest_cubes(const RangeList& set, work::WorkBudget& budget, bool with_bound)
{
    if (set.empty())
        return {{}, true, 0};
    const std::vector<Cube> blocks = cidr_blocks(set);
    if (blocks.size() == 1)
        return {blocks, true, 1};
    const bool in_window = spans_few_addresses(set);
    std::optional<std::vector<Cube>> primes = in_window ? window_primes(set, most_primes) : std::nullopt;
    if (!in_window && blocks.size() <= most_blocks_for_primes) {
        PrimeCubes consensus_primes = prime_cubes(blocks, budget, most_primes);
        if (consensus_primes.complete)
            primes = std::move(consensus_primes.cubes);
    }
    if (primes) {
        if (auto fewest = fewest_of_primes(set, blocks, *primes, budget)) {
            // A search cut short may have patched its cover with more cubes than pairing gives.
            if (!fewest->proven) {
                std::vector<Cube> paired = merged_cover(blocks);
                if (paired.size() < fewest->cubes.size())
                    fewest->cubes = std::move(paired);
            }
            return *fewest;
        }
    }
    FewestCubes fewest{merged_cover(blocks), false, 0};
    if (!with_bound)
        return fewest;
    // The bound gets a budget of its own even when the search used up its
    // own, and a small one: past its first picks it grows slowly, and the
    // deny-first mode waits for it before its own search.
    work::WorkBudget bound_budget = budget.with_units(budget.units() / separation_share);
    fewest.lower_bound = std::min(int(fewest.cubes.size()), separated_addresses(set, bound_budget));
    fewest.proven = fewest.lower_bound == int(fewest.cubes.size());
    return fewest;
}

} // namespace netcalc::acl
