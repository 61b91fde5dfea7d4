#pragma once

#include "core/address/address_items.h"
#include "core/prefix_list/fewest_lines.h"

#include <QString>
#include <optional>
#include <vector>

namespace netcalc {

class JobContext;

// What the window is asked to do with its two boxes.
enum class PrefixListJob {
    generate, // the fewest lines permitting exactly the routes
    check,    // how the pasted list decides each route
    shorten,  // the fewest lines permitting exactly what the pasted list permits
};

// One family's list and the number of routes it permits exactly.
template <class F>
struct FamilyAnswer {
    prefix_list::PrefixListAnswer<F> answer;
    std::size_t routes = 0;
};

// How the pasted list decides one route: `line` is the input line of the
// deciding list line, 0 when none matches (the implicit deny).
struct RouteMatch {
    QString route;
    prefix_list::Action action = prefix_list::Action::deny;
    qint64 line = 0;
};

// One box's lines that were not used: the first of them, and how many.
struct BoxBadLines {
    std::vector<address::BadLine> lines;
    qint64 count = 0;
};

// What one computation gives the window: the answers (generate, shorten;
// IPv4's when it has routes, IPv6's likewise) or the matches (check), the
// lines of each box not used, and a message in place of an answer.
struct PrefixListOutcome {
    PrefixListJob job = PrefixListJob::generate;
    std::optional<FamilyAnswer<address::V4>> answer4;
    std::optional<FamilyAnswer<address::V6>> answer6;
    std::vector<RouteMatch> matches;
    BoxBadLines route_bad_lines;
    BoxBadLines list_bad_lines;
    QString list_name;      // the pasted list's name (shorten), IPv4's first
    std::size_t list_lines = 0; // the pasted list's lines read (shorten)
    QString problem;        // no answer: why
};

// Reads the routes `routes_text` and the pasted list `list_text` as `job`
// needs them and computes its answer, off the GUI thread: reports progress
// and stops early once the job is cancelled (its result is then never
// shown).
PrefixListOutcome compute_prefix_list_outcome(
    PrefixListJob job, const QString& routes_text, const QString& list_text, const JobContext& context);

} // namespace netcalc
