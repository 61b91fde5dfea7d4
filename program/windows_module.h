#pragma once

namespace netcalc {

// The entry of the windows' module, which holds Qt Gui, Widgets and every
// window: it starts the launcher and runs the event loop until the program
// ends, giving the exit status.
extern "C" using WindowsEntry = int(int argc, char* argv[]);
inline constexpr char windows_entry_name[] = "ipv4_toolkit_start_windows";

// Loads the windows' module, looked for beside the executable (a build
// tree, the Windows zip) and then in the program's private library folder
// relative to it (an installed package), and calls its entry. A module
// that cannot be found or loaded is reported on the error stream with
// exit status 1.
int start_windows(int argc, char* argv[]);

} // namespace netcalc
