/*
 * Runs the prefix-list window: it takes two text boxes and a chosen job, has the answer computed
 * in the background, and shows it as a table, a status text and device commands. Input changes go
 * through recompute, and the result comes back to show_outcome or show_none. Both set m_shown and
 * the table first, then call show_commands, which derives the commands and the button states from
 * m_shown. An empty m_shown means a message stands in place of an outcome; a problem text inside
 * it means an outcome without an answer.
 */
#include "calculators/prefix_list/prefix_list_window.h"

#include "calculators/address_input.h"
#include "calculators/prefix_list/prefix_list_design.h"
#include "core/prefix_list/list_report.h"
#include "core/prefix_list/list_text.h"
#include "forms/choice_controls.h"
#include "forms/file_commands.h"
#include "forms/multi_line_text_box.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

namespace names = prefix_list_names;

// Used both for the file that is written and for the notepad command that names it, so the two
// agree.
const QString report_file = u"前缀列表.txt"_s;

// A box's bad lines: the first `shown` of them, and how many there are
// when that is more.
void add_bad_lines(QStringList& lines, const BoxBadLines& bad, const QString& box, std::size_t shown)
{
    for (std::size_t i = 0; i < std::min(shown, bad.lines.size()); ++i)
        lines << u"%1第 %2 行：%3"_s.arg(box).arg(bad.lines[i].line).arg(bad.lines[i].reason);
    // Compares the total with the number listed, not with `shown`, because the vector may hold
    // fewer lines than were counted. With `shown` 2, five stored and a count of 40, two lines are
    // listed and then the total of 40.
    if (bad.count > qint64(std::min(shown, bad.lines.size())))
        lines << u"……%1共 %2 行有错，未使用"_s.arg(box).arg(bad.count);
}

// Both boxes' bad lines, the routes' first: a few under the boxes, every
// one listed in the report.
QStringList bad_lines_of(const PrefixListOutcome& outcome, std::size_t shown)
{
    QStringList lines;
    add_bad_lines(lines, outcome.route_bad_lines, u"路由"_s, shown);
    add_bad_lines(lines, outcome.list_bad_lines, u"列表"_s, shown);
    return lines;
}

// The list's lines as the chosen dialect's commands, IPv4's then IPv6's.
QStringList commands_of(const PrefixListOutcome& outcome, device::Dialect dialect, const QString& name)
{
    QStringList commands;
    // A family without an answer adds nothing; when both have one, their commands carry the same
    // list name.
    if (outcome.answer4)
        commands << prefix_list::list_commands<address::V4>(outcome.answer4->answer.lines, dialect, name);
    if (outcome.answer6)
        commands << prefix_list::list_commands<address::V6>(outcome.answer6->answer.lines, dialect, name);
    return commands;
}

} // namespace

