#pragma once

#include <QRgb>

class QWidget;

namespace netcalc {

// Paints the widget's background in a designed colour and its text in the
// classic window-text black, so the pair stays readable whatever colours
// the desktop's scheme gives the rest: a dark scheme's white text on the
// designed yellow would vanish. A box paints its background and text from
// Base and Text, every other widget from Window and WindowText.
void set_designed_background(QWidget& widget, QRgb background, bool is_box);

} // namespace netcalc
