#pragma once

#include "calculators/vlsm/vlsm_names.h"
#include "calculators/vlsm/vlsm_window.h"
#include "tests/calculators/calculator_fixture.h"
#include "tests/support/test_desktop.h"

#include <QString>

namespace netcalc::test {

// The VLSM planner opened from the launcher's button, as a user opens it,
// and what its table shows.
class VlsmPlanner
{
public:
    VlsmPlanner();

    VlsmWindow* window() const { return m_window; }

    // Does `change` and waits for the plan it asks for to be shown.
    template <class Change>
    bool replanned(Change&& change)
    {
        return shows_result(m_window, change);
    }
    // Sets the pool, the requirements and the /31 option, and waits.
    bool plan(const QString& pool, const QString& requirements, bool point_to_point = false);

    // Column `column` of every row of the table, joined by "|".
    QString column_texts(int column) const;

    // Clicks `button`, whose modal file dialog `dialog` is answered with
    // `path` once it is up; false when no such dialog came.
    bool click_choosing_file(QStringView button, const QString& dialog, const QString& path);

    TestDesktop desktop;

private:
    VlsmWindow* m_window = nullptr;
};

} // namespace netcalc::test
