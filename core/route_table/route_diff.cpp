#include "core/route_table/route_diff.h"

#include "core/address/address_range.h"
#include "core/address/address_set.h"
#include "core/ipv6/address6.h"

#include <QHash>
#include <bit>

namespace netcalc::route_table {
namespace {

using address::V4;
using address::V6;

// The next-hop lists of both tables as small numbers, equal lists equal
// numbers; 0 is "no route". Equal is next_hop_key's equal; each table's
// own text of a list is kept for the report.
class HopSets
{
public:
    std::uint32_t id_of(const QStringList& hops, int table)
    {
        const QString key = hops.size() == 1 && !hops[0].contains(u' ') ? hops[0] : next_hop_key(hops);
        auto found = ids_.constFind(key);
        if (found == ids_.cend()) {
            found = ids_.insert(key, std::uint32_t(lists_[0].size() + 1));
            lists_[0].emplace_back();
            lists_[1].emplace_back();
        }
        QStringList& text = lists_[table][*found - 1];
        if (text.isEmpty())
            text = hops;
        return *found;
    }
    const QStringList& list(std::uint32_t id, int table) const { return lists_[table][id - 1]; }

private:
    QHash<QString, std::uint32_t> ids_;
    std::vector<QStringList> lists_[2];
};

// A run of addresses from one past the previous run's last (0 for the
// first) to `last`, and the next hops its longest match gives.
template <class F>
struct Run {
    typename F::Bits last;
    std::uint32_t hops;
};

// The whole space as runs of equal longest-match next hops: routes sorted
// by network then length are nested or disjoint, so a stack of the routes
// that hold the sweep's position gives each address's longest match.
template <class F>
std::vector<Run<F>> forwarding_runs(std::span<const Route<F>> routes, HopSets& hop_sets, int table)
{
    using Bits = typename F::Bits;
    constexpr Bits top = ~Bits(0);
    std::vector<Run<F>> runs;
    runs.reserve(routes.size() * 2 + 1);
    Bits position = 0;
    bool done = false;
    auto run_to = [&](Bits last, std::uint32_t hops) {
        if (done || last < position)
            return;
        if (!runs.empty() && runs.back().hops == hops)
            runs.back().last = last;
        else
            runs.push_back({last, hops});
        if (last == top)
            done = true;
        else
            position = last + 1;
    };
    struct Open {
        Bits last;
        std::uint32_t hops;
    };
    std::vector<Open> open;
    for (const Route<F>& route : routes) {
        while (!open.empty() && open.back().last < route.prefix.network) {
            run_to(open.back().last, open.back().hops);
            open.pop_back();
        }
        if (route.prefix.network > 0)
            run_to(route.prefix.network - 1, open.empty() ? 0 : open.back().hops);
        open.push_back({route.prefix.last(), hop_sets.id_of(route.next_hops, table)});
    }
    while (!open.empty()) {
        run_to(open.back().last, open.back().hops);
        open.pop_back();
    }
    run_to(top, 0);
    return runs;
}

template <class F>
void traffic(std::span<const Route<F>> before, std::span<const Route<F>> after, FamilyDiff<F>& diff)
{
    using Bits = typename F::Bits;
    constexpr Bits top = ~Bits(0);
    HopSets hop_sets;
    const std::vector<Run<F>> was = forwarding_runs(before, hop_sets, 0);
    const std::vector<Run<F>> is = forwarding_runs(after, hop_sets, 1);
    std::size_t i = 0;
    std::size_t j = 0;
    Bits first = 0;
    std::vector<address::Block<F>> blocks;
    while (true) {
        const Bits last = std::min(was[i].last, is[j].last);
        const std::uint32_t from = was[i].hops;
        const std::uint32_t to = is[j].hops;
        if (from != 0 && from != to) {
            blocks.clear();
            address::append_blocks(address::Range<F>{first, last}, blocks);
            auto& list = to == 0 ? diff.lost : diff.moved;
            for (const auto& block : blocks)
                list.push_back({block, hop_sets.list(from, 0), to == 0 ? QStringList() : hop_sets.list(to, 1)});
        }
        if (last == top)
            break;
        first = last + 1;
        if (was[i].last == last)
            ++i;
        if (is[j].last == last)
            ++j;
    }
}

} // namespace

QString next_hop_key(const QStringList& hops)
{
    QStringList keys;
    keys.reserve(hops.size());
    for (const QString& hop : hops) {
        const qsizetype blank = hop.indexOf(u' ');
        keys.append(blank < 0 ? hop : hop.first(blank));
    }
    keys.sort();
    keys.removeDuplicates();
    return keys.join(u'\n');
}


template <class F>
FamilyDiff<F> diff_routes(std::span<const Route<F>> before, std::span<const Route<F>> after)
{
    FamilyDiff<F> diff;
    auto less = [](const Route<F>& a, const Route<F>& b) {
        if (a.prefix.network != b.prefix.network)
            return a.prefix.network < b.prefix.network;
        return a.prefix.prefix_length < b.prefix.prefix_length;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < after.size()) {
        if (j == after.size() || (i < before.size() && less(before[i], after[j]))) {
            diff.removed.push_back(before[i++]);
        } else if (i == before.size() || less(after[j], before[i])) {
            diff.added.push_back(after[j++]);
        } else {
            if (!before[i].same_as(after[j]))
                diff.changed.push_back({before[i], after[j]});
            ++i;
            ++j;
        }
    }
    traffic<F>(before, after, diff);
    return diff;
}

template FamilyDiff<V4> diff_routes<V4>(std::span<const Route<V4>>, std::span<const Route<V4>>);
template FamilyDiff<V6> diff_routes<V6>(std::span<const Route<V6>>, std::span<const Route<V6>>);

TableDiff diff_tables(const Table& before, const Table& after)
{
    TableDiff diff;
    if (before.has_v4 || after.has_v4)
        diff.v4 = diff_routes<V4>(before.v4, after.v4);
    if (before.has_v6 || after.has_v6)
        diff.v6 = diff_routes<V6>(before.v6, after.v6);
    return diff;
}

QString prefix_text(const address::Block<V4>& block) { return address::cidr_text(block); }
QString prefix_text(const address::Block<V6>& block) { return ipv6::block_text(block); }

} // namespace netcalc::route_table
