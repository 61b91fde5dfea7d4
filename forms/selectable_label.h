#pragma once

class QLabel;

namespace netcalc {

// Lets the user copy a result a label shows: its text selects with the
// mouse and, once the label is clicked, with the keyboard (Shift with the
// arrows, Ctrl+A, Ctrl+C), and its context menu offers copy and select
// all, in Qt's words and so in the language of Qt's translation. A right
// click on a label with nothing selected selects the whole text first, so
// that copy takes the value. The label looks as before and
// Tab still passes it by: it is no stop in the window's tab order.
//
// Until the user first presses a mouse button on it (or text is selected
// through select_label_text), the label stays a plain one: Qt lays out a
// selectable label's text as a whole document at every change, which
// would cost each keystroke that changes a result far more than painting.
void make_selectable(QLabel& label);

// Whether make_selectable was applied to the label.
bool is_selectable(const QLabel& label);

// Selects `length` characters from `start` of a label made selectable, as
// the user would with the mouse; does nothing to any other label.
void select_label_text(QLabel& label, int start, int length);

} // namespace netcalc
