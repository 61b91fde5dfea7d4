#pragma once

#include "calculators/summarise/summarise_names.h"
#include "calculators/summarise/summarise_window.h"
#include "tests/calculators/calculator_fixture.h"
#include "tests/support/test_desktop.h"

#include <QStringList>

namespace netcalc::test {

// The route summarisation window opened from the launcher's button, as a
// user opens it, and what it shows.
class Summariser
{
public:
    Summariser();

    SummariseWindow* window() const { return m_window; }

    template <class Widget>
    Widget* control(QStringView name) const
    {
        return m_window->find<Widget>(name);
    }

    // Does `change` and waits for the summary it asks for to be shown.
    template <class Change>
    bool resummarised(Change&& change)
    {
        return shows_result(m_window, change);
    }

    // Pastes `text` into the input box with Ctrl+V, replacing what it held,
    // and waits for its summary.
    bool paste_input(const QString& text);
    // Types `text` into a box in place of what it held.
    void retype(QStringView box_name, const QString& text) const;
    // Chooses optMode(mode) with the mouse and waits for its summary.
    bool choose_mode(int mode);

    QString totals() const;
    // The table's column, one cell a row (the first: the blocks).
    QStringList column(int column = 0) const;

    TestDesktop desktop;

private:
    SummariseWindow* m_window = nullptr;
};

} // namespace netcalc::test
