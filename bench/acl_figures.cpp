#include "bench/acl_figures.h"

#include "core/acl/acl_minimiser.h"
#include "core/acl/acl_minimiser6.h"
#include "core/acl/prefix_table.h"
#include "core/address/address_set.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

namespace netcalc::bench {
namespace {

// `count` random ranges of up to `longest` addresses inside the window of
// `span` addresses at `base`, from a fixed seed.
address::AddressSet random_set(std::uint32_t seed, std::uint32_t base, std::uint64_t span, int count, std::uint32_t longest)
{
    std::mt19937 random(seed);
    std::vector<address::AddressRange> ranges;
    for (int i = 0; i < count; ++i) {
        const auto first = std::uint32_t(base + random() % span);
        const auto length = std::uint32_t(random() % longest);
        const std::uint64_t last = std::min<std::uint64_t>(std::uint64_t(first) + length, base + span - 1);
        ranges.push_back({first, std::uint32_t(last)});
    }
    return address::AddressSet::from_ranges(std::move(ranges));
}

struct Timed {
    double nanoseconds;
    acl::AclAnswer answer;
};

// The median of three runs.
Timed timed(const address::AddressSet& set, acl::Mode mode)
{
    std::vector<double> times;
    acl::AclAnswer answer;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        answer = acl::minimise(set.ranges(), mode);
        times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[1], std::move(answer)};
}

struct Input {
    const char* name;
    address::AddressSet set;
    bool searched; // small enough for the cover search, which takes its budget
};

// `count` random blocks of the family, lengths from `shortest` to the
// width, from a fixed seed, sorted, with those inside another dropped.
template <class F>
std::vector<address::Block<F>> random_blocks(std::uint64_t seed, std::size_t count, int shortest)
{
    using Bits = typename F::Bits;
    std::mt19937_64 random(seed);
    std::vector<address::Block<F>> blocks;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Bits address = Bits(random());
        if constexpr (F::width > 64)
            address = address << 64 | Bits(random());
        const int length = shortest + int(random() % std::uint64_t(F::width - shortest + 1));
        blocks.push_back({Bits(address & address::netmask_of<F>(length)), length});
    }
    std::sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) {
        return a.network != b.network ? a.network < b.network : a.prefix_length < b.prefix_length;
    });
    std::vector<address::Block<F>> disjoint;
    for (const auto& block : blocks)
        if (disjoint.empty() || block.network > disjoint.back().last())
            disjoint.push_back(block);
    return disjoint;
}

// The fewest prefix lines for ten times the blocks against those for the
// blocks, in alternating runs, the medians of each: linear work keeps the
// ratio near 10.
template <class F>
Figure prefix_lines_growth(const char* family, std::size_t count, int shortest)
{
    const auto fewer = random_blocks<F>(7, count, shortest);
    const auto more = random_blocks<F>(8, count * 10, shortest);
    std::vector<double> fewer_times;
    std::vector<double> more_times;
    std::size_t lines = 0;
    for (int run = 0; run < 5; ++run) {
        for (const auto* blocks : {&fewer, &more}) {
            const auto start = std::chrono::steady_clock::now();
            const auto answer = acl::fewest_prefix_lines<F>(*blocks);
            const double took = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
            (blocks == &fewer ? fewer_times : more_times).push_back(took);
            if (blocks == &more)
                lines = answer.size();
        }
    }
    std::sort(fewer_times.begin(), fewer_times.end());
    std::sort(more_times.begin(), more_times.end());
    return {.name = std::string("fewest prefix lines, ") + family + ", " + std::to_string(more.size()) + " blocks ("
                + std::to_string(lines) + " lines) vs " + std::to_string(fewer.size()),
        .measured = more_times[2],
        .floor = fewer_times[2],
        .goal = Goal::RatioAtMost,
        .goal_value = 12};
}

