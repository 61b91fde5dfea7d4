#pragma once

class QWidget;

namespace netcalc::bench {

// Waits until the window is on the screen and the window system has
// nothing more to say about it, so that nothing left over lands in the
// next timed step.
bool wait_until_shown(QWidget& window);
void settle();

// Delivers what the last step posted, its repaint included, and paints it
// now rather than when the event loop next turns.
void flush_repaint();

} // namespace netcalc::bench
