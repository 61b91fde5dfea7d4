#include "calculators/acl/acl_window.h"

#include "calculators/acl/acl_design.h"
#include "calculators/address_input.h"
#include "core/acl/acl_report.h"
#include "core/acl/acl_report6.h"
#include "core/acl/device_commands.h"
#include "core/acl/device_commands6.h"
#include "forms/choice_controls.h"
#include "forms/file_commands.h"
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

// What the IPv6 answer adds to the status, `mixed` when an IPv4 answer is
// shown above it.
QString status_text6(const AclOutcome& outcome, bool mixed)
{
    const acl::AclAnswer6& answer = *outcome.answer6;
    const QString proof = acl::proof_status(answer.proven_minimal, answer.lines.size(), answer.lower_bound);
    QString text = mixed ? u"IPv6：%1 条，%2\n共 %3 个地址"_s.arg(answer.lines.size()).arg(proof, outcome.addresses6)
                         : u"%1：%2 条\n%3\n共 %4 个 IPv6 地址"_s.arg(acl::mode_caption(outcome.mode))
                               .arg(answer.lines.size())
                               .arg(proof, outcome.addresses6);
    if (outcome.mode == acl::Mode::single && !answer.lines.empty())
        text += u"\n多匹配 %1 个地址"_s.arg(answer.extra_count);
    // The wildcard modes have no wildcard lines in IPv6.
    if (answer.prefix_answer_for_wildcards)
        text += u"\nIPv6 只写前缀行（见报告）"_s;
    return text;
}

// Whether the IPv4 answer is shown: always but where only IPv6 lines came.
bool shows_ipv4(const AclOutcome& outcome) { return !outcome.answer6 || outcome.addresses > 0; }

