#include "calculators/mask_checker/mask_checker_window.h"

#include "calculators/address_input.h"
#include "calculators/address_paste.h"
#include "calculators/mask_checker/mask_checker_design.h"
#include "core/mask_checker/match_report.h"
#include "core/mask_checker/octet_match_list.h"
#include "core/mask_checker/range_rule.h"
#include "forms/file_commands.h"
#include "forms/multi_line_text_box.h"
#include "forms/octet_entry_boxes.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

namespace names = mask_checker_names;

const QString report_file = u"temp.txt"_s;

} // namespace

MaskCheckerWindow::MaskCheckerWindow(WindowManager& manager) : Window(manager, mask_checker_design())
{
    build(mask_checker_controls());

    m_octets = require_array<TextBox, names::octet_count>(names::octets);
    m_match_lists = require_array<MultiLineTextBox, names::match_list_count>(names::match_lists);
    attach_octet_entry_boxes(m_octets);
    take_address_characters(m_octets);
    // A whole address pasted into either row fills that row.
    const std::span<TextBox* const> octets(m_octets);
    attach_address_paste(octets.first<4>());
    attach_address_paste(octets.last<4>());

    connect(require<CommandButton>(names::compute), &QPushButton::clicked, this,
        [this] { compute_match_lists(); });
    connect(require<CommandButton>(names::send_report), &QPushButton::clicked, this,
        [this] { send_report_to_editor(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
}

void MaskCheckerWindow::show_pair(std::uint32_t address, std::uint32_t wildcard)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const int shift = 24 - 8 * int(k);
        m_octets[k]->setText(QString::number((address >> shift) & 255));
        m_octets[k + 4]->setText(QString::number((wildcard >> shift) & 255));
    }
    compute_match_lists();
}

void MaskCheckerWindow::compute_match_lists()
{
    // Every box is read and corrected before any result box changes, octet
    // by octet: the address box, then its mask box.
    std::array<double, 4> address{};
    std::array<double, 4> mask{};
    const auto read_octet = [](TextBox* box) {
        const mask_checker::CheckedOctet checked = mask_checker::apply_range_rule(box->text());
        if (checked.rewrite)
            box->setText(u"0"_s);
        return checked.value;
    };
    for (std::size_t k = 0; k < 4; ++k) {
        address[k] = read_octet(m_octets[k]);
        mask[k] = read_octet(m_octets[k + 4]);
    }

    for (std::size_t k = 0; k < 4; ++k) {
        m_match_lists[k]->setText(QString());
        m_match_lists[k]->setText(mask_checker::octet_match_list(address[k], mask[k]));
    }
}

void MaskCheckerWindow::send_report_to_editor()
{
    std::array<QString, 8> octet_texts;
    for (std::size_t i = 0; i < 8; ++i)
        octet_texts[i] = m_octets[i]->text();
    std::array<QString, 4> match_lists;
    for (std::size_t i = 0; i < 4; ++i)
        match_lists[i] = m_match_lists[i]->text();

    // A report that could not be written is never opened: the editor would
    // show the one from an earlier click.
    const auto report = write_command_file(*this, report_file, mask_checker::match_report_lines(octet_texts, match_lists));
    if (!report)
        return;
    open_command_file(*this, {u"notepad temp.txt"_s, *report, ShellWindow::MaximisedWithFocus});
}

} // namespace netcalc
