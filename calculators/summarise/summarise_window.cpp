#include "calculators/summarise/summarise_window.h"

#include "calculators/address_input.h"
#include "calculators/summarise/summarise_design.h"
#include "calculators/summarise/summarise_names.h"
#include "core/summarise/summary_text.h"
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

namespace names = summarise_names;

const QString report_file = u"汇总.txt"_s;
constexpr int largest_budget = 100000;

// The blocks of a summary, for its device commands.
template <class F>
std::vector<address::Block<F>> blocks_of(const summarise::SummaryOf<F>& summary)
{
    std::vector<address::Block<F>> blocks;
    blocks.reserve(summary.blocks.size());
    for (const summarise::SummaryBlockOf<F>& row : summary.blocks)
        blocks.push_back(row.block);
    return blocks;
}

// The multi-line boxes end their lines with CR LF.
QString box_text(const QString& lines) { return QString(lines).replace(u'\n', u"\r\n"_s); }

// The totals under the table, a line for each family shown (titled where
// the list has both), with the first note on the input.
QString summary_totals_text(const SummaryOutcome& result)
{
    const summarise::FamilySummaries& summary = *result.summary;
    const address::ItemReader& reader = result.reader;
    QStringList lines;
    const bool both = summary.shows_v4() && summary.shows_v6();
    const QString v4_title = both ? summarise::family_title(4) + u'：' : QString();
    if (summary.shows_v4())
        lines.append(v4_title + summarise::summary_totals(summary.v4, reader.items() - reader.items6()));
    if (summary.shows_v6())
        lines.append((both ? summarise::family_title(6) + u'：' : QString())
            + summarise::summary_totals(summary.v6, reader.items6()));
    QString totals = lines.join(u'\n');
    if (!result.reader.notes().empty()) {
        const notation::LineNote& note = result.reader.notes().front();
        totals += u"\n第 %1 行：%2"_s.arg(note.line).arg(note.text);
        if (result.reader.note_count() > 1)
            totals += u"（共 %1 处）"_s.arg(result.reader.note_count());
    }
    return totals;
}

} // namespace

