#pragma once

#include <QStringView>

// The VLSM planner's controls by their designed names.
namespace netcalc::vlsm_names {

inline constexpr QStringView pool_caption = u"Label1";        // "地址池"
inline constexpr QStringView pool = u"txtPool";
inline constexpr QStringView sparse = u"chkSparse";         // "稀疏分配"
inline constexpr QStringView align = u"chkAlign";           // "按字节对齐" / "按半字节对齐", by the pool's family
inline constexpr QStringView point_to_point = u"chkP2P";     // "点对点链路用 /31"
inline constexpr QStringView growth = u"chkGrowth";          // "预留增长"
inline constexpr QStringView growth_percent = u"txtGrowth";
inline constexpr QStringView percent_caption = u"Label2";     // "%"
inline constexpr QStringView requirements_caption = u"Label3"; // "需求（每行：名称 主机数或 /前缀，缩进为下级）"
inline constexpr QStringView requirements = u"txtNeeds";
inline constexpr QStringView problems_caption = u"Label4";    // "有误的行"
inline constexpr QStringView problems = u"txtProblems";
inline constexpr QStringView subnets = u"grdSubnets";
inline constexpr QStringView strip_frame = u"fraStrip";       // holds the pool's strip picture
inline constexpr QStringView summary = u"txtSummary";
inline constexpr QStringView progress = u"prgPlan";
inline constexpr QStringView cancel = u"cmdCancel";          // "取消"
inline constexpr QStringView export_csv = u"cmdCsv";         // "导出 CSV"
inline constexpr QStringView import_csv = u"cmdImport";      // "导入 CSV"
inline constexpr QStringView send_report = u"cmdReport";     // "发送到记事本"
inline constexpr QStringView menu = u"cmdMenu";              // "菜单"
inline constexpr QStringView exit = u"cmdExit";              // "退出"
inline constexpr QStringView strip = u"picStrip";            // the strip itself, inside strip_frame

} // namespace netcalc::vlsm_names
