#pragma once

#include "calculators/prefix_list/prefix_list_names.h"
#include "calculators/prefix_list/prefix_list_window.h"
#include "tests/calculators/calculator_fixture.h"
#include "tests/support/test_desktop.h"

#include <QString>
#include <QStringList>

namespace netcalc::test {

// The prefix-list window opened from the launcher's button, as a user
// reaches it, with its first answer shown, and what it shows.
class PrefixLists
{
public:
    PrefixLists();

    PrefixListWindow* window() const { return m_window; }

    template <class Widget>
    Widget* control(QStringView name) const
    {
        return m_window->find<Widget>(name);
    }

    // Does `change` and waits for the answer it asks for to be shown.
    template <class Change>
    bool recomputed(Change&& change)
    {
        return shows_result(m_window, change);
    }

    // Pastes `text` into the multi-line box `box` with Ctrl+V, replacing
    // what it held, and waits for its answer.
    bool paste(QStringView box, const QString& text);
    // Chooses optJob(job) with the mouse and waits for its answer.
    bool choose_job(int job);

    int rows() const;
    // A table row, its cells joined by blanks: "1 permit 10.0.0.0/16 24 24".
    QString row(int row) const;
    QStringList all_rows() const;
    QString header() const;
    QString status() const;
    QString bad_lines() const;
    QString commands() const;

    TestDesktop desktop;

private:
    PrefixListWindow* m_window = nullptr;
};

} // namespace netcalc::test
