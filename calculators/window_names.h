#pragma once

#include <QString>

namespace netcalc::window_names {

// The windows, by the names the load sequence unloads them by.
inline const QString menu = QStringLiteral("menu");
inline const QString mask_checker = QStringLiteral("Form1");
inline const QString decimal = QStringLiteral("decimal1");
inline const QString subnetter = QStringLiteral("subnetter");
inline const QString vlsm = QStringLiteral("vlsm");
inline const QString summarise = QStringLiteral("summarise");
inline const QString acl = QStringLiteral("acl");
inline const QString ipv6 = QStringLiteral("ipv6");
inline const QString sets = QStringLiteral("sets");
inline const QString prefix_list = QStringLiteral("prefixlist");

} // namespace netcalc::window_names
