#pragma once

#include "core/vlsm/plan.h"

#include <QString>
#include <QStringList>

namespace netcalc::vlsm {

// The subnet table as a CSV file's text (RFC 4180), as the window exports
// it and the subcommand prints it: a byte order mark (so that Excel in a
// Chinese locale reads UTF-8), the column titles, then one row per subnet
// with the cells the table shows, CR LF after every row, a field quoted
// when it holds a comma, a quote or a line end. A cell beginning with "=",
// "+", "-" or "@" (a subnet's name, as typed) is written after a "'", so
// that a spreadsheet shows it as text and never runs it as a formula.
QString plan_csv(const Plan& plan);

// Appends one row of such a file to `csv`: the cells separated by commas,
// each quoted when it holds a comma, a quote or a line end and written
// after a "'" when it begins with "=", "+", "-" or "@", then CR LF.
void append_csv_row(QString& csv, const QStringList& cells);

} // namespace netcalc::vlsm