// Twenty /24s far apart, each without one host, from a fixed seed.
address::AddressSet scattered_blocks_without_a_host()
{
    std::mt19937 random(20);
    std::vector<address::AddressRange> ranges;
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t network = std::uint32_t(random()) & 0xFFFFFF00u;
        const std::uint32_t host = network + 1 + std::uint32_t(random() % 254);
        ranges.push_back({network, host - 1});
        ranges.push_back({host + 1, network + 255});
    }
    return address::AddressSet::from_ranges(std::move(ranges));
}

std::string bound_text(bool proven, int bound)
{
    return proven ? std::string("proven") : "at least " + std::to_string(bound);
}

// The line counts of one set side by side, contiguous, the fewest prefix
// lines with deny (ORTC) and the free wildcard with deny, with the last
// one's proof; the figure is the ORTC mode's time.
Figure counts_side_by_side(const char* name, const address::AddressSet& set)
{
    const Timed ortc = timed(set, acl::Mode::contiguous_deny);
    const acl::AclAnswer contiguous = acl::minimise(set.ranges(), acl::Mode::contiguous);
    const acl::AclAnswer wildcard = acl::minimise(set.ranges(), acl::Mode::deny_first);
    return {.name = std::string("acl lines side by side, ") + name + ": contiguous "
                + std::to_string(contiguous.lines.size()) + ", contiguous-deny " + std::to_string(ortc.answer.lines.size())
                + " (proven), deny " + std::to_string(wildcard.lines.size()) + " ("
                + bound_text(wildcard.proven_minimal, wildcard.lower_bound) + ")",
        .measured = ortc.nanoseconds,
        .goal = Goal::Below,
        .goal_value = 0.5e9};
}

// `count` random IPv6 blocks of lengths 48 to 64 inside 2001:db8::/32, and
// each /64's first address taken out of every other one, from a fixed seed.
address::AddressSet6 random_set6(std::uint64_t seed, std::size_t count)
{
    std::mt19937_64 random(seed);
    std::vector<address::Range<address::V6>> blocks;
    const address::Uint128 base = address::Uint128(0x20010DB8u) << 96;
    for (std::size_t i = 0; i < count; ++i) {
        const int length = 48 + int(random() % 17);
        const address::Uint128 network
            = (base | address::Uint128(random() & 0xFFFFFFFFu) << 64) & address::netmask_of<address::V6>(length);
        const address::Block<address::V6> block{network, length};
        blocks.push_back(i % 2 == 0 || length < 64 ? block.range()
                                                   : address::Range<address::V6>{network + 1, block.last()});
    }
    return address::AddressSet6::from_ranges(std::move(blocks));
}

// The same side by side for an IPv6 set: contiguous, ORTC and the free
// wildcard's prefix answer with its bound; the figure is the ORTC mode's time.
Figure counts_side_by_side6(const char* name, const address::AddressSet6& set)
{
    std::vector<double> times;
    acl::AclAnswer6 ortc;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        ortc = acl::minimise(set.ranges(), acl::Mode::contiguous_deny);
        times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const acl::AclAnswer6 contiguous = acl::minimise(set.ranges(), acl::Mode::contiguous);
    const acl::AclAnswer6 wildcard = acl::minimise(set.ranges(), acl::Mode::deny_first);
    return {.name = std::string("acl lines side by side, IPv6, ") + name + ": contiguous "
                + std::to_string(contiguous.lines.size()) + ", contiguous-deny " + std::to_string(ortc.lines.size())
                + " (proven), deny " + std::to_string(wildcard.lines.size()) + " ("
                + bound_text(wildcard.proven_minimal, wildcard.lower_bound) + ")",
        .measured = times[1],
        .goal = Goal::Below,
        .goal_value = 1e9};
}

