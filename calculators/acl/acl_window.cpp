#include "calculators/acl/acl_window.h"

#include "calculators/acl/acl_design.h"
#include "calculators/job_stop_token.h"
#include "calculators/acl/acl_lines_model.h"
#include "core/acl/acl_reader.h"
#include "core/acl/acl_report.h"
#include "core/acl/device_commands.h"
#include "forms/choice_controls.h"
#include "forms/file_commands.h"
#include "forms/job_runner.h"
#include "forms/multi_line_text_box.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"

#include <QApplication>
#include <QClipboard>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

// What one computation gives the window.
struct AclOutcome {
    acl::Mode mode = acl::Mode::fewest;
    acl::AclAnswer answer;
    std::uint64_t addresses = 0;
    std::vector<address::BadLine> bad_lines;
    qint64 bad_line_count = 0;
    QString problem; // the set could not be held
};

} // namespace netcalc

Q_DECLARE_METATYPE(netcalc::AclOutcome)

namespace netcalc {
namespace {

namespace names = acl_names;

const QString report_file = u"acl.txt"_s;

// The bad lines listed under the input: the first few, and how many more.
QString bad_lines_text(const AclOutcome& outcome)
{
    constexpr std::size_t shown = 3;
    QStringList lines;
    for (std::size_t i = 0; i < std::min(shown, outcome.bad_lines.size()); ++i) {
        const address::BadLine& bad = outcome.bad_lines[i];
        lines << u"第 %1 行：%2"_s.arg(bad.line).arg(bad.reason);
    }
    if (outcome.bad_line_count > qint64(lines.size()))
        lines << u"……共 %1 行有错，未使用"_s.arg(outcome.bad_line_count);
    return lines.join(u'\n');
}

QString status_text(const AclOutcome& outcome)
{
    if (!outcome.problem.isEmpty())
        return outcome.problem;
    const acl::AclAnswer& answer = outcome.answer;
    QString text = u"%1：%2 条\n%3\n共 %4 个地址"_s.arg(acl::mode_caption(outcome.mode))
                       .arg(answer.lines.size())
                       .arg(acl::proof_status(answer))
                       .arg(outcome.addresses);
    if (outcome.mode == acl::Mode::single && !answer.lines.empty())
        text += u"\n多匹配 %1 个地址"_s.arg(answer.extra_count);
    return text;
}

// The placement choices in the order of the design's items (the syntax
// choices are acl::syntax_keywords' order).
constexpr acl::Placement placements[]
    = {acl::Placement::standard, acl::Placement::extended_source, acl::Placement::extended_destination};
constexpr acl::Mode modes[] = {acl::Mode::contiguous, acl::Mode::fewest, acl::Mode::deny_first, acl::Mode::single};

} // namespace

AclWindow::AclWindow(WindowManager& manager) : Window(manager, acl_design())
{
    build(acl_controls());

    m_input = require<MultiLineTextBox>(names::input);
    m_modes = require_array<OptionButton, names::mode_count>(names::modes);
    m_status = require<Label>(names::status);
    m_bad_lines = require<Label>(names::bad_lines);
    m_status->setWordWrap(true);
    m_bad_lines->setWordWrap(true);
    m_table = require<Table>(names::lines);
    m_model = new AclLinesModel(this);
    m_table->setModel(m_model);
    m_syntax = require<ComboBox>(names::syntax);
    m_placement = require<ComboBox>(names::placement);
    m_label = require<TextBox>(names::label);
    m_commands = require<MultiLineTextBox>(names::commands);
    m_commands->setReadOnly(true);
    // Pasted lists and device commands run longer than their boxes.
    for (MultiLineTextBox* box : {m_input, m_commands})
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_runner = new JobRunner(this);
    m_runner->set_progress_display(require<ProgressBar>(names::progress), require<CommandButton>(names::cancel));
    connect(m_runner, &JobRunner::finished, this, [this](const QVariant& result) { show_result(result); });
    connect(m_runner, &JobRunner::cancelled, this, [this] { m_status->setText(u"已取消"_s); });

    connect(m_input, &QPlainTextEdit::textChanged, this, [this] { recompute(); });
    for (OptionButton* mode : m_modes)
        connect(mode, &OptionButton::chosen, this, [this] { recompute(); });
    connect(m_syntax, &QComboBox::currentIndexChanged, this, [this] { show_commands(); });
    connect(m_placement, &QComboBox::currentIndexChanged, this, [this] { show_commands(); });
    connect(m_label, &QLineEdit::textChanged, this, [this] { show_commands(); });
    connect(require<CommandButton>(names::copy), &QPushButton::clicked, this,
        [this] { QApplication::clipboard()->setText(m_commands->text()); });
    connect(require<CommandButton>(names::send_report), &QPushButton::clicked, this,
        [this] { send_report_to_editor(); });
    connect(require<CommandButton>(names::open_in_checker), &QPushButton::clicked, this,
        [this] { choose_pair(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
    recompute();
}

void AclWindow::recompute()
{
    acl::Mode mode = acl::Mode::fewest;
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        if (m_modes[i]->isChecked())
            mode = modes[i];
    m_runner->start([text = m_input->plain_text(), mode](const JobContext& job) {
        AclOutcome outcome;
        outcome.mode = mode;
        acl::AclReader reader;
        // A long paste is read in pieces, so that a newer request stops it early.
        constexpr qsizetype piece = 1 << 16;
        for (qsizetype at = 0; at < text.size() && !job.cancelled(); at += piece) {
            reader.feed(QStringView(text).sliced(at, std::min(piece, text.size() - at)));
            job.progress(at, text.size() * 2);
        }
        reader.finish();
        outcome.bad_lines = reader.bad_lines();
        outcome.bad_line_count = reader.bad_line_count();
        if (job.cancelled())
            return outcome;
        const auto set = reader.permitted();
        if (!set) {
            outcome.problem = set.reason();
            return outcome;
        }
        job.progress(1, 2);
        outcome.addresses = set->address_count();
        outcome.answer = acl::minimise(set->ranges(), mode, {}, stop_token_of(job));
        return outcome;
    });
}

void AclWindow::show_result(const QVariant& result)
{
    const AclOutcome* outcome = JobRunner::result_of<AclOutcome>(result);
    if (!outcome)
        return;
    m_model->set_lines(outcome->answer.lines);
    m_status->setText(status_text(*outcome));
    m_bad_lines->setText(bad_lines_text(*outcome));
    show_commands();
}

void AclWindow::show_commands()
{
    const int syntax = std::max(0, m_syntax->currentIndex());
    const int placement = std::max(0, m_placement->currentIndex());
    const QStringList commands = acl::device_commands(
        m_model->lines(), {acl::syntax_keywords[syntax].syntax, placements[placement], m_label->text().simplified().remove(u' ')});
    m_commands->setText(commands.join(u"\r\n"_s));
}

void AclWindow::send_report_to_editor()
{
    QStringList lines = {u"ipv4-toolkit ACL 生成器"_s, QString(), m_status->text().replace(u'\n', u' ')};
    lines << QString();
    lines << m_commands->plain_text().split(u'\n');
    const auto report = write_command_file(*this, report_file, lines);
    if (!report)
        return;
    open_command_file(*this, {u"notepad acl.txt"_s, *report, ShellWindow::MaximisedWithFocus});
}

void AclWindow::choose_pair()
{
    if (m_model->lines().empty())
        return;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? 0 : selected.first().row();
    const acl::Cube cube = m_model->lines()[std::size_t(row)].cube;
    emit pairChosen(cube.address, cube.wildcard);
}

} // namespace netcalc

