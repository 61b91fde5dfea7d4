#pragma once

#include <QString>
#include <QStringView>

namespace netcalc::subnet {

// The text with every blank (U+0020) removed.
QString squeeze(QStringView text);

// The first line of the subnet list: the column headings.
QString subnet_list_header();

// One line of the subnet list from what the window shows: the network, the
// host range and the broadcast address, each without blanks, in cells of
// 16, 34 and 16 characters joined by ",   " (74 characters in all).
QString subnet_list_row(QStringView network, QStringView host_range, QStringView broadcast);

} // namespace netcalc::subnet
