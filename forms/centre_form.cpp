#include "forms/centre_form.h"

#include "forms/layout_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ipv4 {

float centred_position(float screen, float window, float offset) { return (screen - window) / 2.0f - offset; }

void centre_form(QWidget& window, float offset_x, float offset_y)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the window is mapped its frame is unknown and the frame
    // geometry is the client area; that is the size the design gives.
    const QRect outer = window.frameGeometry();
    const auto left = twips_to_pixels(centred_position(
        float(pixels_to_twips(area.width())), float(pixels_to_twips(outer.width())), offset_x));
    const auto top = twips_to_pixels(centred_position(
        float(pixels_to_twips(area.height())), float(pixels_to_twips(outer.height())), offset_y));
    if (left && top)
        window.move(area.left() + *left, area.top() + *top);
}

} // namespace ipv4
