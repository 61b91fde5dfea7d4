#pragma once

#include "core/vlsm/planner.h"

#include <QByteArray>
#include <QString>

namespace ipv4 {

// The subnet table as CSV (RFC 4180): the column titles, then one row per
// subnet with the cells the table shows, CR LF after every row, a field
// quoted when it holds a comma, a quote or a line end. No byte order mark:
// the file writer adds one.
QString plan_csv(const Plan& plan);

// The plan as a JSON object: "pool" and "free" (CIDR texts), "subnets"
// (each "name", "hosts", "usable", "network", "prefix_length", "mask",
// "wildcard", "first_host", "last_host", "broadcast", null for /31 and
// /32), "addresses_allocated", "addresses_free", "unplaced" (each "name",
// "hosts", "needed_prefix_length", null when no block is that large),
// and what the reading said, each a list of texts with line numbers:
// "pool_notes" (host bits set), "pool_problems", "requirement_problems".
QByteArray plan_json(const PlannerResult& result);

} // namespace ipv4
