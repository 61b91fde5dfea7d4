#pragma once

#include <QStringView>

namespace netcalc {

// The program's own name, shown where window captions name their maker,
// and the names the credit lines give.
inline constexpr QStringView maker_address = u"ipv4-toolkit";
inline constexpr QStringView author_name = u"ipv4-toolkit";
inline constexpr QStringView translator_name = u"ipv4-toolkit";

} // namespace netcalc
