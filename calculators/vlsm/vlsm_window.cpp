#include "calculators/vlsm/vlsm_window.h"

#include "calculators/address_input.h"
#include "calculators/vlsm/pool_strip.h"
#include "calculators/vlsm/vlsm_design.h"
#include "calculators/vlsm/vlsm_names.h"
#include "core/vlsm/tree_csv.h"
#include "core/vlsm/tree_summary.h"
#include "forms/choice_controls.h"
#include "forms/file_commands.h"
#include "forms/message_boxes.h"
#include "forms/multi_line_text_box.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"

#include <QFileDialog>
#include <QItemSelectionModel>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

namespace {

namespace names = vlsm_names;

const QString report_file = u"子网规划.txt"_s;
const QString csv_file = u"子网规划.csv"_s;

// What follows the pool's family: the alignment box's caption and whether
// it is ticked (IPv6 blocks on nibbles by default, each one reverse zone;
// IPv4 on octets only when asked), what the requirements count, and
// whether point-to-point links (IPv4's /31) apply.
struct FamilyDesign {
    int width;
    QStringView align_caption;
    bool aligned;
    QStringView requirements_caption;
    bool point_to_point;
};
constexpr FamilyDesign family_designs[] = {
    {32, u"按字节对齐", false, u"需求（每行：名称 主机数或 /前缀，缩进为下级）", true},
    {128, u"按半字节对齐", true, u"需求（每行：名称 /64 数或 /前缀，缩进为下级）", false},
};

// How many bad lines and unplaced requirements the boxes list before they
// sum up: a million bad pasted lines must not make a million-line box.
constexpr qsizetype listed = 1000;

// Under `heading`, the first of `total` items, made by `texts(most)`.
template <typename Texts>
void append_listed(QStringList& lines, const QString& heading, std::size_t total, Texts&& texts)
{
    if (total == 0)
        return;
    lines.append(heading);
    lines.append(texts(std::size_t(listed)));
    if (total > std::size_t(listed))
        lines.append(u"……等，共 %1 条"_s.arg(total));
}

// The share of the table's width each column of the family takes: the
// counts short, the blocks with their prefixes and the zones the longest.
QList<int> column_weights(int width)
{
    if (width == 128)
        return {15, 7, 20, 10, 8, 6, 6, 28};
    return {20, 15, 15, 28, 24, 17, 24, 24, 24, 12};
}

} // namespace

