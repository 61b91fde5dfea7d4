#pragma once

#include "core/route_table/route_diff.h"
#include "core/sets/set_operation.h"
#include "core/sets/set_text.h"

#include <QString>
#include <vector>

namespace netcalc {

class JobContext;

// The window's two jobs: set operations on lists A and B, or the diff of
// a routing table before and after a change.
enum class SetsJob { sets, route_diff };

// What one computation is asked: the job, the texts of its two boxes (A
// and B, or the tables before and after), the operation on the sets and
// how their blocks are written, with the object group's name as typed.
struct SetsInputs {
    SetsJob job = SetsJob::sets;
    QString first;
    QString second;
    sets::Operation operation = sets::Operation::united;
    sets::Format format = sets::Format::lines;
    QString name;
};

// A line of one of the two inputs that could not be read: the input's
// name as the window calls it ("A", "变化前的表") and the line.
struct InputBadLine {
    QString input;
    address::BadLine line;
};

// A line's number and its text, for the lines the overlaps name.
struct NumberedLine {
    qint64 line = 0;
    QString text;
};

// What the window shows for one request.
struct SetsOutcome {
    SetsJob job = SetsJob::sets;
    // The set operation: its result in each family, the lines of A and B
    // that share addresses (at most overlap_limit pairs; none for the
    // complement) and the texts of those lines, in line order.
    sets::Operation operation = sets::Operation::united;
    sets::SetResult result;
    sets::OverlapList overlaps;
    std::vector<NumberedLine> a_lines;
    std::vector<NumberedLine> b_lines;
    // The fewest blocks as written (CR LF line ends), or why the object
    // group's name was refused (and nothing written).
    QString written;
    QString name_problem;
    // The family the chosen group cannot hold, said (empty when none).
    QString unwritten;
    // The route-table diff and its report (CR LF line ends).
    route_table::TableDiff diff;
    QString report;
    // Each family's counts, for either job.
    QStringList totals;
    // Both inputs' unreadable lines, the first's first, at most a listed
    // number of each, and how many there are in all.
    std::vector<InputBadLine> bad_lines;
    qint64 bad_line_count = 0;

    static constexpr std::size_t overlap_limit = 100000;
};

// The names the window gives its two inputs in each job, in lists of bad lines.
QString first_input_name(SetsJob job);
QString second_input_name(SetsJob job);

// Reads both texts and computes what `inputs.job` asks, off the GUI
// thread: reports progress through the input and stops early when the job
// is cancelled (its result is then never shown).
SetsOutcome compute_sets_outcome(const SetsInputs& inputs, const JobContext& job);

} // namespace netcalc
