#pragma once

class QLabel;

namespace ipv4 {

// Lets the user copy a result a label shows: its text selects with the
// mouse and, once the label is clicked, with the keyboard (Shift with the
// arrows, Ctrl+A, Ctrl+C), and its context menu offers copy and select
// all, in Qt's words and so in the language of Qt's translation. A right
// click on a label with nothing selected selects the whole text first, so
// that copy takes the value. The label looks as before and
// Tab still passes it by: it is no stop in the window's tab order.
void make_selectable(QLabel& label);

} // namespace ipv4
