#pragma once

// Prefix lists: route filters that permit or deny routes by prefix and
// prefix length, first match deciding, everything else denied.
//
// The API, all in netcalc::prefix_list, Qt Core only:
//   prefix_list_line.h  PrefixListLine (action, prefix, ge, le) and how one
//                       line matches a route.
//   route_reader.h      RouteReader: routes of both families, one a line,
//                       every bad line with its reason.
//   fewest_lines.h      fewest_lines: the fewest lines that permit exactly
//                       a set of routes, its lower bound, checked.
//   permitted_routes.h  what a list permits: the first-match decision for a
//                       route, the routes permitted counted and listed.
//   list_text.h         the lines as Cisco IOS, Huawei VRP and H3C Comware
//                       commands.
//   list_reader.h       ListReader: a pasted prefix list in any of those
//                       syntaxes, in the order the device matches it.
//   list_report.h       the answer as the report shows it.
//   shortening.h        the routes a pasted list permits, to be shortened,
//                       up to a million.

#include "core/acl/acl_line.h"
#include "core/address/family.h"

#include <optional>

namespace netcalc::prefix_list {

using acl::Action;

// One line of a prefix list: it matches a route whose first
// `prefix.prefix_length` bits are the prefix's and whose length lies in the
// line's range: the prefix's length alone when neither ge nor le is given;
// otherwise from ge (the prefix's length when none) to le (the family's
// width when none).
template <class F>
struct PrefixListLine {
    Action action = Action::permit;
    address::Block<F> prefix;
    std::optional<int> ge;
    std::optional<int> le;
    friend bool operator==(const PrefixListLine&, const PrefixListLine&) = default;
};

// The route lengths `line` matches, least and most (least <= most when the
// line is well formed: prefix length <= ge <= le <= width).
template <class F>
constexpr std::pair<int, int> length_range(const PrefixListLine<F>& line)
{
    const int length = line.prefix.prefix_length;
    if (!line.ge && !line.le)
        return {length, length};
    return {line.ge.value_or(length), line.le.value_or(F::width)};
}

// True when `line` matches `route`.
template <class F>
constexpr bool matches(const PrefixListLine<F>& line, const address::Block<F>& route)
{
    const auto [least, most] = length_range(line);
    const int length = line.prefix.prefix_length;
    return route.prefix_length >= least && route.prefix_length <= most && route.prefix_length >= length
        && ((route.network ^ line.prefix.network) & address::netmask_of<F>(length)) == 0;
}

// The line that permits or denies exactly the routes of lengths
// least..most inside `prefix` (prefix length <= least <= most): no ge or le
// when they are the prefix's length alone, no ge when least is it.
template <class F>
constexpr PrefixListLine<F> scoped_line(Action action, address::Block<F> prefix, int least, int most)
{
    PrefixListLine<F> line{action, prefix, std::nullopt, std::nullopt};
    if (least == prefix.prefix_length && most == prefix.prefix_length)
        return line;
    if (least != prefix.prefix_length)
        line.ge = least;
    line.le = most;
    return line;
}

} // namespace netcalc::prefix_list
