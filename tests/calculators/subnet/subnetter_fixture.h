#pragma once

#include "calculators/subnet/subnetter_names.h"
#include "calculators/subnet/subnetter_window.h"
#include "calculators/window_names.h"
#include "tests/support/test_desktop.h"

#include <QPointer>
#include <QString>

class QScrollBar;

namespace netcalc {
class TextBox;
}

namespace netcalc::test {

// A fresh subnet calculator opened from the menu, as a user opens it.
class Subnetter
{
public:
    explicit Subnetter(FileEncoding encoding = FileEncoding::named("UTF-8"));

    // Null once the window has been unloaded.
    SubnetterWindow* window() const { return m_window; }
    TextBox* address(int index) const;
    QScrollBar* mask_length() const;
    // What a label or a text box of the window shows.
    QString shown(QStringView name) const;
    QString address_text() const; // the four octet boxes joined by "."

    // Clicks a button of the window with the mouse.
    void click(QStringView button);
    // Types an address into the boxes from box 0 on, then moves the scroll
    // bar to the mask length.
    void enter(const QString& address, int mask_length);

    TestDesktop desktop;

private:
    QPointer<SubnetterWindow> m_window;
};

} // namespace netcalc::test
