#include "calculators/sets/sets_window.h"

#include "calculators/address_input.h"
#include "calculators/sets/sets_design.h"
#include "core/address/block_count.h"
#include "core/ipv6/address6.h"
#include "core/route_table/diff_report.h"
#include "core/sets/set_report.h"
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

namespace names = sets_names;
using route_table::FamilyDiff;

// Where each job's report goes.
QString report_file(SetsJob job) { return job == SetsJob::sets ? u"集合.txt"_s : u"路由对比.txt"_s; }

// What each job calls its inputs and its two tables, and the tables' columns.
struct JobTexts {
    QString first;
    QString second;
    QString result;
    QString detail;
    QStringList result_headers;
    QList<int> result_weights;
    QStringList detail_headers;
    QList<int> detail_weights;
};

const JobTexts& job_texts(SetsJob job)
{
    static const JobTexts sets_texts{u"列表 A（每行一项或多项，# 之后为注释）："_s, u"列表 B："_s,
        u"结果的地址范围："_s, u"A 与 B 有共同地址的行："_s, {u"首地址"_s, u"末地址"_s, u"地址数"_s, u"块数"_s},
        {12, 14, 21, 3}, {u"A 的行"_s, u"A 的内容"_s, u"B 的行"_s, u"B 的内容"_s}, {4, 10, 4, 10}};
    static const JobTexts diff_texts{u"变化前的路由表（display、show 的输出或前缀列表）："_s, u"变化后的路由表："_s,
        u"变化的路由："_s, u"流量的变化（按最长匹配）："_s, {u"变化"_s, u"前缀"_s, u"变化前"_s, u"变化后"_s},
        {3, 8, 15, 15}, {u"流量"_s, u"地址块"_s, u"地址数"_s, u"变化前的下一跳"_s, u"变化后的下一跳"_s},
        {5, 8, 6, 11, 11}};
    return job == SetsJob::sets ? sets_texts : diff_texts;
}

QString address_text(std::uint32_t address) { return address::dotted(address); }
QString address_text(const address::Uint128& address) { return ipv6::canonical_text(address); }

// A range of the result as its row: first, last, addresses, CIDR blocks.
template <class F>
QString range_cell(const address::Range<F>& range, int column)
{
    switch (column) {
    case 0:
        return address_text(range.first);
    case 1:
        return address_text(range.last);
    case 2:
        return sets::range_count_text(range);
    default: {
        std::vector<address::Block<F>> blocks;
        address::append_blocks(range, blocks);
        return QString::number(blocks.size());
    }
    }
}

template <class F>
std::size_t range_count(const std::optional<address::Set<F>>& set)
{
    return set ? set->ranges().size() : 0;
}

// The text of line `number` among `lines` (sorted by number).
QString line_text(const std::vector<NumberedLine>& lines, qint64 number)
{
    const auto found = std::lower_bound(
        lines.begin(), lines.end(), number, [](const NumberedLine& l, qint64 n) { return l.line < n; });
    return found != lines.end() && found->line == number ? found->text.trimmed() : QString();
}

// What a route says beside its prefix, "无下一跳" when the table says nothing.
template <class F>
QString facts_cell(const route_table::Route<F>& route)
{
    const QString facts = route_table::route_facts_text(route);
    return facts.isEmpty() ? route_table::next_hops_text({}) : facts;
}

// One family's route changes as rows: the added, the removed, the changed.
template <class F>
std::size_t change_rows(const std::optional<FamilyDiff<F>>& diff)
{
    return diff ? diff->added.size() + diff->removed.size() + diff->changed.size() : 0;
}

