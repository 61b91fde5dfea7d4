#include "core/route_table/route_diff.h"

#include "core/address/address_range.h"
#include "core/address/address_set.h"
#include "core/ipv6/address6.h"

#include <QHash>
#include <bit>
#include <type_traits>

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

// A run's next hops: the number of the list (0 for no route), with
// `by_default` set where the longest match is a default route (length 0).
constexpr std::uint32_t by_default = 1u << 31;

// What a stretch of addresses matched by `from` before and `to` after is:
// unchanged, moved (other next hops), or lost (it had a route of its own
// and now falls to the default route or to nothing; the default route
// itself withdrawn, to nothing).
enum class Traffic { same, moved, lost };
Traffic traffic_of(std::uint32_t from, std::uint32_t to)
{
    if (from == 0 || from == to)
        return Traffic::same;
    if (to == 0 || ((to & by_default) && !(from & by_default)))
        return Traffic::lost;
    return (from & ~by_default) != (to & ~by_default) ? Traffic::moved : Traffic::same;
}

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
        open.push_back({route.prefix.last(),
            hop_sets.id_of(route.next_hops, table) | (route.prefix.prefix_length == 0 ? by_default : 0)});
    }
    while (!open.empty()) {
        run_to(open.back().last, open.back().hops);
        open.pop_back();
    }
    run_to(top, 0);
    return runs;
}

// Calls `stretch(first, last, kind, from, to)` for each stretch of
// addresses whose traffic moved or was lost, by the runs of `was` (`from`)
// and `is` (`to`), in address order.
template <class F, class Stretch>
void changed_stretches(const std::vector<Run<F>>& was, const std::vector<Run<F>>& is, Stretch&& stretch)
{
    using Bits = typename F::Bits;
    constexpr Bits top = ~Bits(0);
    // Neighbouring pieces of one kind and the same next hops are one
    // stretch, though one was held by the default route and the other by a
    // route of its own.
    struct Piece {
        Bits first;
        Bits last;
        Traffic kind;
        std::uint32_t from;
        std::uint32_t to;
    };
    std::optional<Piece> pending;
    std::size_t i = 0;
    std::size_t j = 0;
    Bits first = 0;
    while (true) {
        const Bits last = std::min(was[i].last, is[j].last);
        if (const Traffic kind = traffic_of(was[i].hops, is[j].hops); kind != Traffic::same) {
            const Piece piece{first, last, kind, was[i].hops & ~by_default, is[j].hops & ~by_default};
            if (pending && pending->last + 1 == first && pending->kind == kind && pending->from == piece.from
                && pending->to == piece.to) {
                pending->last = last;
            } else {
                if (pending)
                    stretch(pending->first, pending->last, pending->kind, pending->from, pending->to);
                pending = piece;
            }
        }
        if (last == top)
            break;
        first = last + 1;
        if (was[i].last == last)
            ++i;
        if (is[j].last == last)
            ++j;
    }
    if (pending)
        stretch(pending->first, pending->last, pending->kind, pending->from, pending->to);
}

// Both tables as runs of longest-match next hops, numbered in one HopSets.
template <class F>
struct Forwarding {
    HopSets hop_sets;
    std::vector<Run<F>> was;
    std::vector<Run<F>> is;
};

template <class F>
Forwarding<F> forwarding(std::span<const Route<F>> before, std::span<const Route<F>> after)
{
    Forwarding<F> runs;
    runs.was = forwarding_runs(before, runs.hop_sets, 0);
    runs.is = forwarding_runs(after, runs.hop_sets, 1);
    return runs;
}

