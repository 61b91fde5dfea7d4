#include "calculators/vlsm/vlsm_design.h"

#include "calculators/vlsm/vlsm_names.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = vlsm_names;

// A smaller face for the table, so that eleven columns of addresses fit.
constexpr FontSpec table_font{u"Tahoma", 8.25};

// clang-format off
const ControlSpec controls[] = {
    {.name = names::pool_caption, .kind = K::Label, .left = 120, .top = 165, .width = 900, .height = 285,
     .text = u"地址池"},
    {.name = names::pool, .kind = K::TextBox, .left = 1020, .top = 120, .width = 3300, .height = 345,
     .tab_index = 0, .text = u"192.168.10.0/24", .accessible_name = u"地址池"},
    {.name = names::sparse, .kind = K::CheckBox, .left = 4440, .top = 120, .width = 1320, .height = 345,
     .tab_index = 1, .text = u"稀疏分配"},
    {.name = names::align, .kind = K::CheckBox, .left = 5820, .top = 120, .width = 1560, .height = 345,
     .tab_index = 2, .text = u"按字节对齐"},
    {.name = names::point_to_point, .kind = K::CheckBox, .left = 7440, .top = 120, .width = 2040,
     .height = 345, .tab_index = 3, .text = u"点对点链路用 /31"},
    {.name = names::growth, .kind = K::CheckBox, .left = 9540, .top = 120, .width = 1260, .height = 345,
     .tab_index = 4, .text = u"预留增长"},
    {.name = names::growth_percent, .kind = K::TextBox, .left = 10800, .top = 120, .width = 600,
     .height = 345, .tab_index = 5, .text = u"20", .accessible_name = u"预留增长百分比"},
    {.name = names::percent_caption, .kind = K::Label, .left = 11460, .top = 165, .width = 300,
     .height = 285, .text = u"%"},
    {.name = names::requirements_caption, .kind = K::Label, .left = 120, .top = 600, .width = 5700,
     .height = 285, .text = u"需求（每行：名称 主机数或 /前缀，缩进为下级）"},
    {.name = names::requirements, .kind = K::MultiLineTextBox, .left = 120, .top = 900, .width = 5700,
     .height = 1800, .tab_index = 6, .text = u"销售部 60\n人事部 25\n打印机 12\n链路 2\n链路 2",
     .accessible_name = u"子网需求", .scrolls = true},
    {.name = names::problems_caption, .kind = K::Label, .left = 6000, .top = 600, .width = 5760,
     .height = 285, .text = u"有误的行"},
    {.name = names::problems, .kind = K::MultiLineTextBox, .left = 6000, .top = 900, .width = 5760,
     .height = 1800, .tab_index = 7, .accessible_name = u"有误的行", .read_only = true, .scrolls = true},
    {.name = names::subnets, .kind = K::Table, .left = 120, .top = 2820, .width = 11640, .height = 2040,
     .tab_index = 8, .font = table_font, .accessible_name = u"规划结果"},
    {.name = names::strip_frame, .kind = K::Frame, .left = 120, .top = 4980, .width = 11640,
     .height = 720},
    {.name = names::summary, .kind = K::MultiLineTextBox, .left = 120, .top = 5820, .width = 7620,
     .height = 900, .tab_index = 9, .accessible_name = u"规划摘要", .read_only = true, .scrolls = true},
    {.name = names::progress, .kind = K::ProgressBar, .left = 7860, .top = 5880, .width = 3900,
     .height = 300, .accessible_name = u"计算进度"},
    {.name = names::cancel, .kind = K::CommandButton, .left = 10560, .top = 6300, .width = 1200,
     .height = 375, .tab_index = 10, .text = u"取消"},
    {.name = names::export_csv, .kind = K::CommandButton, .left = 120, .top = 6840, .width = 1815,
     .height = 375, .tab_index = 11, .text = u"导出 CSV"},
    {.name = names::import_csv, .kind = K::CommandButton, .left = 2040, .top = 6840, .width = 1815,
     .height = 375, .tab_index = 12, .text = u"导入 CSV"},
    {.name = names::send_report, .kind = K::CommandButton, .left = 3960, .top = 6840, .width = 1815,
     .height = 375, .tab_index = 13, .text = u"发送到记事本"},
    {.name = names::menu, .kind = K::CommandButton, .left = 7920, .top = 6840, .width = 1815,
     .height = 375, .tab_index = 14, .text = u"菜单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 9945, .top = 6840, .width = 1815,
     .height = 375, .tab_index = 15, .text = u"退出"},
};
// clang-format on

} // namespace

WindowDesign vlsm_design()
{
    return {
        .name = window_names::vlsm,
        .caption = u"VLSM 子网规划  -- "_s + maker_address,
        .client_twips = {11880, 7320},
        .unload_list = {window_names::menu},
        .centred = true,
        .icon = window_icon(u"V", QColor(0x3a, 0x8a, 0x4e)),
    };
}

std::span<const ControlSpec> vlsm_controls() { return controls; }

} // namespace netcalc
