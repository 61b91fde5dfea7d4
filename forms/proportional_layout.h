#pragma once

#include "forms/control.h"

#include <QSizeF>
#include <array>
#include <vector>

namespace netcalc {

// The designed geometry and font size of one control, whole numbers in
// twips and points, indexed by ControlProperty. A field the control lacks
// stays 0.
struct LayoutEntry {
    std::array<qint16, all_control_properties.size()> fields{};

    qint16 operator[](ControlProperty property) const { return fields[std::size_t(property)]; }
    qint16& operator[](ControlProperty property) { return fields[std::size_t(property)]; }
};

// What a window looked like when it was loaded: its size and one entry for
// every control, in the window's enumeration order.
struct LayoutRecord {
    float design_width = 0;
    qint16 design_height = 0;
    std::vector<LayoutEntry> entries;
};

// Records the window size and every control's geometry and font size,
// rounded to whole numbers (ties to even). Values that do not fit the
// record are skipped.
void record_layout(LayoutRecord& record, QSizeF window_twips, const std::vector<Control>& controls);

// Rescales every control from the record to the window's current size:
// horizontal quantities with the width ratio, vertical ones with the height
// ratio, fonts with the smaller of the two. Each write that a control cannot
// take is skipped; the record itself never changes, so resizing never
// drifts.
void rescale_layout(const LayoutRecord& record, QSizeF window_twips, std::vector<Control>& controls);

} // namespace netcalc