// How many sets the deny mode proves minimal: of 200 random sets in a /24
// (2 to 24 runs of up to 12 addresses), on a tenth of the default work
// each, and of all 65,536 subsets of a /28; the figure is the time of all.
Figure deny_proof_rate()
{
    std::mt19937 random(24);
    int proven = 0;
    constexpr int sets = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < sets; ++i) {
        const int runs = 2 + int(random() % 23);
        const address::AddressSet set = random_set(std::uint32_t(random()), 0xC0A80100u, 256, runs, 12);
        const acl::AclAnswer answer = acl::minimise(
            set.ranges(), acl::Mode::deny_first, acl::SearchBudget::of_work(acl::SearchBudget::default_work / 10));
        proven += answer.proven_minimal ? 1 : 0;
    }
    int proven_subsets = 0;
    for (std::uint32_t subset = 0; subset < 65536; ++subset) {
        std::vector<address::AddressRange> ranges;
        for (std::uint32_t i = 0; i < 16; ++i)
            if (subset >> i & 1)
                ranges.push_back({0x0A000010u + i, 0x0A000010u + i});
        const auto set = address::AddressSet::from_ranges(std::move(ranges));
        proven_subsets += acl::minimise(set.ranges(), acl::Mode::deny_first).proven_minimal ? 1 : 0;
    }
    const double took = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return {.name = "acl deny, proof rate: " + std::to_string(proven) + " of " + std::to_string(sets)
                + " random sets in a /24, " + std::to_string(proven_subsets)
                + " of the 65,536 subsets of a /28 proven minimal",
        .measured = took,
        .goal = Goal::None};
}

} // namespace

std::vector<Figure> acl_figures()
{
    const Input inputs[] = {
        {"200 ranges in a /20", random_set(1, 0x0A000000u, 4096, 200, 24), true},
        {"300 ranges in a /16", random_set(2, 0xAC100000u, 65536, 300, 400), true},
        {"10,000 ranges, all of the space", random_set(3, 0, std::uint64_t(1) << 32, 10000, 5000), false},
    };
    const std::pair<acl::Mode, const char*> modes[] = {
        {acl::Mode::contiguous, "contiguous"},
        {acl::Mode::contiguous_deny, "contiguous-deny"},
        {acl::Mode::fewest, "fewest"},
        {acl::Mode::deny_first, "deny"},
        {acl::Mode::single, "single"},
    };
    std::vector<Figure> figures;
    for (const Input& input : inputs) {
        std::size_t contiguous = 0;
        for (const auto& [mode, keyword] : modes) {
            const Timed run = timed(input.set, mode);
            if (mode == acl::Mode::contiguous)
                contiguous = run.answer.lines.size();
            std::string name = std::string("acl ") + keyword + ", " + input.name + ": "
                + std::to_string(run.answer.lines.size()) + " lines";
            if (mode != acl::Mode::contiguous && mode != acl::Mode::single)
                name += " (contiguous " + std::to_string(contiguous) + ", "
                    + (run.answer.proven_minimal ? std::string("proven")
                                                 : "at least " + std::to_string(run.answer.lower_bound))
                    + ")";
            // The search has its work budget (about a second's here), and the
            // deny-first mode that budget for its permit cover and a quarter of
            // what is left for the rest of the covering cube; without a
            // search, deny-first answers inside a second and the other modes
            // well inside.
            double limit = 0.5e9;
            if (mode == acl::Mode::fewest)
                limit = 1.2e9;
            else if (mode == acl::Mode::deny_first)
                limit = input.searched ? 1.5e9 : 1.0e9;
            figures.push_back({.name = name, .measured = run.nanoseconds, .goal = Goal::Below, .goal_value = limit});
        }
    }
    for (const Input& input : inputs)
        figures.push_back(counts_side_by_side(input.name, input.set));
    figures.push_back(counts_side_by_side("twenty scattered /24s each without one host", scattered_blocks_without_a_host()));
    figures.push_back(counts_side_by_side6("1,000 blocks /48 to /64 in a /32, every other /64 without its first address",
        random_set6(5, 1'000)));
    figures.push_back(counts_side_by_side6("100,000 such blocks", random_set6(6, 100'000)));
    figures.push_back(deny_proof_rate());
    figures.push_back(prefix_lines_growth<address::V4>("IPv4", 10'000, 24));
    figures.push_back(prefix_lines_growth<address::V4>("IPv4", 100'000, 24));
    figures.push_back(prefix_lines_growth<address::V6>("IPv6", 10'000, 48));
    figures.push_back(prefix_lines_growth<address::V6>("IPv6", 100'000, 48));
    return figures;
}

} // namespace netcalc::bench
