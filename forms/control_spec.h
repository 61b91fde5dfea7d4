#pragma once

#include "forms/control_kind.h"

#include <QRgb>
#include <QStringView>
#include <optional>

namespace ipv4 {

struct FontSpec {
    QStringView family; // empty: the window's default font
    double points = 0;
    bool bold = false;
};

// One row of a window's designed controls. Positions and sizes are in
// twips, relative to the container; a line gives its end points instead
// (left, top = x1, y1; width, height = x2, y2).
struct ControlSpec {
    QStringView name;
    ControlKind kind;
    QStringView container = {}; // empty: the window itself
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int tab_index = -1; // -1: not in the tab order
    QStringView text = {};
    FontSpec font = {};
    std::optional<QRgb> background = {};
    bool borderless = false;
    QStringView accessible_name = {}; // empty: the control's name
};

namespace colours {
inline constexpr QRgb cyan = 0xff00ffff;
inline constexpr QRgb yellow = 0xffffff00;
inline constexpr QRgb white = 0xffffffff;
// The classic Windows active-border grey that read-out boxes are painted in.
inline constexpr QRgb active_border = 0xffd4d0c8;
} // namespace colours

} // namespace ipv4
