#pragma once

#include "calculators/decimal/decimal_names.h"
#include "tests/support/test_desktop.h"

namespace netcalc {
class TextBox;
}

namespace netcalc::test {

// A fresh decimal converter, shown as the program shows it.
class DecimalConverter
{
public:
    DecimalConverter();

    Window* window() const { return m_window; }
    TextBox* octet(int index) const;
    TextBox* box(QStringView name) const;
    void click(QStringView button) const { test::click(m_window, button); }

    TestDesktop desktop;

private:
    Window* m_window = nullptr;
};

} // namespace netcalc::test
