#pragma once

#include "calculators/vlsm/plan_job.h"
#include "calculators/vlsm/subnet_table_model.h"
#include "core/vlsm/tree_planner.h"
#include "forms/job_runner.h"
#include "forms/window.h"

#include <array>
#include <memory>

namespace netcalc {

class CheckBox;
class CommandButton;
class Label;
class MultiLineTextBox;
class PoolStrip;
class Table;
class TextBox;

// The VLSM planner: a pool of either family and a tree of what each
// network needs in (hosts or /64s, or a prefix length; a line indented
// under another, or a path "北京/销售部", is planned inside it), the plan out
// as a table, a strip picture of the pool a band a level and a summary in
// words, recomputed off the GUI thread as the user types; the plan
// exported as a spreadsheet, and a spreadsheet read back and checked
// against the pool.
class VlsmWindow : public Window
{
    Q_OBJECT

public:
    explicit VlsmWindow(WindowManager& manager);

    // The plan shown now; null before the first one arrives.
    std::shared_ptr<const vlsm::TreePlannerResult> shown_result() const { return m_result; }
    PoolStrip* strip() const { return m_strip; }

signals:
    // What the boxes last asked for is on show: its plan, or a message in
    // place of one (cancelled, failed).
    void resultShown();

private:
    PlanInputs inputs() const;
    void plan_inputs();
    void show_outcome(const PlanOutcome& outcome);
    void show_none(const QString& message);
    // Takes the plan shown away (table, strip, the commands acting on it).
    void clear_plan();
    // Gives the alignment box the caption of the pool's family, and that
    // family's default when the family has changed; the /31 box is IPv4's.
    void follow_pool_family();
    void export_csv();
    // Asks for a sheet and checks it against the pool in the background.
    void import_csv();
    void send_report_to_editor();

    TextBox* m_pool = nullptr;
    CheckBox* m_sparse = nullptr;
    CheckBox* m_align = nullptr;
    Label* m_requirements_caption = nullptr;
    int m_width = 32; // the family of the pool typed, which the alignment box's caption and default follow
    CheckBox* m_point_to_point = nullptr;
    CheckBox* m_growth = nullptr;
    TextBox* m_growth_percent = nullptr;
    MultiLineTextBox* m_requirements = nullptr;
    MultiLineTextBox* m_problems = nullptr;
    MultiLineTextBox* m_summary = nullptr;
    Table* m_table = nullptr;
    PoolStrip* m_strip = nullptr;
    // What acts on the plan shown, and is disabled while there is none.
    std::array<CommandButton*, 2> m_result_commands{};
    SubnetTableModel m_model;
    std::shared_ptr<const vlsm::TreePlannerResult> m_result;
    JobRunner m_jobs; // last: it stops its job before the rest goes
};

} // namespace netcalc
