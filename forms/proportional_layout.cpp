#include "forms/proportional_layout.h"

#include <cmath>
#include <limits>

namespace netcalc {
namespace {

// Rounds to the nearest whole number, ties to even, if it fits 16 bits.
std::optional<qint16> to_int16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

} // namespace

void record_layout(LayoutRecord& record, QSizeF window_twips, const std::vector<Control>& controls)
{
    record.design_width = float(window_twips.width());
    if (const auto height = to_int16(window_twips.height()))
        record.design_height = *height;

    record.entries.resize(controls.size());
    for (std::size_t n = 0; n < controls.size(); ++n) {
        for (const ControlProperty property : all_control_properties) {
            const auto value = controls[n].property(property);
            if (!value)
                continue;
            if (const auto whole = to_int16(*value))
                record.entries[n][property] = *whole;
        }
    }
}

void rescale_layout(const LayoutRecord& record, QSizeF window_twips, std::vector<Control>& controls)
{
    // The width ratio is single precision and the height ratio double, so
    // the products come out the same on every platform.
    const float width_ratio = float(window_twips.width()) / record.design_width;
    const double height_ratio = window_twips.height() / double(record.design_height);
    const bool font_follows_width = width_ratio < height_ratio;

    const std::size_t count = std::min(controls.size(), record.entries.size());
    for (std::size_t n = 0; n < count; ++n) {
        Control& control = controls[n];
        const LayoutEntry& entry = record.entries[n];
        auto write = [&control](ControlProperty property, double value) {
            if (control.has(property))
                (void)control.set_property(property, value);
        };
        const auto across
            = [&](ControlProperty property) { return double(width_ratio * float(entry[property])); };
        const auto down = [&](ControlProperty property) { return double(entry[property]) * height_ratio; };
        control.hold_geometry();
        const qint16 points = entry[ControlProperty::FontSize];
        write(ControlProperty::FontSize,
            font_follows_width ? double(width_ratio * float(points)) : points * height_ratio);
        write(ControlProperty::Height, down(ControlProperty::Height));
        write(ControlProperty::Left, across(ControlProperty::Left));
        write(ControlProperty::Top, down(ControlProperty::Top));
        write(ControlProperty::Width, across(ControlProperty::Width));
        write(ControlProperty::X1, across(ControlProperty::X1));
        write(ControlProperty::X2, across(ControlProperty::X2));
        write(ControlProperty::Y1, down(ControlProperty::Y1));
        write(ControlProperty::Y2, down(ControlProperty::Y2));
        control.release_geometry();
    }
}

} // namespace netcalc
