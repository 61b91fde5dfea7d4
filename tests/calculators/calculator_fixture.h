#pragma once

#include "calculators/window_names.h"
#include "tests/support/test_desktop.h"

#include <QSignalSpy>
#include <QTest>

// What the fixtures of the calculators that compute in the background
// share: opening one from the launcher, and waiting for what it shows.
namespace netcalc::test {

// Clicks the launcher's `button` and returns the calculator it opened, by
// its window `name`, once active; null when none of that class opened.
template <class CalculatorWindow>
CalculatorWindow* open_from_launcher(TestDesktop& desktop, QStringView button, const QString& name)
{
    click(desktop.show(window_names::menu), button);
    auto* window = qobject_cast<CalculatorWindow*>(desktop.loaded(name));
    if (window)
        (void)QTest::qWaitForWindowActive(window);
    return window;
}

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
