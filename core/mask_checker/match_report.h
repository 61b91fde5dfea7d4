#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace netcalc::mask_checker {

// The lines of the match report "temp.txt", from the eight octet boxes
// (address, then wildcard mask) and the four match lists exactly as the
// window holds them. A match list goes in as one entry with its own CR LF
// line ends inside; the file's own line end after it leaves an empty line
// behind the list.
QStringList match_report_lines(
    const std::array<QString, 8>& octet_texts, const std::array<QString, 4>& match_lists);

} // namespace netcalc::mask_checker