SummariseWindow::SummariseWindow(WindowManager& manager) : Window(manager, summarise_design())
{
    build(summarise_controls());

    m_input = require<MultiLineTextBox>(names::input);
    m_bad_lines = require<MultiLineTextBox>(names::bad_lines);
    m_commands = require<MultiLineTextBox>(names::commands);
    m_modes = require_array<OptionButton, names::mode_count>(names::modes);
    m_budget = require<TextBox>(names::budget);
    m_totals = require<Label>(names::totals);
    m_vendor = require<ComboBox>(names::vendor);
    m_family = require<ComboBox>(names::family);
    m_fields = {require<TextBox>(names::name_field), require<TextBox>(names::number_field),
        require<TextBox>(names::area_field), require<TextBox>(names::interface_field)};
    // Numbers and names that go into device commands, as an input method
    // in full-width mode gives them.
    take_address_characters(std::array{m_budget, m_fields[1], m_fields[2]});
    take_command_characters(std::array{m_fields[0], m_fields[3]});
    auto* table = require<Table>(names::result);
    table->setModel(&m_model);
    // The block, its mask and wildcard are the widest; the counts narrow.
    table->set_column_weights({19, 18, 15, 10, 9, 16});

    m_jobs.set_progress_display(require<ProgressBar>(names::progress), require<CommandButton>(names::cancel));
    m_jobs.on_outcome<SummaryOutcome>(
        this, [this](const SummaryOutcome& outcome) { show_outcome(outcome); },
        [this](const QString& message) { show_none(message); });

    connect(m_input, &QPlainTextEdit::textChanged, this, [this] { recompute(); });
    for (OptionButton* option : m_modes)
        connect(option, &OptionButton::chosen, this, [this] { recompute(); });
    // Typing a budget asks for at most that many blocks.
    connect(m_budget, &QLineEdit::textEdited, this, [this] {
        OptionButton* at_most = m_modes[names::mode_count - 1];
        if (!at_most->isChecked())
            at_most->setChecked(true); // chosen() recomputes
    });
    connect(m_budget, &QLineEdit::textChanged, this, [this] {
        if (mode() == summarise::SummaryMode::at_most)
            recompute();
    });
    connect(m_vendor, &QComboBox::currentIndexChanged, this, [this] { update_families(); });
    connect(m_family, &QComboBox::currentIndexChanged, this, [this] { update_commands(); });
    for (TextBox* field : m_fields)
        connect(field, &QLineEdit::textChanged, this, [this] { update_commands(); });
    m_result_commands = {require<CommandButton>(names::copy), require<CommandButton>(names::send_report)};
    connect(m_result_commands[0], &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(m_commands->plain_text()); });
    connect(m_result_commands[1], &QPushButton::clicked, this, [this] { send_report_to_editor(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
    update_families();
    recompute();
}

summarise::SummaryMode SummariseWindow::mode() const
{
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        if (m_modes[i]->isChecked())
            return summarise_mode_choices()[i].value;
    return summarise_mode_choices().front().value;
}

std::optional<int> SummariseWindow::budget() const
{
    bool ok = false;
    const int n = m_budget->text().trimmed().toInt(&ok);
    if (!ok || n < 1 || n > largest_budget)
        return std::nullopt;
    return n;
}

device::Vendor SummariseWindow::vendor() const
{
    return chosen_value(summarise_vendor_choices(), m_vendor->currentIndex()).vendor;
}

summarise::CommandFamily SummariseWindow::family() const
{
    const auto families = summarise::command_families(vendor());
    return families[std::size_t(std::clamp(m_family->currentIndex(), 0, int(families.size()) - 1))];
}

summarise::DeviceFields SummariseWindow::fields() const
{
    return {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text(),
        chosen_value(summarise_vendor_choices(), m_vendor->currentIndex()).comware};
}

void SummariseWindow::recompute()
{
    const summarise::SummaryMode chosen = mode();
    const std::optional<int> n = chosen == summarise::SummaryMode::at_most ? budget() : std::optional<int>(1);
    if (!n) {
        m_jobs.cancel();
        show_none(u"最多条数应为 1 到 %1 的整数"_s.arg(largest_budget));
        return;
    }
    m_jobs.start([text = m_input->plain_text(), chosen, budget = *n](const JobContext& job) {
        return compute_summary_outcome(text, chosen, budget, job);
    });
}

void SummariseWindow::show_outcome(const SummaryOutcome& result)
{
    if (!result.summary)
        return; // stopped before it was summarised: never delivered
    m_result = result;
    m_model.set_summary(result.summary);
    m_bad_lines->setText(summarise::bad_line_texts(result.reader).join(u"\r\n"_s));
    update_commands();
    emit resultShown();
}

void SummariseWindow::show_none(const QString& message)
{
    // A summary of earlier inputs must not pass for the summary of these.
    m_result.reset();
    m_model.set_summary(nullptr);
    m_totals->setText(message);
    m_bad_lines->setText(QString());
    update_commands();
    emit resultShown();
}

void SummariseWindow::update_families()
{
    QStringList names;
    for (const summarise::CommandFamily f : summarise::command_families(vendor()))
        names.append(summarise::command_family_name(f));
    m_family->set_items(names);
    update_commands();
}

void SummariseWindow::update_commands()
{
    for (CommandButton* command : m_result_commands)
        command->setEnabled(m_result.has_value());
    if (!m_result) {
        m_commands->setText(QString());
        return;
    }
    // A field the vendor would refuse writes no command; the totals line
    // says why, with the valid range.
    QString totals = summary_totals_text(*m_result);
    const auto checked = summarise::checked_fields(vendor(), fields());
    if (!checked)
        totals += u"\n设备命令："_s + checked.reason();
    m_totals->setText(totals);
    // IPv4's commands, then IPv6's.
    const summarise::FamilySummaries& summary = *m_result->summary;
    QString commands;
    if (summary.shows_v4())
        commands += summarise::device_commands(vendor(), family(), blocks_of(summary.v4), fields());
    if (summary.shows_v6())
        commands += summarise::device_commands(vendor(), family(), blocks_of(summary.v6), fields());
    m_commands->setText(box_text(commands));
}

void SummariseWindow::send_report_to_editor()
{
    if (!m_result)
        return;
    const QString title = m_vendor->currentText() + u' ' + m_family->currentText();
    const QStringList lines = summarise::summary_report_lines(
        *m_result->summary, m_result->reader, m_result->budget, title, m_commands->plain_text());
    // A report that could not be written is never opened.
    const auto report = write_command_file(*this, report_file, lines);
    if (!report)
        return;
    open_command_file(*this, {u"notepad "_s + report_file, *report, ShellWindow::MaximisedWithFocus});
}

} // namespace netcalc
