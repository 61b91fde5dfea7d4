#pragma once

#include "core/route_table/route.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace netcalc::route_table {

// A prefix in both tables whose route differs: next hops, protocol,
// preference or metric.
template <class F>
struct RouteChange {
    Route<F> before;
    Route<F> after;
};

// A block of addresses whose traffic the change moved or lost, by the
// longest-match route of each table: `before` its next hops in the first,
// `after` in the second (a lost block's: the default route's it now falls
// to, empty when it falls to nothing).
template <class F>
struct TrafficBlock {
    address::Block<F> block;
    QStringList before;
    QStringList after;
};

// What changed in one family, each list in address order.
template <class F>
struct FamilyDiff {
    std::vector<Route<F>> added;   // prefixes only the second table has
    std::vector<Route<F>> removed; // prefixes only the first table has
    std::vector<RouteChange<F>> changed;
    // The addresses whose next hops changed (moved), and those that lost
    // their route (lost): a route of their own before, and now only the
    // default route or none; the default route withdrawn, the addresses it
    // alone held. As the fewest CIDR blocks for each before → after;
    // addresses that had no route before and have one now are neither.
    std::vector<TrafficBlock<F>> moved;
    std::vector<TrafficBlock<F>> lost;
};

// Both families; a family neither table names has no value.
struct TableDiff {
    std::optional<FamilyDiff<address::V4>> v4;
    std::optional<FamilyDiff<address::V6>> v6;
};

// The routes of both tables compared prefix by prefix, and what the
// change does to traffic by longest match over each: a sort-and-sweep of
// the routes into runs of addresses, linear in the routes after sorting.
// The routes must be sorted and joined as Table holds them.
template <class F>
FamilyDiff<F> diff_routes(std::span<const Route<F>> before, std::span<const Route<F>> after);

TableDiff diff_tables(const Table& before, const Table& after);
// The same, the routes moved from the tables into the diff (a table of a
// million removed routes is not held twice); the tables are spent.
TableDiff diff_tables(Table&& before, Table&& after);

// "10.1.0.0/16", "2001:db8::/32".
QString prefix_text(const address::Block<address::V4>& block);
QString prefix_text(const address::Block<address::V6>& block);

} // namespace netcalc::route_table
