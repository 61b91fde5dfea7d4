#pragma once

#include <QStringView>

// The prefix-list window's controls by their designed names.
namespace netcalc::prefix_list_names {

inline constexpr QStringView job_frame = u"fraJob";
inline constexpr QStringView jobs = u"optJob";             // optJob(0..2): 生成列表, 检查路由, 缩短列表
inline constexpr QStringView routes_caption = u"lblRoutes";
inline constexpr QStringView routes = u"txtRoutes";        // the routes, one a line
inline constexpr QStringView list_caption = u"lblList";
inline constexpr QStringView list = u"txtList";            // a pasted prefix list
inline constexpr QStringView bad_lines = u"lblBadLines";   // the lines not used, with their numbers
inline constexpr QStringView status = u"lblStatus";        // the line count and its proof
inline constexpr QStringView progress = u"prgWork";
inline constexpr QStringView cancel = u"cmdCancel";
inline constexpr QStringView result = u"tblResult";        // the lines, or how each route is decided
inline constexpr QStringView syntax_caption = u"lblSyntax";
inline constexpr QStringView syntax = u"cboSyntax";
inline constexpr QStringView name_caption = u"lblName";
inline constexpr QStringView name = u"txtName";            // the list's name
inline constexpr QStringView commands = u"txtCommands";
inline constexpr QStringView copy = u"cmdCopy";
inline constexpr QStringView send_report = u"cmdSend";
inline constexpr QStringView menu = u"cmdMenu";
inline constexpr QStringView exit = u"cmdExit";

inline constexpr int job_count = 3;

} // namespace netcalc::prefix_list_names
