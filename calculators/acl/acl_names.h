#pragma once

#include <QStringView>

// The ACL generator's controls by their designed names.
namespace netcalc::acl_names {

inline constexpr QStringView input_caption = u"lblInput";
inline constexpr QStringView input = u"txtInput";          // the addresses or ACL lines
inline constexpr QStringView bad_lines = u"lblBadLines";   // the lines not used, with their numbers
inline constexpr QStringView mode_caption = u"lblMode";
inline constexpr QStringView modes = u"optMode";           // optMode(0..3): 连续掩码, 最少条数, 允许 deny, 单条
inline constexpr QStringView status = u"lblStatus";        // the line count and its proof
inline constexpr QStringView progress = u"prgWork";
inline constexpr QStringView cancel = u"cmdCancel";
inline constexpr QStringView lines = u"tblLines";          // the result lines
inline constexpr QStringView open_in_checker = u"cmdChecker";
inline constexpr QStringView syntax_caption = u"lblSyntax";
inline constexpr QStringView syntax = u"cboSyntax";
inline constexpr QStringView placement = u"cboPlacement";
inline constexpr QStringView label_caption = u"lblLabel";
inline constexpr QStringView label = u"txtLabel";          // the list's number or name
inline constexpr QStringView commands = u"txtCommands";
inline constexpr QStringView copy = u"cmdCopy";
inline constexpr QStringView send_report = u"cmdSend";
inline constexpr QStringView menu = u"cmdMenu";
inline constexpr QStringView exit = u"cmdExit";

inline constexpr int mode_count = 5;

} // namespace netcalc::acl_names
