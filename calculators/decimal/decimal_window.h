#pragma once

#include "calculators/decimal/decimal_names.h"
#include "forms/window.h"

#include <array>

namespace netcalc {

class TextBox;

// The decimal address converter: a dotted quad to the decimal number of its
// 32 bits, and such a number back to a dotted quad.
class DecimalWindow : public Window
{
    Q_OBJECT

public:
    explicit DecimalWindow(WindowManager& manager);

private:
    std::array<TextBox*, decimal_names::octet_count> m_octets{};
};

} // namespace netcalc
