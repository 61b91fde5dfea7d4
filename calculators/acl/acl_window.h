#pragma once

#include "calculators/acl/acl_names.h"
#include "forms/window.h"

#include <array>
#include <cstdint>

namespace netcalc {

class AclLinesModel;
class ComboBox;
class JobRunner;
class Label;
class MultiLineTextBox;
class OptionButton;
class Table;
class TextBox;

// The ACL generator: addresses or access-list lines in, the fewest
// address/wildcard lines that match exactly those addresses out, in the
// chosen mode, as a table and as device commands. It recomputes as the
// user types, off the GUI thread.
class AclWindow : public Window
{
    Q_OBJECT

public:
    explicit AclWindow(WindowManager& manager);

signals:
    // "在检测器中查看": the pair of the selected line (the first when none is).
    void pairChosen(std::uint32_t address, std::uint32_t wildcard);

private:
    void recompute();
    void show_result(const QVariant& result);
    void show_commands();
    void send_report_to_editor();
    void choose_pair();

    MultiLineTextBox* m_input = nullptr;
    std::array<OptionButton*, acl_names::mode_count> m_modes{};
    Label* m_status = nullptr;
    Label* m_bad_lines = nullptr;
    Table* m_table = nullptr;
    AclLinesModel* m_model = nullptr;
    ComboBox* m_syntax = nullptr;
    ComboBox* m_placement = nullptr;
    TextBox* m_label = nullptr;
    MultiLineTextBox* m_commands = nullptr;
    JobRunner* m_runner = nullptr;
};

} // namespace netcalc
