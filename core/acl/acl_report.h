#pragma once

#include "core/acl/acl_minimiser.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace netcalc::acl {

// The mode's name on the command line and in JSON: "contiguous", "fewest",
// "deny", "single".
QString mode_keyword(Mode mode);
std::optional<Mode> mode_of_keyword(QStringView keyword);

// The mode's name in the window: "连续掩码", "最少条数", "允许 deny", "单条".
QString mode_caption(Mode mode);

// What the answer's line count is worth: "已证明最少" when no list of its
// kind is shorter, otherwise "找到 L 条，至少需要 N 条", L the lines found
// and N the bound.
QString proof_status(const AclAnswer& answer);

// "permit" or "deny".
QString action_keyword(Action action);

} // namespace netcalc::acl
