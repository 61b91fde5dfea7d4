#include "tests/calculators/decimal/decimal_fixture.h"

#include "calculators/window_names.h"
#include "forms/text_box.h"

namespace netcalc::test {

DecimalConverter::DecimalConverter() : m_window(desktop.show(window_names::decimal)) { }

TextBox* DecimalConverter::octet(int index) const { return box(element_name(decimal_names::octets, index)); }

TextBox* DecimalConverter::box(QStringView name) const { return m_window->find<TextBox>(name); }

} // namespace netcalc::test
