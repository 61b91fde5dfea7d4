#include "calculators/sets/sets_job.h"

#include "core/notation/line_note.h"
#include "core/route_table/diff_report.h"
#include "core/route_table/table_reader.h"
#include "core/sets/group_name.h"
#include "core/sets/set_list.h"
#include "core/sets/set_report.h"
#include "forms/job_runner.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

constexpr qsizetype piece = 1 << 16;
constexpr std::size_t listed_bad_lines = 1000;

// Feeds `text` to `add_line` line by line, a piece at a time, moving the
// progress from `done` of `total` characters; false once cancelled.
template <class AddLine>
bool read_lines(const QString& text, qint64 done, qint64 total, const JobContext& job, AddLine&& add_line)
{
    QString pending;
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size(); at += piece) {
        if (job.cancelled())
            return false;
        notation::feed_lines(pending, all.mid(at, piece), add_line);
        job.progress(done + at, total);
    }
    notation::finish_lines(pending, add_line);
    return !job.cancelled();
}

void add_bad_lines(SetsOutcome& outcome, const QString& input, const std::vector<address::BadLine>& lines, qint64 count)
{
    for (std::size_t i = 0; i < std::min(lines.size(), listed_bad_lines); ++i)
        outcome.bad_lines.push_back({input, lines[i]});
    outcome.bad_line_count += count;
}

// The texts of the lines numbered `wanted` (sorted, no repeats) of `text`.
std::vector<NumberedLine> lines_numbered(const QString& text, const std::vector<qint64>& wanted)
{
    std::vector<NumberedLine> found;
    found.reserve(wanted.size());
    qint64 number = 0;
    QString pending;
    const auto take = [&](QStringView line) {
        ++number;
        if (found.size() < wanted.size() && wanted[found.size()] == number)
            found.push_back({number, line.toString()});
    };
    notation::feed_lines(pending, text, take);
    notation::finish_lines(pending, take);
    return found;
}

std::vector<qint64> sorted_unique(std::vector<qint64> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

template <class F>
std::vector<address::Block<F>> blocks_of(const std::optional<address::Set<F>>& set)
{
    return set ? set->blocks() : std::vector<address::Block<F>>{};
}

// The result's blocks in the chosen format; the object groups need a name
// the vendor takes.
void write_blocks(const SetsInputs& inputs, SetsOutcome& outcome)
{
    const notation::Parsed<QString> name = sets::checked_group_name(inputs.format, inputs.name);
    if (!name) {
        outcome.name_problem = name.reason();
        return;
    }
    const auto v6 = blocks_of(outcome.result.v6);
    outcome.written = QString::fromUtf8(sets::formatted_text(blocks_of(outcome.result.v4), v6, inputs.format, name.value()));
    outcome.unwritten = sets::unwritten_family_note(inputs.format, v6.size()).value_or(QString());
    if (outcome.written.endsWith(u'\n'))
        outcome.written.chop(1);
    outcome.written.replace(u'\n', u"\r\n"_s);
}

void compute_sets(const SetsInputs& inputs, SetsOutcome& outcome, const JobContext& job)
{
    const bool with_b = inputs.operation != sets::Operation::complement;
    const qint64 total = inputs.first.size() + (with_b ? inputs.second.size() : 0);
    sets::SetListReader reader;
    const auto add_line = [&reader](QStringView line) { reader.add_line(line); };
    if (!read_lines(inputs.first, 0, total, job, add_line))
        return;
    const sets::SetList a = reader.take();
    if (with_b && !read_lines(inputs.second, inputs.first.size(), total, job, add_line))
        return;
    const sets::SetList b = reader.take();
    add_bad_lines(outcome, first_input_name(SetsJob::sets), a.bad_lines, a.bad_line_count);
    add_bad_lines(outcome, second_input_name(SetsJob::sets), b.bad_lines, b.bad_line_count);
    // Each step of a long list takes a while: a newer request stops it
    // between them.
    outcome.result = sets::compute(inputs.operation, a, b);
    if (job.cancelled())
        return;
    outcome.totals = sets::set_totals_lines(outcome.result);
    write_blocks(inputs, outcome);
    if (!with_b || job.cancelled())
        return;
    outcome.overlaps = sets::overlapping_lines(a, b, SetsOutcome::overlap_limit);
    if (job.cancelled())
        return;
    std::vector<qint64> a_numbers;
    std::vector<qint64> b_numbers;
    for (const sets::Overlap& pair : outcome.overlaps.pairs) {
        a_numbers.push_back(pair.a_line);
        b_numbers.push_back(pair.b_line);
    }
    outcome.a_lines = lines_numbered(inputs.first, sorted_unique(std::move(a_numbers)));
    outcome.b_lines = lines_numbered(inputs.second, sorted_unique(std::move(b_numbers)));
}

void compute_route_diff(const SetsInputs& inputs, SetsOutcome& outcome, const JobContext& job)
{
    const qint64 total = inputs.first.size() + inputs.second.size();
    route_table::TableReader before_reader;
    route_table::TableReader after_reader;
    if (!read_lines(inputs.first, 0, total, job, [&](QStringView line) { before_reader.add_line(line); })
        || !read_lines(inputs.second, inputs.first.size(), total, job,
            [&](QStringView line) { after_reader.add_line(line); }))
        return;
    const route_table::Table before = before_reader.finish();
    const route_table::Table after = after_reader.finish();
    if (job.cancelled())
        return;
    add_bad_lines(outcome, first_input_name(SetsJob::route_diff), before.bad_lines, before.bad_line_count);
    add_bad_lines(outcome, second_input_name(SetsJob::route_diff), after.bad_lines, after.bad_line_count);
    outcome.diff = route_table::diff_tables(before, after);
    outcome.totals = route_table::diff_totals_lines(outcome.diff);
    outcome.report = route_table::diff_report_lines(outcome.diff).join(u"\r\n"_s);
}

} // namespace

QString first_input_name(SetsJob job) { return job == SetsJob::sets ? u"A"_s : u"变化前的表"_s; }

QString second_input_name(SetsJob job) { return job == SetsJob::sets ? u"B"_s : u"变化后的表"_s; }

SetsOutcome compute_sets_outcome(const SetsInputs& inputs, const JobContext& job)
{
    SetsOutcome outcome;
    outcome.job = inputs.job;
    outcome.operation = inputs.operation;
    if (inputs.job == SetsJob::sets)
        compute_sets(inputs, outcome, job);
    else
        compute_route_diff(inputs, outcome, job);
    return outcome;
}

} // namespace netcalc
