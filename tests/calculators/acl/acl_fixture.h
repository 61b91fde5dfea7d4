#pragma once

#include "calculators/acl/acl_names.h"
#include "calculators/acl/acl_window.h"
#include "tests/calculators/calculator_fixture.h"
#include "tests/support/test_desktop.h"

#include <QString>

namespace netcalc::test {

// The ACL generator opened from the launcher's button, as a user reaches
// it, with its first answer shown, and what it shows.
class AclGenerator
{
public:
    AclGenerator();

    AclWindow* window() const { return m_window; }

    // Does `change` and waits for the answer it asks for to be shown.
    template <class Change>
    bool recomputed(Change&& change)
    {
        return shows_result(m_window, change);
    }

    // Replaces the input's text and waits for its answer.
    bool enter(const QString& text);
    // Chooses optMode(mode) with the mouse and waits for its answer.
    bool choose_mode(int mode);

    int rows() const;
    QString cell(int row, int column) const;
    // A result line as "permit 10.0.0.1 0.0.0.126 64".
    QString line(int row) const;
    QString text_of(QStringView label) const;
    QString commands() const;

    TestDesktop desktop;

private:
    AclWindow* m_window = nullptr;
};

} // namespace netcalc::test
