#pragma once

#include "calculators/acl/acl_job.h"
#include "calculators/acl/acl_lines_model.h"
#include "calculators/acl/acl_names.h"
#include "forms/job_runner.h"
#include "forms/window.h"

#include <array>
#include <cstdint>
#include <QStringList>
#include <optional>

namespace netcalc {

class CommandButton;
class ComboBox;
class Label;
class MultiLineTextBox;
class OptionButton;
class Table;
class TextBox;

// The ACL generator: addresses or access-list lines in, the fewest
// address/wildcard lines that match exactly those addresses out, in the
// chosen mode, as a table and as device commands; IPv6 lines are a set of
// their own, answered with prefix lines after the IPv4 one. It recomputes as the
// user types, off the GUI thread.
class AclWindow : public Window
{
    Q_OBJECT

public:
    explicit AclWindow(WindowManager& manager);

signals:
    // "在检测器中查看": the pair of the selected line (the first when none is).
    void pairChosen(std::uint32_t address, std::uint32_t wildcard);
    // What the inputs last asked for is on show: their lines, or a message
    // in place of them (cancelled, failed).
    void resultShown();

private:
    void recompute();
    void show_outcome(const AclOutcome& outcome);
    void show_none(const QString& message);
    void show_commands();
    void send_report_to_editor();
    void choose_pair();

    MultiLineTextBox* m_input = nullptr;
    std::array<OptionButton*, acl_names::mode_count> m_modes{};
    Label* m_status = nullptr;
    Label* m_bad_lines = nullptr;
    Table* m_table = nullptr;
    ComboBox* m_syntax = nullptr;
    ComboBox* m_placement = nullptr;
    TextBox* m_label = nullptr;
    MultiLineTextBox* m_commands = nullptr;
    // What acts on the result shown, and is disabled while there is none.
    std::array<CommandButton*, 3> m_result_commands{};
    AclLinesModel m_model;
    // The device commands shown, each family's.
    QStringList m_commands4;
    QStringList m_commands6;
    std::optional<AclOutcome> m_shown;
    JobRunner m_jobs; // last: it stops its job before the rest goes
};

} // namespace netcalc
