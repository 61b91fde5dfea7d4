#pragma once

#include "core/acl/deadline.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace netcalc::acl {

// A covering problem: every row must be covered by at least one chosen
// column; `columns_of_row[r]` lists the columns that cover row r.
struct CoverProblem {
    std::vector<std::vector<int>> columns_of_row;
    int column_count = 0;
};

struct CoverAnswer {
    std::vector<int> columns; // a cover, as few columns as were found
    bool proven = false;      // no cover has fewer
    int lower_bound = 0;      // no cover has fewer than this
};

// The fewest columns covering every row, by branch and bound: each node
// takes the columns some row has alone and drops dominated rows and
// columns, splits into parts no column joins, is bounded below by rows no
// two of which share a column and by a Lagrangian relaxation (which also
// rules out columns too costly to help), and branches on the row with the
// fewest columns. Each part starts from a greedy cover. Past `deadline` it
// keeps the best cover found and the bound proven at the start. Every row
// must have a column.
CoverAnswer minimum_cover(const CoverProblem& problem, const Deadline& deadline);

} // namespace netcalc::acl
