#pragma once

#include "calculators/sets/cell_table_model.h"
#include "calculators/sets/sets_job.h"
#include "calculators/sets/sets_names.h"
#include "forms/job_runner.h"
#include "forms/window.h"

#include <array>
#include <memory>

namespace netcalc {

class CommandButton;
class ComboBox;
class Label;
class MultiLineTextBox;
class OptionButton;
class Table;
class TextBox;

// Address set operations and route-table diffs, both families. Set
// operations: lists A and B in, the chosen operation's result as ranges
// with their counts and as the fewest blocks in the chosen format, and the
// lines of A and B that share addresses. Route-table diff: two pasted
// tables in, the routes added, removed and changed, and the blocks whose
// traffic moved or lost its route. Each job keeps its own two inputs;
// both recompute as the user types, off the GUI thread.
class SetsWindow : public Window
{
    Q_OBJECT

public:
    explicit SetsWindow(WindowManager& manager);

signals:
    // What the inputs last asked for is on show: its result, or a message
    // in place of one (cancelled, failed).
    void resultShown();

private:
    SetsJob job() const;
    void choose_job();
    void recompute();
    void show_outcome(const SetsOutcome& outcome);
    void show_sets(const std::shared_ptr<const SetsOutcome>& shown);
    void show_diff(const std::shared_ptr<const SetsOutcome>& shown);
    void show_none(const QString& message);
    void send_report_to_editor();

    std::array<OptionButton*, sets_names::job_count> m_jobs_chosen{};
    std::array<OptionButton*, sets_names::operation_count> m_operations{};
    Label* m_first_caption = nullptr;
    Label* m_second_caption = nullptr;
    Label* m_result_caption = nullptr;
    Label* m_detail_caption = nullptr;
    MultiLineTextBox* m_first = nullptr;
    MultiLineTextBox* m_second = nullptr;
    MultiLineTextBox* m_bad_lines = nullptr;
    Label* m_totals = nullptr;
    Table* m_result = nullptr;
    Table* m_detail = nullptr;
    ComboBox* m_format = nullptr;
    TextBox* m_name = nullptr;
    MultiLineTextBox* m_output = nullptr;
    // The other job's two inputs, kept while this job's are shown.
    std::array<QString, 2> m_other_inputs;
    SetsJob m_shown_job = SetsJob::sets;
    // What acts on the result shown, and is disabled while there is none.
    std::array<CommandButton*, 2> m_result_commands{};
    CellTableModel m_result_model;
    CellTableModel m_detail_model;
    std::shared_ptr<const SetsOutcome> m_shown;
    JobRunner m_jobs; // last: it stops its job before the rest goes
};

} // namespace netcalc
