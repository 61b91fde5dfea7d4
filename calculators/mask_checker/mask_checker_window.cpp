#include "calculators/mask_checker/mask_checker_window.h"

#include "forms/file_commands.h"
#include "forms/icons.h"
#include "forms/multi_line_text_box.h"
#include "forms/octet_entry_boxes.h"
#include "core/product.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"
#include "calculators/window_names.h"
#include "core/mask_checker/match_report.h"
#include "core/mask_checker/octet_match_list.h"
#include "core/mask_checker/range_rule.h"

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

using K = ControlKind;

constexpr FontSpec caption_font{u"Tahoma", 13.5, true};
constexpr FontSpec octet_font{u"Courier New", 14.25, true};

const QString report_file = u"temp.txt"_s;

const ControlSpec mask_checker_controls[] = {
    {.name = u"ipadd1(0)", .kind = K::TextBox, .left = 2160, .top = 360, .width = 855, .height = 495,
     .tab_index = 0, .text = u"172", .font = octet_font, .accessible_name = u"IP 地址第 1 个 8 位组"},
    {.name = u"ipadd1(1)", .kind = K::TextBox, .left = 3120, .top = 360, .width = 855, .height = 495,
     .tab_index = 1, .text = u"16", .font = octet_font, .accessible_name = u"IP 地址第 2 个 8 位组"},
    {.name = u"ipadd1(2)", .kind = K::TextBox, .left = 4080, .top = 360, .width = 855, .height = 495,
     .tab_index = 2, .text = u"128", .font = octet_font, .accessible_name = u"IP 地址第 3 个 8 位组"},
    {.name = u"ipadd1(3)", .kind = K::TextBox, .left = 5040, .top = 360, .width = 855, .height = 495,
     .tab_index = 3, .text = u"0", .font = octet_font, .accessible_name = u"IP 地址第 4 个 8 位组"},
    {.name = u"Label1(0)", .kind = K::Label, .left = 360, .top = 360, .width = 1695, .height = 495,
     .tab_index = 4, .text = u"IP 地址", .font = caption_font},
    {.name = u"Label1(1)", .kind = K::Label, .left = 120, .top = 960, .width = 1935, .height = 495,
     .tab_index = 5, .text = u"通配符掩码", .font = caption_font},
    {.name = u"ipadd1(4)", .kind = K::TextBox, .left = 2160, .top = 960, .width = 855, .height = 495,
     .tab_index = 6, .text = u"0", .font = octet_font, .accessible_name = u"通配符掩码第 1 个 8 位组"},
    {.name = u"ipadd1(5)", .kind = K::TextBox, .left = 3120, .top = 960, .width = 855, .height = 495,
     .tab_index = 7, .text = u"0", .font = octet_font, .accessible_name = u"通配符掩码第 2 个 8 位组"},
    {.name = u"ipadd1(6)", .kind = K::TextBox, .left = 4080, .top = 960, .width = 855, .height = 495,
     .tab_index = 8, .text = u"31", .font = octet_font, .accessible_name = u"通配符掩码第 3 个 8 位组"},
    {.name = u"ipadd1(7)", .kind = K::TextBox, .left = 5040, .top = 960, .width = 855, .height = 495,
     .tab_index = 9, .text = u"255", .font = octet_font, .accessible_name = u"通配符掩码第 4 个 8 位组"},
    {.name = u"Command1", .kind = K::CommandButton, .left = 120, .top = 2640, .width = 1815, .height = 375,
     .tab_index = 10, .text = u"计     算"},
    {.name = u"validip(0)", .kind = K::MultiLineTextBox, .left = 2160, .top = 1920, .width = 855, .height = 3333,
     .tab_index = 11, .accessible_name = u"第一个 8 位组匹配"},
    {.name = u"validip(1)", .kind = K::MultiLineTextBox, .left = 3120, .top = 1920, .width = 855, .height = 3333,
     .tab_index = 12, .accessible_name = u"第二个 8 位组匹配"},
    {.name = u"validip(2)", .kind = K::MultiLineTextBox, .left = 4080, .top = 1920, .width = 855, .height = 3333,
     .tab_index = 13, .accessible_name = u"第三个 8 位组匹配"},
    {.name = u"validip(3)", .kind = K::MultiLineTextBox, .left = 5040, .top = 1920, .width = 855, .height = 3333,
     .tab_index = 14, .accessible_name = u"第四个 8 位组匹配"},
    {.name = u"Label2", .kind = K::Label, .left = 2280, .top = 1560, .width = 3015, .height = 255,
     .tab_index = 15, .text = u"匹配这些地址:"},
    {.name = u"Command2", .kind = K::CommandButton, .left = 120, .top = 3480, .width = 1815, .height = 375,
     .tab_index = 16, .text = u"发送到记事本"},
    {.name = u"Command3", .kind = K::CommandButton, .left = 0, .top = 5400, .width = 1935, .height = 255,
     .tab_index = 17, .text = u"菜   单"},
    {.name = u"Command4", .kind = K::CommandButton, .left = 4800, .top = 5400, .width = 1935, .height = 255,
     .tab_index = 18, .text = u"退   出"},
    {.name = u"Line1", .kind = K::Line, .left = 120, .top = 5280, .width = 6480, .height = 5280},
};

WindowDesign mask_checker_design()
{
    return {
        .name = window_names::mask_checker,
        .caption = u"通配符掩码检测器  -- "_s + maker_address,
        .client_twips = {6780, 5655},
        .unload_list = {window_names::decimal, window_names::menu},
        .centred = true,
        .icon = window_icon(u"*", QColor(0xc8, 0x6b, 0x1e)),
    };
}

} // namespace

MaskCheckerWindow::MaskCheckerWindow(WindowManager& manager) : Window(manager, mask_checker_design())
{
    build(mask_checker_controls);

    m_octets = find_array<TextBox>(u"ipadd1", 8);
    m_match_lists = find_array<MultiLineTextBox>(u"validip", 4);
    attach_octet_entry_boxes(m_octets);

    connect(find<CommandButton>(u"Command1"), &QPushButton::clicked, this,
            [this] { compute_match_lists(); });
    connect(find<CommandButton>(u"Command2"), &QPushButton::clicked, this,
            [this] { send_report_to_editor(); });
    connect_menu_command(u"Command3");
    connect_exit_command(u"Command4");
}

void MaskCheckerWindow::compute_match_lists()
{
    // Every box is read and corrected before any result box changes, octet
    // by octet: the address box, then its mask box.
    std::array<double, 4> address{};
    std::array<double, 4> mask{};
    const auto read_octet = [](TextBox* box) {
        const CheckedOctet checked = apply_range_rule(box->text());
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
        m_match_lists[k]->setText(octet_match_list(address[k], mask[k]));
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
    if (!write_command_file(*this, report_file, match_report_lines(octet_texts, match_lists)))
        return;
    manager().shell().run({u"notepad temp.txt"_s, report_file, ShellWindow::MaximisedWithFocus});
}

} // namespace ipv4
