#pragma once

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace netcalc::cli {

// Lines of "label  value", the values starting in one column on a
// terminal: a CJK character takes two columns there.
QString labelled_lines(const std::vector<std::pair<QStringView, QString>>& rows);

// The columns a text takes on a terminal: two for each wide (CJK) character.
qsizetype terminal_width(QStringView text);

} // namespace netcalc::cli
