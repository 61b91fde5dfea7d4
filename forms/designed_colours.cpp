#include "forms/designed_colours.h"

#include <QPalette>
#include <QWidget>

namespace netcalc {
namespace {

constexpr QRgb window_text = 0xff000000;

} // namespace

void set_designed_background(QWidget& widget, QRgb background, bool is_box)
{
    QPalette palette = widget.palette();
    palette.setColor(is_box ? QPalette::Base : QPalette::Window, QColor::fromRgb(background));
    palette.setColor(is_box ? QPalette::Text : QPalette::WindowText, QColor::fromRgb(window_text));
    widget.setPalette(palette);
    // A box fills its own background; anything else shows its parent's
    // unless told to fill.
    widget.setAutoFillBackground(!is_box);
}

} // namespace netcalc
