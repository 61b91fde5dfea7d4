#pragma once

#include <QChar>
#include <QStringView>

namespace netcalc::notation {

// The blanks and separators of the user's text, the same for every reader.

// A blank: Unicode white space (the ideographic space U+3000 and the
// no-break space among them) and the byte order mark a pasted file may
// start with.
bool is_blank(QChar c);

// A separator between items of a list: the comma, the semicolon, their
// full-width forms and the ideographic comma "、".
bool is_item_separator(QChar c);

// `text` without blanks at either end.
QStringView trimmed_blanks(QStringView text);

// `text` without U+0020 spaces at either end (the designed windows' boxes,
// where a tab or a line break is kept as a character).
QStringView trimmed_spaces(QStringView text);

} // namespace netcalc::notation
