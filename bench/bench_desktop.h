#pragma once

#include "forms/window_manager.h"
#include "program/window_catalogue.h"
#include "tests/support/recording_shell.h"

namespace netcalc::bench {

// The whole program with every window registered, the tests' recording
// shell and message boxes (so commands run end to end without opening an
// editor or waiting for a click), and an end that only takes note, so a
// figure can load and unload windows as it likes.
class BenchDesktop
{
public:
    BenchDesktop() : windows(shell, messages)
    {
        register_windows(windows);
        windows.on_program_end = [] {};
    }

    test::RecordingShell shell;
    test::RecordingMessageBoxes messages;
    WindowManager windows;
};

} // namespace netcalc::bench
