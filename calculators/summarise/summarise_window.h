#pragma once

#include "calculators/summarise/summary_job.h"
#include "calculators/summarise/summary_model.h"
#include "core/summarise/device_commands.h"
#include "forms/job_runner.h"
#include "forms/window.h"

#include <array>
#include <optional>

namespace netcalc {

class CommandButton;
class ComboBox;
class MultiLineTextBox;
class Label;
class OptionButton;
class TextBox;

// The route summarisation window: addresses in, the summary of the chosen
// mode as a table with its totals, the lines not used, and the device
// commands for the blocks. Recomputed off the GUI thread as the user types.
class SummariseWindow : public Window
{
    Q_OBJECT

public:
    explicit SummariseWindow(WindowManager& manager);

signals:
    // What the inputs last asked for is on show: its summary, or a message
    // in place of one (a budget out of range, cancelled, failed).
    void resultShown();

private:
    void recompute();
    void show_outcome(const SummaryOutcome& result);
    void show_none(const QString& message);
    void update_families();
    void update_commands();
    void send_report_to_editor();

    summarise::SummaryMode mode() const;
    // N of "最多 N 条", or no value when the box holds no whole number in range.
    std::optional<int> budget() const;
    device::Vendor vendor() const;
    summarise::CommandFamily family() const;
    summarise::DeviceFields fields() const;

    SummaryModel m_model;
    std::optional<SummaryOutcome> m_result;

    MultiLineTextBox* m_input = nullptr;
    MultiLineTextBox* m_bad_lines = nullptr;
    MultiLineTextBox* m_commands = nullptr;
    std::array<OptionButton*, 3> m_modes{};
    TextBox* m_budget = nullptr;
    Label* m_totals = nullptr;
    ComboBox* m_vendor = nullptr;
    ComboBox* m_family = nullptr;
    std::array<TextBox*, 4> m_fields{};
    // What acts on the result shown, and is disabled while there is none.
    std::array<CommandButton*, 2> m_result_commands{};
    JobRunner m_jobs; // last: it stops its job before the rest goes
};

} // namespace netcalc
