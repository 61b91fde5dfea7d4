#pragma once

#include <QStringView>

// The window of address set operations and route-table diffs: its
// controls by their designed names.
namespace netcalc::sets_names {

inline constexpr QStringView job_frame = u"fraJob";
inline constexpr QStringView jobs = u"optJob";               // optJob(0..1): 集合运算, 路由表对比
inline constexpr QStringView first_caption = u"lblFirst";
inline constexpr QStringView first = u"txtFirst";            // list A, or the table before
inline constexpr QStringView second_caption = u"lblSecond";
inline constexpr QStringView second = u"txtSecond";          // list B, or the table after
inline constexpr QStringView bad_caption = u"lblBad";
inline constexpr QStringView bad_lines = u"txtBad";          // both inputs' unreadable lines, by input and number
inline constexpr QStringView operation_frame = u"fraOperation";
inline constexpr QStringView operations = u"optOperation";   // optOperation(0..5): ∪, ∩, A − B, B − A, △, complement
inline constexpr QStringView totals = u"lblTotals";          // each family's counts
inline constexpr QStringView result_caption = u"lblResult";
inline constexpr QStringView result = u"tblResult";          // the ranges, or the routes that changed
inline constexpr QStringView detail_caption = u"lblDetail";
inline constexpr QStringView detail = u"tblDetail";          // the overlapping lines, or the traffic moved and lost
inline constexpr QStringView format_caption = u"lblFormat";
inline constexpr QStringView format = u"cboFormat";          // how the blocks are written
inline constexpr QStringView name_caption = u"lblName";
inline constexpr QStringView name = u"txtName";              // the object group's name
inline constexpr QStringView copy = u"cmdCopy";              // "复制": the written blocks, or the diff
inline constexpr QStringView output = u"txtOutput";          // the blocks as written, or the diff's report
inline constexpr QStringView progress = u"prgWork";
inline constexpr QStringView cancel = u"cmdCancel";
inline constexpr QStringView send_report = u"cmdSend";       // "发送到记事本"
inline constexpr QStringView menu = u"cmdMenu";
inline constexpr QStringView exit = u"cmdExit";
inline constexpr QStringView line = u"Line1";

inline constexpr int job_count = 2;
inline constexpr int operation_count = 6;

} // namespace netcalc::sets_names