template <class F>
QString change_cell(const FamilyDiff<F>& diff, std::size_t row, int column)
{
    const QString none = u"无"_s;
    if (row < diff.added.size()) {
        const route_table::Route<F>& route = diff.added[row];
        const QString cells[] = {u"新增"_s, route_table::prefix_text(route.prefix), none, facts_cell(route)};
        return cells[column];
    }
    row -= diff.added.size();
    if (row < diff.removed.size()) {
        const route_table::Route<F>& route = diff.removed[row];
        const QString cells[] = {u"删除"_s, route_table::prefix_text(route.prefix), facts_cell(route), none};
        return cells[column];
    }
    const route_table::RouteChange<F>& change = diff.changed[row - diff.removed.size()];
    const QString cells[]
        = {u"变化"_s, route_table::prefix_text(change.after.prefix), facts_cell(change.before), facts_cell(change.after)};
    return cells[column];
}

// One family's traffic as rows: the blocks that moved, then those lost.
template <class F>
std::size_t traffic_rows(const std::optional<FamilyDiff<F>>& diff)
{
    return diff ? diff->moved.size() + diff->lost.size() : 0;
}

template <class F>
QString traffic_cell(const FamilyDiff<F>& diff, std::size_t row, int column)
{
    const bool moved = row < diff.moved.size();
    const route_table::TrafficBlock<F>& block = moved ? diff.moved[row] : diff.lost[row - diff.moved.size()];
    switch (column) {
    case 0:
        return moved ? u"改走别处"_s : u"失去路由"_s;
    case 1:
        return route_table::prefix_text(block.block);
    case 2:
        return address::block_count_text(block.block);
    case 3:
        return route_table::next_hops_text(block.before);
    default:
        return moved ? route_table::next_hops_text(block.after) : route_table::lost_to_text(block.after);
    }
}

// The bad lines listed under the inputs, each with its input and number.
QStringList bad_line_texts(const SetsOutcome& outcome)
{
    QStringList lines;
    for (const InputBadLine& bad : outcome.bad_lines)
        lines.append(u"%1 第 %2 行：%3"_s.arg(bad.input).arg(bad.line.line).arg(bad.line.reason));
    if (outcome.bad_line_count > qint64(outcome.bad_lines.size()))
        lines.append(u"……共 %1 行有错，未使用"_s.arg(outcome.bad_line_count));
    return lines;
}

} // namespace