PrefixListWindow::PrefixListWindow(WindowManager& manager) : Window(manager, prefix_list_design())
{
    // The controls have to be built before the lookups below can find them by name.
    build(prefix_list_controls());

    m_jobs_chosen = require_array<OptionButton, names::job_count>(names::jobs);
    m_routes = require<MultiLineTextBox>(names::routes);
    m_list = require<MultiLineTextBox>(names::list);
    m_status = require<Label>(names::status);
    m_bad_lines = require<Label>(names::bad_lines);
    m_status->setWordWrap(true);
    m_bad_lines->setWordWrap(true);
    m_table = require<Table>(names::result);
    m_table->setModel(&m_model);
    m_syntax = require<ComboBox>(names::syntax);
    m_name = require<TextBox>(names::name);
    take_command_characters(std::array{m_name});
    m_commands = require<MultiLineTextBox>(names::commands);
    m_copy = require<CommandButton>(names::copy);
    m_send = require<CommandButton>(names::send_report);

    m_jobs.set_progress_display(require<ProgressBar>(names::progress), require<CommandButton>(names::cancel));
    // The handlers are in place before the first recompute at the end of the constructor, so its
    // result has somewhere to go.
    m_jobs.on_outcome<PrefixListOutcome>(
        this, [this](const PrefixListOutcome& outcome) { show_outcome(outcome); },
        [this](const QString& message) { show_none(message); });

    // A box the chosen job does not read changes nothing shown.
    connect(m_routes, &QPlainTextEdit::textChanged, this, [this] {
        // Generate reads the routes, shorten reads the pasted list, and check reads both.
        if (job() != PrefixListJob::shorten)
            recompute();
    });
    connect(m_list, &QPlainTextEdit::textChanged, this, [this] {
        if (job() != PrefixListJob::generate)
            recompute();
    });
    // Switching jobs reads both boxes afresh, so text edited while its box was ignored is picked
    // up here.
    for (OptionButton* option : m_jobs_chosen)
        connect(option, &OptionButton::chosen, this, [this] { recompute(); });
    // Dialect and name affect how the lines are written, not which lines they are, so the outcome
    // in m_shown is reused without a new computation.
    connect(m_syntax, &QComboBox::currentIndexChanged, this, [this] { show_commands(); });
    connect(m_name, &QLineEdit::textChanged, this, [this] { show_commands(); });
    connect(m_copy, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(m_commands->plain_text()); });
    connect(m_send, &QPushButton::clicked, this, [this] { send_report_to_editor(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
    recompute();
}

// Pairs buttons and choices by position: button i stands for prefix_list_job_choices()[i], so the
// two must keep the same order. With no button checked, the first choice applies.
PrefixListJob PrefixListWindow::job() const
{
    for (std::size_t i = 0; i < m_jobs_chosen.size(); ++i)
        if (m_jobs_chosen[i]->isChecked())
            return prefix_list_job_choices()[i].value;
    return prefix_list_job_choices().front().value;
}

void PrefixListWindow::recompute()
{
    // The job and both texts are read now and captured by value, because the function runs off the
    // GUI thread and must not touch the widgets.
    m_jobs.start([job = job(), routes = m_routes->plain_text(), list = m_list->plain_text()](const JobContext& context) {
        return compute_prefix_list_outcome(job, routes, list, context);
    });
}

void PrefixListWindow::show_outcome(const PrefixListOutcome& outcome)
{
    // Stored before show_commands is called, since that method and status_text read m_shown and
    // not this parameter.
    m_shown = outcome;
    if (outcome.job == PrefixListJob::check) {
        m_model.set_matches(outcome.matches);
        // The route is the widest, up to a whole IPv6 address and length.
        m_table->set_column_weights({9, 2, 2});
    } else {
        // A missing family becomes an empty vector. When both are missing, the table has no rows
        // but keeps the five list columns.
        m_model.set_lines(outcome.answer4 ? outcome.answer4->answer.lines : std::vector<prefix_list::PrefixListLine<address::V4>>{},
            outcome.answer6 ? outcome.answer6->answer.lines : std::vector<prefix_list::PrefixListLine<address::V6>>{});
        // The prefix is the widest, an IPv6 one most of all.
        m_table->set_column_weights({2, 3, 12, 2, 2});
    }
    // At most two lines and a total for each box, so no more than six entries appear here; the
    // report asks for the rest.
    m_bad_lines->setText(bad_lines_of(outcome, 2).join(u'\n'));
    show_commands();
    emit resultShown();
}

void PrefixListWindow::show_none(const QString& message)
{
    // What earlier inputs gave must not pass for the answer to these.
    m_shown.reset();
    m_model.clear();
    // Written directly, because show_commands returns early without an outcome and leaves the
    // status label as it is.
    m_status->setText(message);
    m_bad_lines->setText(QString());
    show_commands();
    emit resultShown();
}

// Requires m_shown to hold an outcome, as it is dereferenced without a test; the callers check
// that first.
QString PrefixListWindow::status_text() const
{
    const PrefixListOutcome& outcome = *m_shown;
    if (!outcome.problem.isEmpty())
        return outcome.problem;
    QStringList lines;
    if (outcome.job == PrefixListJob::check) {
        // Denied routes are the remainder: of 10 routes with 7 permitted, 3 are denied, including
        // those that no list line matches.
        const auto permitted = std::ranges::count_if(
            outcome.matches, [](const RouteMatch& match) { return match.action == prefix_list::Action::permit; });
        lines << u"%1 条路由：允许 %2 条，拒绝 %3 条（行号 0 表示隐含的 deny）"_s.arg(outcome.matches.size())
                     .arg(permitted)
                     .arg(qsizetype(outcome.matches.size()) - permitted);
        return lines.join(u'\n');
    }
    if (outcome.answer4)
        lines << prefix_list::answer_heading(outcome.answer4->answer, outcome.answer4->routes);
    if (outcome.answer6)
        lines << prefix_list::answer_heading(outcome.answer6->answer, outcome.answer6->routes);
    if (outcome.job == PrefixListJob::shorten)
        lines << u"原列表 %1 行"_s.arg(outcome.list_lines);
    return lines.join(u'\n');
}

void PrefixListWindow::show_commands()
{
    // Three states follow: no outcome, an outcome without list lines (a problem or a check), and
    // list lines to write as commands. A check can be reported, but it has no commands to copy.
    const bool answered = m_shown && m_shown->problem.isEmpty();
    const bool lines_shown = answered && m_shown->job != PrefixListJob::check;
    m_send->setEnabled(answered);
    // Copying starts disabled on each call, and only the last path, with an accepted name, turns
    // it on again.
    m_copy->setEnabled(false);
    if (!m_shown) {
        m_commands->setText(QString());
        return;
    }
    if (!lines_shown) {
        m_status->setText(status_text());
        m_commands->setText(QString());
        return;
    }
    const device::Dialect dialect = chosen_value(prefix_list_syntax_choices(), m_syntax->currentIndex());
    // Shortened, the list keeps its own name unless another is typed.
    const QString typed = m_name->text();
    // A name of spaces alone counts as untyped here. For the generate job there is no list name to
    // fall back on, so whatever was typed goes to the name check as it is.
    const QString wanted = typed.trimmed().isEmpty() && m_shown->job == PrefixListJob::shorten ? m_shown->list_name : typed;
    // A name the vendor would refuse writes no command and leaves nothing
    // to copy; the status line says why, with the valid length.
    const auto name = prefix_list::checked_list_name(dialect, wanted);
    // The status is rebuilt from the outcome each time, so the reason for an earlier refused name
    // disappears once the name is accepted.
    m_status->setText(name ? status_text() : status_text() + u"\n设备命令："_s + name.reason());
    m_copy->setEnabled(name.ok());
    m_commands->setText(name ? commands_of(*m_shown, dialect, *name).join(u"\r\n"_s) : QString());
}

void PrefixListWindow::send_report_to_editor()
{
    // The button is disabled in this same state, but the test also protects the dereference of
    // m_shown below.
    if (!m_shown || !m_shown->problem.isEmpty())
        return;
    const PrefixListOutcome& outcome = *m_shown;
    QStringList lines = {u"ipv4-toolkit 前缀列表"_s, QString()};
    if (outcome.job == PrefixListJob::check) {
        lines << status_text();
        for (const RouteMatch& match : outcome.matches)
            lines << prefix_list::match_text(match.route, match.action, match.line);
    } else {
        // Takes the commands as they stand in the box. The empty case is handled apart because
        // splitting an empty string gives one empty entry, which would add blank lines to the
        // report. After a refused name the answer is still reported, without commands.
        const QStringList commands = m_commands->plain_text().isEmpty() ? QStringList() : m_commands->plain_text().split(u'\n');
        if (outcome.answer4)
            lines << prefix_list::answer_report_lines(outcome.answer4->answer, outcome.answer4->routes, {});
        if (outcome.answer6)
            lines << prefix_list::answer_report_lines(outcome.answer6->answer, outcome.answer6->routes, {});
        if (!commands.isEmpty())
            lines << QString() << commands;
    }
    // Converted to an unsigned size, -1 is the largest value, so the limit becomes the number of
    // stored lines. The total is then added only if more were counted than stored.
    if (const QStringList bad = bad_lines_of(outcome, std::size_t(-1)); !bad.isEmpty())
        lines << QString() << u"有错的行（未使用）："_s << bad;
    const auto report = write_command_file(*this, report_file, lines);
    if (!report)
        return;
    open_command_file(*this, {u"notepad "_s + report_file, *report, ShellWindow::MaximisedWithFocus});
}

} // namespace netcalc
