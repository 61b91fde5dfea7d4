#include "core/acl/prime_cubes.h"

#include <algorithm>
#include <bit>
#include <queue>
#include <unordered_map>

namespace netcalc::acl {

PrimeCubes prime_cubes(const std::vector<Cube>& cover, work::WorkBudget& budget,
    std::size_t limit)
{
    std::vector<Cube> kept;
    std::vector<char> alive;
    std::size_t alive_count = 0;
    // Larger cubes first, so that they absorb the smaller ones before those
    // breed consensus cubes of their own.
    auto smaller = [](Cube a, Cube b) { return std::popcount(a.wildcard) < std::popcount(b.wildcard); };
    std::priority_queue<Cube, std::vector<Cube>, decltype(smaller)> waiting(smaller, cover);
    // The cubes looked at, spent a unit for every eight: a look at a kept
    // cube costs about an eighth of a look at a covering problem's entry.
    std::size_t looked = 0;
    auto absorbed = [&](Cube cube) {
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (alive[i] && cube_contains(kept[i], cube)) {
                looked += i + 1;
                return true;
            }
        }
        looked += kept.size();
        return false;
    };
    std::vector<Cube> fresh;
    while (!waiting.empty()) {
        const Cube cube = waiting.top();
        waiting.pop();
        if (absorbed(cube))
            continue;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (alive[i] && cube_contains(cube, kept[i])) {
                alive[i] = 0;
                --alive_count;
            }
        }
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (!alive[i])
                continue;
            if (const auto joined = consensus(cube, kept[i]))
                if (!cube_contains(cube, *joined) && !absorbed(*joined))
                    fresh.push_back(*joined);
        }
        looked += 2 * kept.size();
        budget.spend(std::int64_t(looked / 8));
        looked %= 8;
        kept.push_back(cube);
        alive.push_back(1);
        ++alive_count;
        for (const Cube& joined : fresh)
            waiting.push(joined);
        fresh.clear();
        // With few cubes kept a pass costs less than asking the budget's clock and token.
        if (alive_count > limit || (kept.size() > 64 && budget.exhausted())) {
            // The cubes still waiting may include some of `cover`, so they stay.
            PrimeCubes partial;
            for (std::size_t i = 0; i < kept.size(); ++i)
                if (alive[i])
                    partial.cubes.push_back(kept[i]);
            for (; !waiting.empty(); waiting.pop())
                partial.cubes.push_back(waiting.top());
            return partial;
        }
    }
    PrimeCubes primes{{}, true};
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (alive[i])
            primes.cubes.push_back(kept[i]);
    return primes;
}

std::vector<Cube> merged_cover(std::vector<Cube> blocks)
{
    auto key = [](Cube cube) { return (std::uint64_t(cube.wildcard) << 32) | cube.address; };
    for (bool merged_any = true; merged_any;) {
        merged_any = false;
        std::unordered_map<std::uint64_t, std::size_t> index;
        index.reserve(blocks.size() * 2);
        for (std::size_t i = 0; i < blocks.size(); ++i)
            index.emplace(key(blocks[i]), i);
        std::vector<char> used(blocks.size(), 0);
        std::vector<Cube> next;
        next.reserve(blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (used[i])
                continue;
            const Cube cube = blocks[i];
            for (std::uint32_t fixed = ~cube.wildcard; fixed != 0; fixed &= fixed - 1) {
                const std::uint32_t bit = fixed & (~fixed + 1);
                const auto partner = index.find(key(Cube{cube.address ^ bit, cube.wildcard}));
                if (partner == index.end() || used[partner->second])
                    continue;
                used[i] = used[partner->second] = 1;
                next.push_back(make_cube(cube.address, cube.wildcard | bit));
                merged_any = true;
                break;
            }
            if (!used[i]) {
                used[i] = 1;
                next.push_back(cube);
            }
        }
        blocks.swap(next);
    }
    std::sort(blocks.begin(), blocks.end(), [](Cube a, Cube b) { return a.address < b.address; });
    return blocks;
}

} // namespace netcalc::acl
