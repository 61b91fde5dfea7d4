#pragma once

#include "calculators/sets/sets_names.h"
#include "calculators/sets/sets_window.h"
#include "tests/calculators/calculator_fixture.h"
#include "tests/support/test_desktop.h"

#include <QString>
#include <QStringList>

namespace netcalc::test {

// The window of set operations and route-table diffs opened from the
// launcher's button, as a user reaches it, with its first result shown,
// and what it shows.
class SetsCalculator
{
public:
    SetsCalculator();

    SetsWindow* window() const { return m_window; }

    // Does `change` and waits for the result it asks for to be shown.
    template <class Change>
    bool recomputed(Change&& change)
    {
        return shows_result(m_window, change);
    }

    // Replaces both inputs' texts and waits for their result.
    bool enter(const QString& first, const QString& second);
    // Clicks optJob(job), optOperation(operation) or picks the format box's
    // item, and waits for the result.
    bool choose_job(int job);
    bool choose_operation(int operation);
    bool choose_format(int format);

    // A table's rows, each as its cells joined by " | ".
    QStringList rows(QStringView table) const;
    QString text_of(QStringView label) const;
    // A multi-line box's text, "\n" line ends.
    QString box_text(QStringView box) const;

    TestDesktop desktop;

private:
    SetsWindow* m_window = nullptr;
};

} // namespace netcalc::test
