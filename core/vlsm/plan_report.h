#pragma once

#include "core/vlsm/planner.h"

#include <QString>
#include <QStringList>

namespace netcalc::vlsm {

// The plan as a text report, one entry a line: the pool and options, the
// subnet table in columns aligned for a fixed-width font (a Chinese
// character two columns wide), the free blocks one a line, the counts and
// utilisation, and then whatever did not fit and every bad line. What the
// command line prints and "发送到记事本" writes.
QStringList plan_report_lines(const PlannerResult& result);

// How many fixed-width columns a text takes: two for East Asian wide and
// full-width characters, one for the rest.
int display_width(QStringView text);

} // namespace netcalc::vlsm