QString status_text(const AclOutcome& outcome)
{
    if (!outcome.problem.isEmpty())
        return outcome.problem;
    if (!shows_ipv4(outcome))
        return status_text6(outcome, false);
    const acl::AclAnswer& answer = outcome.answer;
    const bool mixed = outcome.answer6.has_value();
    QString text = mixed ? u"%1\nIPv4：%2 条，%3\n共 %4 个地址"_s.arg(acl::mode_caption(outcome.mode))
                               .arg(answer.lines.size())
                               .arg(acl::proof_status(answer))
                               .arg(outcome.addresses)
                         : u"%1：%2 条\n%3\n共 %4 个地址"_s.arg(acl::mode_caption(outcome.mode))
                               .arg(answer.lines.size())
                               .arg(acl::proof_status(answer))
                               .arg(outcome.addresses);
    if (outcome.mode == acl::Mode::single && !answer.lines.empty())
        text += u"\n多匹配 %1 个地址"_s.arg(answer.extra_count);
    if (mixed)
        text += u'\n' + status_text6(outcome, true);
    return text;
}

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
    m_table->setModel(&m_model);
    // The address and the wildcard are the longest, the action the shortest.
    m_table->set_column_weights({8, 15, 15, 11});
    m_syntax = require<ComboBox>(names::syntax);
    m_placement = require<ComboBox>(names::placement);
    m_label = require<TextBox>(names::label);
    take_command_characters(std::array{m_label});
    m_commands = require<MultiLineTextBox>(names::commands);
    m_result_commands = {require<CommandButton>(names::copy), require<CommandButton>(names::send_report),
        require<CommandButton>(names::open_in_checker)};

    m_jobs.set_progress_display(require<ProgressBar>(names::progress), require<CommandButton>(names::cancel));
    m_jobs.on_outcome<AclOutcome>(
        this, [this](const AclOutcome& outcome) { show_outcome(outcome); },
        [this](const QString& message) { show_none(message); });

    connect(m_input, &QPlainTextEdit::textChanged, this, [this] { recompute(); });
    for (OptionButton* mode : m_modes)
        connect(mode, &OptionButton::chosen, this, [this] { recompute(); });
    connect(m_syntax, &QComboBox::currentIndexChanged, this, [this] { show_commands(); });
    connect(m_placement, &QComboBox::currentIndexChanged, this, [this] { show_commands(); });
    connect(m_label, &QLineEdit::textChanged, this, [this] { show_commands(); });
    connect(m_result_commands[0], &QPushButton::clicked, this,
        [this] { QApplication::clipboard()->setText(m_commands->text()); });
    connect(m_result_commands[1], &QPushButton::clicked, this, [this] { send_report_to_editor(); });
    connect(m_result_commands[2], &QPushButton::clicked, this, [this] { choose_pair(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
    recompute();
}

void AclWindow::recompute()
{
    acl::Mode mode = acl::Mode::fewest;
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        if (m_modes[i]->isChecked())
            mode = acl_modes()[i];
    m_jobs.start([text = m_input->plain_text(), mode](const JobContext& job) {
        return compute_acl_outcome(text, mode, job);
    });
}

void AclWindow::show_outcome(const AclOutcome& outcome)
{
    m_shown = outcome;
    m_model.set_lines(outcome.answer.lines, outcome.answer6 ? outcome.answer6->lines : acl::PrefixLines6{});
    m_status->setText(status_text(outcome));
    m_status->setToolTip(outcome.answer6 && outcome.answer6->prefix_answer_for_wildcards ? acl::prefix_answer_note() : QString());
    m_bad_lines->setText(bad_lines_text(outcome));
    show_commands();
    emit resultShown();
}

void AclWindow::show_none(const QString& message)
{
    // The lines of an earlier request, perhaps of another mode, must not
    // pass for the answer to this one.
    m_shown.reset();
    m_model.set_lines({});
    m_status->setText(message);
    m_status->setToolTip(QString());
    m_bad_lines->setText(QString());
    show_commands();
    emit resultShown();
}

void AclWindow::show_commands()
{
    const bool shown = m_shown && (!m_model.lines().empty() || !m_model.lines6().empty());
    for (CommandButton* command : m_result_commands)
        command->setEnabled(shown);
    // The checker takes IPv4 pairs.
    m_result_commands[2]->setEnabled(shown && !m_model.lines().empty());
    m_commands4.clear();
    m_commands6.clear();
    if (!shown) {
        m_commands->setText(QString());
        return;
    }
    const acl::Syntax syntax = chosen_value(acl_syntax_choices(), m_syntax->currentIndex());
    const acl::Placement placement = chosen_value(acl_placement_choices(), m_placement->currentIndex());
    // A number or name the vendor would refuse writes no command and
    // leaves nothing to copy; the status line says why, with the valid range.
    const auto list = acl::checked_list({syntax, placement, m_label->text()});
    m_status->setText(list ? status_text(*m_shown) : status_text(*m_shown) + u"\n设备命令："_s + list.reason());
    m_result_commands[0]->setEnabled(list.ok());
    if (list && !m_model.lines().empty())
        m_commands4 = acl::device_commands(m_model.lines(), *list);
    if (list && !m_model.lines6().empty())
        m_commands6 = acl::device_commands(m_model.lines6(), *list);
    // Each family's list on its own, IPv4 first, an empty line between.
    QStringList commands = m_commands4;
    if (!m_commands4.isEmpty() && !m_commands6.isEmpty())
        commands << QString();
    commands << m_commands6;
    m_commands->setText(commands.join(u"\r\n"_s));
}

void AclWindow::send_report_to_editor()
{
    if (!m_shown)
        return;
    QStringList lines = {u"ipv4-toolkit ACL 生成器"_s, QString()};
    if (shows_ipv4(*m_shown))
        lines << acl::answer_report_lines(m_shown->mode, m_shown->answer, m_shown->addresses, m_commands4);
    if (m_shown->answer6) {
        if (shows_ipv4(*m_shown))
            lines << QString();
        lines << acl::answer_report_lines(m_shown->mode, *m_shown->answer6, m_shown->addresses6, m_commands6);
    }
    const auto report = write_command_file(*this, report_file, lines);
    if (!report)
        return;
    open_command_file(*this, {u"notepad acl.txt"_s, *report, ShellWindow::MaximisedWithFocus});
}

void AclWindow::choose_pair()
{
    if (m_model.lines().empty())
        return;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    // An IPv6 row (they come after the IPv4 ones) has no pair: the first line's is shown.
    const std::size_t row = selected.isEmpty() ? 0 : std::size_t(selected.first().row());
    const acl::Cube cube = m_model.lines()[row < m_model.lines().size() ? row : 0].cube;
    emit pairChosen(cube.address, cube.wildcard);
}

} // namespace netcalc
