#pragma once

#include <QStringView>
#include <array>
#include <optional>

namespace netcalc {

// The control properties that the proportional layout reads and writes by
// name.
enum class ControlProperty { FontSize, Height, Left, Top, Width, X1, X2, Y1, Y2 };

inline constexpr std::array all_control_properties{
    ControlProperty::FontSize,
    ControlProperty::Height,
    ControlProperty::Left,
    ControlProperty::Top,
    ControlProperty::Width,
    ControlProperty::X1,
    ControlProperty::X2,
    ControlProperty::Y1,
    ControlProperty::Y2,
};

// Looks a property up by its name, ignoring case ("fontsize", "x1").
std::optional<ControlProperty> control_property_named(QStringView name);

} // namespace netcalc