// The blocks whose traffic moved or was lost, by the two tables' runs.
template <class F>
void traffic(const Forwarding<F>& runs, FamilyDiff<F>& diff)
{
    using Bits = typename F::Bits;
    // The blocks counted first and then written into lists of their exact
    // size: a table against an empty one loses millions of blocks, and a
    // list grown by doubling would hold twice that for a while.
    std::vector<address::Block<F>> blocks;
    std::size_t moved = 0;
    std::size_t lost = 0;
    changed_stretches<F>(runs.was, runs.is, [&](Bits first, Bits last, Traffic kind, std::uint32_t, std::uint32_t) {
        blocks.clear();
        address::append_blocks(address::Range<F>{first, last}, blocks);
        (kind == Traffic::lost ? lost : moved) += blocks.size();
    });
    diff.moved.reserve(moved);
    diff.lost.reserve(lost);
    changed_stretches<F>(runs.was, runs.is, [&](Bits first, Bits last, Traffic kind, std::uint32_t from, std::uint32_t to) {
        blocks.clear();
        address::append_blocks(address::Range<F>{first, last}, blocks);
        auto& list = kind == Traffic::lost ? diff.lost : diff.moved;
        for (const auto& block : blocks)
            list.push_back({block, runs.hop_sets.list(from, 0), to == 0 ? QStringList() : runs.hop_sets.list(to, 1)});
    });
}

// Sorts the routes of both tables into added, removed and changed, by one
// merge of the two sorted lists counted first, so that each list is
// allocated once at its size. `R` is `const Route<F>` (the routes are
// copied) or `Route<F>` (they are moved: the tables are spent).
template <class F, class R>
void compare_routes(std::span<R> before, std::span<R> after, FamilyDiff<F>& diff)
{
    auto less = [](const Route<F>& a, const Route<F>& b) {
        if (a.prefix.network != b.prefix.network)
            return a.prefix.network < b.prefix.network;
        return a.prefix.prefix_length < b.prefix.prefix_length;
    };
    auto take = [](R& route) -> Route<F> {
        if constexpr (std::is_const_v<R>)
            return route;
        else
            return std::move(route);
    };
    for (const bool fill : {false, true}) {
        std::size_t added = 0;
        std::size_t removed = 0;
        std::size_t changed = 0;
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < before.size() || j < after.size()) {
            if (j == after.size() || (i < before.size() && less(before[i], after[j]))) {
                if (fill)
                    diff.removed.push_back(take(before[i]));
                ++removed;
                ++i;
            } else if (i == before.size() || less(after[j], before[i])) {
                if (fill)
                    diff.added.push_back(take(after[j]));
                ++added;
                ++j;
            } else {
                if (!before[i].same_as(after[j])) {
                    if (fill)
                        diff.changed.push_back({take(before[i]), take(after[j])});
                    ++changed;
                }
                ++i;
                ++j;
            }
        }
        if (!fill) {
            diff.added.reserve(added);
            diff.removed.reserve(removed);
            diff.changed.reserve(changed);
        }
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
    traffic<F>(forwarding<F>(before, after), diff);
    compare_routes<F>(before, after, diff);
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

TableDiff diff_tables(Table&& before, Table&& after)
{
    // The runs first, then the routes moved into the diff and the
    // tables' lists freed, and only then the blocks, the largest part of
    // a table diffed against an empty one.
    auto spend = []<class F>(std::vector<Route<F>>& was, std::vector<Route<F>>& is) {
        FamilyDiff<F> diff;
        const Forwarding<F> runs = forwarding<F>(was, is);
        compare_routes<F>(std::span(was), std::span(is), diff);
        std::vector<Route<F>>().swap(was);
        std::vector<Route<F>>().swap(is);
        traffic<F>(runs, diff);
        return diff;
    };
    TableDiff diff;
    if (before.has_v4 || after.has_v4)
        diff.v4 = spend(before.v4, after.v4);
    if (before.has_v6 || after.has_v6)
        diff.v6 = spend(before.v6, after.v6);
    return diff;
}

QString prefix_text(const address::Block<V4>& block) { return address::cidr_text(block); }
QString prefix_text(const address::Block<V6>& block) { return ipv6::block_text(block); }

} // namespace netcalc::route_table