VlsmWindow::VlsmWindow(WindowManager& manager) : Window(manager, vlsm_design())
{
    build(vlsm_controls());

    m_pool = require<TextBox>(names::pool);
    m_sparse = require<CheckBox>(names::sparse);
    m_align = require<CheckBox>(names::align);
    m_requirements_caption = require<Label>(names::requirements_caption);
    m_point_to_point = require<CheckBox>(names::point_to_point);
    m_growth = require<CheckBox>(names::growth);
    m_growth_percent = require<TextBox>(names::growth_percent);
    m_requirements = require<MultiLineTextBox>(names::requirements);
    m_problems = require<MultiLineTextBox>(names::problems);
    m_summary = require<MultiLineTextBox>(names::summary);
    m_table = require<Table>(names::subnets);
    take_address_characters(std::array{m_growth_percent});
    m_table->setModel(&m_model);

    // The strip fills its frame, which the layout places and scales.
    auto* frame = require<Frame>(names::strip_frame);
    m_strip = new PoolStrip(frame);
    m_strip->setObjectName(names::strip.toString());
    auto* strip_layout = new QVBoxLayout(frame);
    strip_layout->setContentsMargins(2, 2, 2, 2);
    strip_layout->addWidget(m_strip);
    connect(m_strip, &PoolStrip::segmentClicked, this, [this](int row) {
        m_table->selectRow(row);
        m_table->scrollTo(m_model.index(row, 0));
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { m_strip->set_selected_row(current.isValid() ? current.row() : -1); });

    m_jobs.set_progress_display(require<ProgressBar>(names::progress), require<CommandButton>(names::cancel));
    m_jobs.on_outcome<PlanOutcome>(
        this, [this](const PlanOutcome& outcome) { show_outcome(outcome); },
        [this](const QString& message) { show_none(message); });

    connect(m_pool, &QLineEdit::textChanged, this, [this] {
        follow_pool_family();
        plan_inputs();
    });
    connect(m_growth_percent, &QLineEdit::textChanged, this, [this] { plan_inputs(); });
    connect(m_requirements, &QPlainTextEdit::textChanged, this, [this] { plan_inputs(); });
    connect(m_point_to_point, &QAbstractButton::toggled, this, [this] { plan_inputs(); });
    connect(m_growth, &QAbstractButton::toggled, this, [this] { plan_inputs(); });
    connect(m_sparse, &QAbstractButton::toggled, this, [this] { plan_inputs(); });
    connect(m_align, &QAbstractButton::toggled, this, [this] { plan_inputs(); });

    m_result_commands = {require<CommandButton>(names::export_csv), require<CommandButton>(names::send_report)};
    connect(m_result_commands[0], &QPushButton::clicked, this, [this] { export_csv(); });
    connect(m_result_commands[1], &QPushButton::clicked, this, [this] { send_report_to_editor(); });
    connect(require<CommandButton>(names::import_csv), &QPushButton::clicked, this, [this] { import_csv(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);

    follow_pool_family();
    // The designed example is small: the window opens with its plan shown.
    show_outcome(compute_plan_outcome(inputs(), JobContext()));
}

PlanInputs VlsmWindow::inputs() const
{
    PlanInputs inputs{m_pool->text(), m_requirements->plain_text(), {}, {}};
    inputs.options.point_to_point = m_point_to_point->isEnabled() && m_point_to_point->isChecked();
    inputs.options.align = m_align->isChecked();
    inputs.options.placement = m_sparse->isChecked() ? vlsm::Placement::sparse : vlsm::Placement::packed;
    if (m_growth->isChecked())
        std::tie(inputs.options.growth_percent, inputs.growth_problem) = typed_growth(m_growth_percent->text());
    return inputs;
}

void VlsmWindow::plan_inputs()
{
    m_jobs.start([inputs = inputs()](const JobContext& job) { return compute_plan_outcome(inputs, job); });
}

void VlsmWindow::follow_pool_family()
{
    const int width = vlsm::pool_width(m_pool->text());
    const FamilyDesign& family = *std::find_if(std::begin(family_designs), std::end(family_designs),
        [width](const FamilyDesign& each) { return each.width == width; });
    m_align->setText(family.align_caption.toString());
    m_requirements_caption->setText(family.requirements_caption.toString());
    m_point_to_point->setEnabled(family.point_to_point);
    if (width == m_width)
        return;
    m_width = width;
    // The new family's default; the caller plans once for both changes.
    const QSignalBlocker quiet(m_align);
    m_align->setChecked(family.aligned);
}

void VlsmWindow::show_outcome(const PlanOutcome& outcome)
{
    if (!outcome.result && outcome.sheet.isEmpty())
        return; // stopped before it was planned: never delivered
    QStringList problems;
    if (!outcome.result) {
        // A sheet that is no plan: what is wrong with it, by its lines.
        clear_plan();
        m_summary->setText(outcome.sheet_problem.isEmpty()
                ? u"导入的 %1 有 %2 处问题，见“有误的行”"_s.arg(outcome.sheet).arg(outcome.sheet_faults.size())
                : outcome.sheet_problem);
        append_listed(problems, u"导入 %1："_s.arg(outcome.sheet), outcome.sheet_faults.size(),
            [&](std::size_t most) { return notation::line_note_texts(outcome.sheet_faults, most); });
        m_problems->setText(problems.join(u"\r\n"_s));
        emit resultShown();
        return;
    }
    m_result = outcome.result;
    for (CommandButton* command : m_result_commands)
        command->setEnabled(true);
    m_model.set_result(m_result);
    m_table->set_column_weights(column_weights(m_result->plan.width));
    m_strip->set_result(m_result);

    const vlsm::TreePlan& plan = m_result->plan;
    if (!outcome.growth_problem.isEmpty())
        problems.append(outcome.growth_problem);
    const QStringList pool_notes = notation::line_note_texts(m_result->pool_adjustments, std::size_t(listed));
    const auto& pool_problems = m_result->pool_problems;
    const auto& requirement_problems = m_result->requirement_problems;
    append_listed(problems, u"地址池："_s, pool_problems.size(),
        [&](std::size_t most) { return notation::line_note_texts(pool_problems, most); });
    append_listed(problems, u"需求："_s, requirement_problems.size(),
        [&](std::size_t most) { return notation::line_note_texts(requirement_problems, most); });
    if (problems.isEmpty())
        problems.append(u"无"_s);
    m_problems->setText(problems.join(u"\r\n"_s));

    QStringList summary;
    if (!outcome.sheet.isEmpty())
        summary.append(u"已导入 %1，检查无误"_s.arg(outcome.sheet));
    if (plan.pool.empty())
        summary.append(u"请在“地址池”中输入地址块，如 192.168.10.0/24 或 2001:db8::/32"_s);
    summary.append(pool_notes);
    summary.append(vlsm::tree_free_text(plan, 20));
    summary.append(vlsm::tree_allocation_text(plan));
    summary.append(vlsm::tree_utilisation_text(plan));
    if (const QString aligned = vlsm::tree_alignment_text(plan); !aligned.isEmpty())
        summary.append(aligned);
    append_listed(summary, u"未能分配："_s, plan.unplaced.size(),
        [&](std::size_t most) { return vlsm::tree_unplaced_texts(plan, most); });
    m_summary->setText(summary.join(u"\r\n"_s));
    emit resultShown();
}

void VlsmWindow::show_none(const QString& message)
{
    clear_plan();
    m_problems->setText(QString());
    m_summary->setText(message);
    emit resultShown();
}

void VlsmWindow::clear_plan()
{
    // A plan of earlier inputs must not pass for the plan of these.
    m_result.reset();
    for (CommandButton* command : m_result_commands)
        command->setEnabled(false);
    m_model.set_result(nullptr);
    m_strip->set_result(nullptr);
}

void VlsmWindow::export_csv()
{
    if (!m_result)
        return;
    QFileDialog dialog(this, u"导出 CSV"_s);
    dialog.setObjectName(u"csv_dialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(u"CSV 文件 (*.csv)"_s);
    dialog.setDefaultSuffix(u"csv"_s);
    dialog.selectFile(manager().file_folder().path_for(csv_file));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();

    // UTF-8 with a byte order mark, so spreadsheets on Chinese Windows do
    // not take it for the ANSI code page.
    QSaveFile file(path);
    const QByteArray bytes = vlsm::tree_plan_csv(m_result->plan).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        manager().messages().show(this, u"导出 CSV"_s, u"无法写入 %1：%2"_s.arg(path, file.errorString()));
}

void VlsmWindow::import_csv()
{
    QFileDialog dialog(this, u"导入 CSV"_s);
    dialog.setObjectName(u"csv_open_dialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({u"表格文件 (*.csv *.tsv *.txt)"_s, u"所有文件 (*)"_s});
    dialog.setDirectory(manager().file_folder().path_for(QString()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Read and checked off the GUI thread: a sheet may have 100,000 rows.
    m_jobs.start([path = dialog.selectedFiles().constFirst(), inputs = inputs()](const JobContext&) {
        return check_sheet_outcome(path, inputs);
    });
}

void VlsmWindow::send_report_to_editor()
{
    if (!m_result)
        return;
    // As the checker's report: a file that could not be written is never
    // opened, the editor would show an old one.
    QStringList lines = vlsm::tree_report_lines(*m_result);
    lines.prepend(u"VLSM 子网规划"_s);
    const auto report = write_command_file(*this, report_file, lines);
    if (!report)
        return;
    open_command_file(*this, {u"notepad "_s + report_file, *report, ShellWindow::MaximisedWithFocus});
}

} // namespace netcalc
