#pragma once

#include "calculators/prefix_list/prefix_list_job.h"
#include "calculators/prefix_list/prefix_list_model.h"
#include "calculators/prefix_list/prefix_list_names.h"
#include "forms/job_runner.h"
#include "forms/window.h"

#include <array>
#include <optional>

namespace netcalc {

class CommandButton;
class ComboBox;
class Label;
class MultiLineTextBox;
class OptionButton;
class Table;
class TextBox;

// Prefix lists: routes in, the fewest first-match prefix-list lines that
// permit exactly them out (as a table and as device commands); or a pasted
// list and routes in, how the list decides each route; or a pasted list
// in, the fewest lines permitting the same routes. It recomputes as the
// user types, off the GUI thread.
class PrefixListWindow : public Window
{
    Q_OBJECT

public:
    explicit PrefixListWindow(WindowManager& manager);

signals:
    // What the inputs last asked for is on show: its answer, or a message
    // in place of one (cancelled, failed, nothing to answer).
    void resultShown();

private:
    PrefixListJob job() const;
    void recompute();
    void show_outcome(const PrefixListOutcome& outcome);
    void show_none(const QString& message);
    void show_commands();
    QString status_text() const;
    void send_report_to_editor();

    std::array<OptionButton*, prefix_list_names::job_count> m_jobs_chosen{};
    MultiLineTextBox* m_routes = nullptr;
    MultiLineTextBox* m_list = nullptr;
    Label* m_status = nullptr;
    Label* m_bad_lines = nullptr;
    Table* m_table = nullptr;
    ComboBox* m_syntax = nullptr;
    TextBox* m_name = nullptr;
    MultiLineTextBox* m_commands = nullptr;
    CommandButton* m_copy = nullptr;
    CommandButton* m_send = nullptr;
    PrefixListModel m_model;
    std::optional<PrefixListOutcome> m_shown;
    JobRunner m_jobs; // last: it stops its job before the rest goes
};

} // namespace netcalc