SetsWindow::SetsWindow(WindowManager& manager) : Window(manager, sets_design())
{
    build(sets_controls());

    m_jobs_chosen = require_array<OptionButton, names::job_count>(names::jobs);
    m_operations = require_array<OptionButton, names::operation_count>(names::operations);
    m_first_caption = require<Label>(names::first_caption);
    m_second_caption = require<Label>(names::second_caption);
    m_result_caption = require<Label>(names::result_caption);
    m_detail_caption = require<Label>(names::detail_caption);
    m_first = require<MultiLineTextBox>(names::first);
    m_second = require<MultiLineTextBox>(names::second);
    m_bad_lines = require<MultiLineTextBox>(names::bad_lines);
    m_totals = require<Label>(names::totals);
    m_totals->setWordWrap(true);
    m_result = require<Table>(names::result);
    m_detail = require<Table>(names::detail);
    m_result->setModel(&m_result_model);
    m_detail->setModel(&m_detail_model);
    m_format = require<ComboBox>(names::format);
    m_name = require<TextBox>(names::name);
    take_command_characters(std::array{m_name});
    m_output = require<MultiLineTextBox>(names::output);
    m_result_commands = {require<CommandButton>(names::copy), require<CommandButton>(names::send_report)};

    m_jobs.set_progress_display(require<ProgressBar>(names::progress), require<CommandButton>(names::cancel));
    m_jobs.on_outcome<SetsOutcome>(
        this, [this](const SetsOutcome& outcome) { show_outcome(outcome); },
        [this](const QString& message) { show_none(message); });

    for (OptionButton* option : m_jobs_chosen)
        connect(option, &OptionButton::chosen, this, [this] { choose_job(); });
    for (OptionButton* option : m_operations)
        connect(option, &OptionButton::chosen, this, [this] { recompute(); });
    connect(m_first, &QPlainTextEdit::textChanged, this, [this] { recompute(); });
    connect(m_second, &QPlainTextEdit::textChanged, this, [this] { recompute(); });
    connect(m_format, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    connect(m_name, &QLineEdit::textChanged, this, [this] { recompute(); });
    connect(m_result_commands[0], &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(m_output->plain_text()); });
    connect(m_result_commands[1], &QPushButton::clicked, this, [this] { send_report_to_editor(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
    choose_job();
}

SetsJob SetsWindow::job() const
{
    for (std::size_t i = 0; i < m_jobs_chosen.size(); ++i)
        if (m_jobs_chosen[i]->isChecked())
            return sets_job_choices()[i].value;
    return SetsJob::sets;
}

void SetsWindow::choose_job()
{
    const SetsJob chosen = job();
    if (chosen != m_shown_job) {
        // Each job keeps its own inputs: the lists stay when the tables are
        // compared, and come back.
        std::array<QString, 2> shown{m_first->plain_text(), m_second->plain_text()};
        m_shown_job = chosen;
        const QSignalBlocker first_quiet(m_first);
        const QSignalBlocker second_quiet(m_second);
        m_first->setText(m_other_inputs[0]);
        m_second->setText(m_other_inputs[1]);
        m_other_inputs = std::move(shown);
    }
    const JobTexts& texts = job_texts(chosen);
    m_first_caption->setText(texts.first);
    m_second_caption->setText(texts.second);
    m_result_caption->setText(texts.result);
    m_detail_caption->setText(texts.detail);
    m_first->setAccessibleName(chosen == SetsJob::sets ? u"列表 A"_s : u"变化前的路由表"_s);
    m_second->setAccessibleName(chosen == SetsJob::sets ? u"列表 B"_s : u"变化后的路由表"_s);
    m_result->set_column_weights(texts.result_weights);
    m_detail->set_column_weights(texts.detail_weights);
    const bool sets_job = chosen == SetsJob::sets;
    for (OptionButton* option : m_operations)
        option->setEnabled(sets_job);
    m_format->setEnabled(sets_job);
    m_name->setEnabled(sets_job);
    recompute();
}

void SetsWindow::recompute()
{
    sets::Operation operation = sets::Operation::a_minus_b;
    for (std::size_t i = 0; i < m_operations.size(); ++i)
        if (m_operations[i]->isChecked())
            operation = sets_operation_choices()[i].value;
    SetsInputs inputs{.job = job(), .first = m_first->plain_text(), .second = m_second->plain_text(),
        .operation = operation, .format = chosen_value(sets_format_choices(), m_format->currentIndex()),
        .name = m_name->text()};
    m_second->setEnabled(inputs.job != SetsJob::sets || inputs.operation != sets::Operation::complement);
    m_jobs.start([inputs = std::move(inputs)](const JobContext& job) { return compute_sets_outcome(inputs, job); });
}

void SetsWindow::show_outcome(const SetsOutcome& outcome)
{
    auto shown = std::make_shared<const SetsOutcome>(outcome);
    m_shown = shown;
    m_bad_lines->setText(bad_line_texts(outcome).join(u"\r\n"_s));
    if (outcome.job == SetsJob::sets)
        show_sets(shown);
    else
        show_diff(shown);
    for (CommandButton* command : m_result_commands)
        command->setEnabled(true);
    m_result_commands[0]->setEnabled(!m_output->plain_text().isEmpty());
    emit resultShown();
}

void SetsWindow::show_sets(const std::shared_ptr<const SetsOutcome>& shown)
{
    const JobTexts& texts = job_texts(SetsJob::sets);
    QString totals = shown->totals.join(u'\n');
    if (!shown->name_problem.isEmpty())
        totals += u"\n"_s + shown->name_problem;
    if (!shown->unwritten.isEmpty())
        totals += u"\n"_s + shown->unwritten;
    m_totals->setText(totals);
    const std::size_t v4_rows = range_count(shown->result.v4);
    m_result_model.show_rows(texts.result_headers, int(v4_rows + range_count(shown->result.v6)),
        [shown, v4_rows](int row, int column) {
            const std::size_t r = std::size_t(row);
            return r < v4_rows ? range_cell(shown->result.v4->ranges()[r], column)
                               : range_cell(shown->result.v6->ranges()[r - v4_rows], column);
        });
    const bool with_b = shown->operation != sets::Operation::complement;
    m_detail_caption->setText(with_b ? sets::overlaps_caption(shown->overlaps) : u"（求补只用列表 A）"_s);
    m_detail_model.show_rows(texts.detail_headers, int(shown->overlaps.pairs.size()), [shown](int row, int column) {
        const sets::Overlap& pair = shown->overlaps.pairs[std::size_t(row)];
        switch (column) {
        case 0:
            return u"第 %1 行"_s.arg(pair.a_line);
        case 1:
            return line_text(shown->a_lines, pair.a_line);
        case 2:
            return u"第 %1 行"_s.arg(pair.b_line);
        default:
            return line_text(shown->b_lines, pair.b_line);
        }
    });
    m_output->setText(shown->written);
}

void SetsWindow::show_diff(const std::shared_ptr<const SetsOutcome>& shown)
{
    const JobTexts& texts = job_texts(SetsJob::route_diff);
    m_totals->setText(shown->totals.join(u'\n'));
    const auto& diff = shown->diff;
    const std::size_t v4_changes = change_rows(diff.v4);
    m_result_model.show_rows(texts.result_headers, int(v4_changes + change_rows(diff.v6)),
        [shown, v4_changes](int row, int column) {
            const std::size_t r = std::size_t(row);
            return r < v4_changes ? change_cell(*shown->diff.v4, r, column)
                                  : change_cell(*shown->diff.v6, r - v4_changes, column);
        });
    m_detail_caption->setText(texts.detail);
    const std::size_t v4_traffic = traffic_rows(diff.v4);
    m_detail_model.show_rows(texts.detail_headers, int(v4_traffic + traffic_rows(diff.v6)),
        [shown, v4_traffic](int row, int column) {
            const std::size_t r = std::size_t(row);
            return r < v4_traffic ? traffic_cell(*shown->diff.v4, r, column)
                                  : traffic_cell(*shown->diff.v6, r - v4_traffic, column);
        });
    m_output->setText(shown->report);
}

void SetsWindow::show_none(const QString& message)
{
    // A result of earlier inputs must not pass for the result of these.
    m_shown.reset();
    const JobTexts& texts = job_texts(job());
    m_result_model.show_none(texts.result_headers);
    m_detail_model.show_none(texts.detail_headers);
    m_totals->setText(message);
    m_bad_lines->setText(QString());
    m_output->setText(QString());
    for (CommandButton* command : m_result_commands)
        command->setEnabled(false);
    emit resultShown();
}

void SetsWindow::send_report_to_editor()
{
    if (!m_shown)
        return;
    QStringList lines = {u"ipv4-toolkit 地址集合与路由表对比"_s, QString()};
    const QStringList bad = bad_line_texts(*m_shown);
    if (m_shown->job == SetsJob::sets) {
        QString title = u"运算："_s;
        for (const auto& choice : sets_operation_choices())
            if (choice.value == m_shown->operation)
                title += choice.caption;
        const bool with_b = m_shown->operation != sets::Operation::complement;
        lines << sets::set_report_lines(
            title, m_shown->result, m_output->plain_text().split(u'\n'), with_b ? &m_shown->overlaps : nullptr, bad);
    } else {
        lines << m_shown->report.split(u"\r\n"_s);
        if (!bad.isEmpty())
            lines << QString() << u"有错的行（未使用）："_s << bad;
    }
    const QString file = report_file(m_shown->job);
    const auto report = write_command_file(*this, file, lines);
    if (!report)
        return;
    open_command_file(*this, {u"notepad "_s + file, *report, ShellWindow::MaximisedWithFocus});
}

} // namespace netcalc
