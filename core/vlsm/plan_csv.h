#pragma once

#include "core/vlsm/plan.h"

#include <QString>

namespace netcalc::vlsm {

// The subnet table as CSV (RFC 4180): the column titles, then one row per
// subnet with the cells the table shows, CR LF after every row, a field
// quoted when it holds a comma, a quote or a line end. No byte order mark:
// the file writer adds one.
QString plan_csv(const Plan& plan);

} // namespace netcalc::vlsm
