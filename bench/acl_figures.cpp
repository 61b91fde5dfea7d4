#include "bench/acl_figures.h"

#include "core/acl/acl_minimiser.h"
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
    return figures;
}

} // namespace netcalc::bench
