#pragma once

#include "core/acl/acl_minimiser.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace netcalc::acl {

// The mode's name on the command line and in JSON: "contiguous",
// "contiguous-deny", "fewest", "deny", "single".
QString mode_keyword(Mode mode);
std::optional<Mode> mode_of_keyword(QStringView keyword);

// The mode's name in the window: "连续掩码", "连续掩码，允许 deny",
// "最少条数", "允许 deny", "单条".
QString mode_caption(Mode mode);

// What the answer's line count is worth: "已证明最少" when no list of its
// kind is shorter, otherwise "找到 L 条，至少需要 N 条", L the lines found
// and N the bound.
QString proof_status(const AclAnswer& answer);
QString proof_status(bool proven_minimal, std::size_t lines, int lower_bound);

// "permit" or "deny".
QString action_keyword(Action action);

// The answer's first line: "最少条数：8 条，已证明最少；目标 254 个地址",
// `addresses` being how many the set holds.
QString answer_heading(Mode mode, const AclAnswer& answer, std::uint64_t addresses);

// The answer as text, one entry a line, as the command line prints it and
// the generator's report writes it: the heading, one row per line (action,
// address, wildcard and matches in columns), for the single line the
// addresses it matches beyond the set as CIDR blocks ("……" when the list
// is cut), and `commands` after an empty line when there are any.
QStringList answer_report_lines(
    Mode mode, const AclAnswer& answer, std::uint64_t addresses, const QStringList& commands = {});

} // namespace netcalc::acl
