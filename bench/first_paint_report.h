#pragma once

#include <cstdint>

class QWidget;

namespace netcalc::bench {

// The CLOCK_MONOTONIC time, in nanoseconds, at which the parent started
// this process: the first argument, or 0 when there is none.
std::int64_t spawn_time_from_arguments(int argc, char* argv[]);

std::int64_t monotonic_ns();

// Once the first paint of `window` is on the screen, prints
// "first_paint_ns=N peak_kib=M" (time since `spawned_at`, VmHWM) and ends
// the process at once, without tearing anything down. A window that never
// paints ends it with status 4 after a while.
void report_first_paint(QWidget& window, std::int64_t spawned_at);

} // namespace netcalc::bench
