#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace netcalc::vlsm {

// The planner's boxes as Chinese input methods fill them: full-width
// digits, full stops, slash, equals sign, comma and colon read as their
// ASCII forms (the address folding of core/notation plus the planner's own
// separators), so "１９２。１６８．１０．０／２４" and "销售部：６０" read as typed
// in ASCII. The length never changes.
QString folded_planner_text(QStringView text);

// The same into `folded`, whose room is kept from line to line.
void fold_planner_text(QStringView text, QString& folded);

// Whether `c` of a folded line stands between a requirement's name and its
// size: a blank, "=", "," or ":".
bool separates_planner_fields(QChar c);

// Whether a folded field holds an ASCII digit anywhere (a size, perhaps a
// wrong one, rather than a name).
bool has_digit(QStringView folded);

} // namespace netcalc::vlsm
