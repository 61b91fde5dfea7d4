#include "forms/centre_form.h"

#include "forms/layout_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace netcalc {
namespace {

void centre_outer_size(QWidget& window, QSize outer, float offset_x, float offset_y)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const auto left = twips_to_pixels(centred_position(
        float(pixels_to_twips(area.width())), float(pixels_to_twips(outer.width())), offset_x));
    const auto top = twips_to_pixels(centred_position(
        float(pixels_to_twips(area.height())), float(pixels_to_twips(outer.height())), offset_y));
    // A top-level widget's position is that of its frame.
    if (left && top)
        window.move(area.left() + *left, area.top() + *top);
}

} // namespace

float centred_position(float screen, float window, float offset) { return (screen - window) / 2.0f - offset; }

QMargins frame_margins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()};
}

void centre_form(QWidget& window, float offset_x, float offset_y)
{
    centre_outer_size(window, window.frameGeometry().size(), offset_x, offset_y);
}

void centre_form(QWidget& window, QMargins expected_frame)
{
    const QMargins framed = frame_margins(window);
    const QMargins frame = framed.isNull() ? expected_frame : framed;
    centre_outer_size(window, window.geometry().marginsAdded(frame).size(), 0.0f, 0.0f);
}

} // namespace netcalc
