#pragma once

namespace netcalc {

// Whether the command line (-style NAME, -style=NAME, --style ...) or
// QT_STYLE_OVERRIDE names a widget style. Read before QApplication takes
// the option out of argv.
bool style_chosen_by_user(int argc, const char* const* argv);

// Fits the running application to the desktop: the Fusion style, whose
// padding the designed geometry fits, unless the user chose a style; the
// desktop's own palette stays. The desktop entry's name and the window
// class, which Wayland compositors and X11 docks match the windows to.
void settle_on_desktop(bool user_chose_style);

} // namespace netcalc
