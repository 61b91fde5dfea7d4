#pragma once

#include "core/acl/acl_minimiser6.h"

#include <QString>
#include <QStringList>

namespace netcalc::acl {

// The IPv6 answer's first line: "IPv6 连续掩码，允许 deny：3 条，已证明最少；
// 目标 65534 个地址", `addresses` being the set's count in decimal.
QString answer_heading(Mode mode, const AclAnswer6& answer, const QString& addresses);

// What an IPv6 answer in a wildcard mode is: "IPv6 只写前缀行，这里是前缀行的
// 最少条数；下界对任意通配符成立（只有华为部分交换机的基本 ACL6 接受通配符）".
QString prefix_answer_note();

// The IPv6 answer as text, as answer_report_lines writes the IPv4 one: the
// heading, the note for a wildcard mode, one row per line (action, prefix,
// addresses matched), the single line's extras, and `commands` after an
// empty line when there are any.
QStringList answer_report_lines(
    Mode mode, const AclAnswer6& answer, const QString& addresses, const QStringList& commands = {});

// How many addresses the line's block holds, in decimal.
QString match_count_text(const PrefixLine<address::V6>& line);

} // namespace netcalc::acl
