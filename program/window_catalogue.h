#pragma once

namespace netcalc {

class WindowManager;

// Tells the manager how to create each of the program's windows.
void register_windows(WindowManager& manager);

} // namespace netcalc
