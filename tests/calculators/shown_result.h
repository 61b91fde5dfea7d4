#pragma once

#include <QSignalSpy>

namespace netcalc::test {

// Does `change` to a window that computes in the background and waits
// until the window shows what it asked for, as its resultShown() says
// (at once when the answer was shown while `change` ran). False when no
// answer came within the outer limit.
template <class CalculatorWindow, class Change>
bool shows_result(CalculatorWindow* window, Change&& change)
{
    QSignalSpy shown(window, &CalculatorWindow::resultShown);
    change();
    return !shown.isEmpty() || shown.wait(20000);
}

} // namespace netcalc::test
