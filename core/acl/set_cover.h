#pragma once

#include "core/work/work_budget.h"

#include <cstdint>
#include <vector>

namespace netcalc::acl {

// A row's or a column's number in a covering problem.
using CoverIndex = std::uint32_t;

// A covering problem: every row must be covered by at least one chosen
// column; `columns_of_row[r]` lists the columns that cover row r.
struct CoverProblem {
    std::vector<std::vector<CoverIndex>> columns_of_row;
    CoverIndex column_count = 0;
};

struct CoverAnswer {
    std::vector<CoverIndex> columns; // a cover, as few columns as were found
    bool proven = false;             // no cover has fewer
    int lower_bound = 0;             // no cover has fewer than this
};

// The fewest columns covering every row, by branch and bound: each node
// takes the columns some row has alone and drops dominated rows and
// columns, splits into parts no column joins, is bounded below by rows no
// two of which share a column and by a Lagrangian relaxation (which also
// rules out columns too costly to help), and branches on the row with the
// fewest columns. Each part starts from a greedy cover. It spends one unit
// of `budget` for each look at one entry of the problem (a row's column or
// a column's row); once the budget is exhausted it keeps the best cover
// found and the bound proven at the start. Every row must have a column.
CoverAnswer minimum_cover(const CoverProblem& problem, work::WorkBudget& budget);

} // namespace netcalc::acl
