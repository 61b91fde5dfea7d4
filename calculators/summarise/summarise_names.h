#pragma once

#include <QStringView>

// The route summarisation window's controls by their designed names.
namespace netcalc::summarise_names {

inline constexpr QStringView input_caption = u"lblInput";
inline constexpr QStringView input = u"txtInput";           // the addresses, any number of lines
inline constexpr QStringView bad_caption = u"lblBad";
inline constexpr QStringView bad_lines = u"txtBad";         // the lines not used, with their numbers
inline constexpr QStringView progress = u"prgWork";
inline constexpr QStringView cancel = u"cmdCancel";         // "取消"
inline constexpr QStringView send_report = u"cmdReport";    // "发送到记事本"
inline constexpr QStringView mode_frame = u"fraMode";
inline constexpr QStringView modes = u"optMode";            // optMode(0..2): exact, single, at most N
inline constexpr QStringView budget = u"txtBudget";         // N
inline constexpr QStringView budget_unit = u"lblBudgetUnit";
inline constexpr QStringView result = u"grdResult";
inline constexpr QStringView totals = u"lblTotals";
inline constexpr QStringView commands_caption = u"lblCommands";
inline constexpr QStringView vendor = u"cboVendor";
inline constexpr QStringView family = u"cboFamily";
inline constexpr QStringView copy = u"cmdCopy";             // "复制"
inline constexpr QStringView field_captions = u"lblField";  // lblField(0..3)
inline constexpr QStringView name_field = u"txtName";
inline constexpr QStringView number_field = u"txtNumber";
inline constexpr QStringView area_field = u"txtArea";
inline constexpr QStringView interface_field = u"txtInterface";
inline constexpr QStringView commands = u"txtCommands";
inline constexpr QStringView menu = u"cmdMenu";
inline constexpr QStringView exit = u"cmdExit";
inline constexpr QStringView line = u"Line1";

inline constexpr int mode_count = 3;
inline constexpr int field_count = 4;

} // namespace netcalc::summarise_names
