#pragma once

// Routing tables pasted from a device, and what changes between two.
//
// The API, all in netcalc::route_table, Qt Core only:
//   route.h         Route (prefix, next hops, protocol, preference, metric)
//                   and Table, the routes of one input in both families.
//   table_reader.h  TableReader: the lines of one input in any of the
//                   formats it recognises (Huawei VRP and H3C Comware
//                   display ip/ipv6 routing-table, Cisco IOS show ip/ipv6
//                   route, a plain list), the bad lines with their reasons.
//   route_diff.h    diff_tables: routes added, removed and changed, and the
//                   address blocks whose longest-match next hops moved or
//                   were lost.
//   diff_report.h   diff_report_lines: the diff in Chinese, as the subcommand
//                   prints it.

#include "core/address/address_items.h"
#include "core/address/family.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace netcalc::route_table {

// One route: the destination prefix, its next hops (ECMP: several), where
// it came from, and the preference and metric the table gives (no value
// where it gives none). A next hop's text is the address (canonical), the
// outgoing interface, or both joined by a blank ("10.0.0.2 Vlanif10").
// What a list of next hops is compared by: each hop's address where it
// has one (vendors name the same interface differently: Vlanif10, Vlan10),
// its interface otherwise; sorted, one line each.
QString next_hop_key(const QStringList& hops);

template <class F>
struct Route {
    address::Block<F> prefix;
    QStringList next_hops; // sorted, no repeats
    QString protocol;      // as the table names it: "OSPF", "O E2"; empty when none
    std::optional<qint64> preference;
    std::optional<qint64> metric;
    qint64 line = 0;       // the input line it starts on, from 1

    // True when the two say the same about their prefix: the same next
    // hops (next_hop_key), protocol, preference and metric.
    bool same_as(const Route& other) const
    {
        return protocol == other.protocol && preference == other.preference && metric == other.metric
            && (next_hops == other.next_hops || next_hop_key(next_hops) == next_hop_key(other.next_hops));
    }
};

using Route4 = Route<address::V4>;
using Route6 = Route<address::V6>;

// The routes of one input, each family sorted by prefix (network, then
// length) with one route a prefix (the next hops of a prefix listed twice
// joined), and the lines that could not be read.
struct Table {
    // The most bad lines kept with their texts; the rest are only counted.
    static constexpr std::size_t listed_limit = address::ItemReader::listed_limit;

    std::vector<Route4> v4;
    std::vector<Route6> v6;
    // The families the input names: a route of it, or a table header of
    // it ("display ipv6 routing-table" with no routes is an empty IPv6).
    bool has_v4 = false;
    bool has_v6 = false;
    std::vector<address::BadLine> bad_lines; // the first listed_limit, in line order
    qint64 bad_line_count = 0; // all of them
};

} // namespace netcalc::route_table
