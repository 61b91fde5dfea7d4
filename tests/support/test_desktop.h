#pragma once

#include "forms/window.h"
#include "forms/window_manager.h"
#include "tests/support/recording_shell.h"

#include <QString>

namespace netcalc::test {

// The whole program with every window registered, a recording shell and
// message boxes, and an end that only takes note. Each test makes its own.
class TestDesktop
{
public:
    explicit TestDesktop(FileEncoding encoding = FileEncoding::named("UTF-8"));
    ~TestDesktop();

    // Shows a window as the program would and waits until it is active.
    Window* show(const QString& name);
    // Lets the event loop destroy unloaded windows.
    static void flush_deleted_windows();
    // The one loaded window of that name, or null.
    Window* loaded(const QString& name) const { return windows.loaded(name); }

    RecordingShell shell;
    RecordingMessageBoxes messages;
    WindowManager windows;
    int ended = 0;
};

// Clicks a button of the window with the mouse, then lets the event loop
// destroy a window the click unloaded.
void click(Window* window, QStringView button);

// Whether the window stands in the middle of its screen, give or take the
// frame the windowing system adds once the window is mapped.
bool is_centred(const QWidget& window);

// Types the text key by key into whichever widget has the focus at each
// key, as a user's typing goes wherever the focus has moved. A character
// beyond ASCII comes as a key without a Qt key code that types it.
void type_keys(const QString& text);

// Every window of the program by name: the launcher, then the calculators.
QStringList every_window_name();

// Data rows "STYLE, WINDOW" with the columns "style" and "window": every
// window of the program under every style installed on this machine.
void add_rows_for_every_style_and_window();

} // namespace netcalc::test
