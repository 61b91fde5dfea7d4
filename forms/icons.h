#pragma once

#include <QColor>
#include <QIcon>
#include <QStringView>

namespace netcalc {

// Each window's own icon: a rounded tile in the window's colour with a
// short mark ("IP", "/24", "*", "10"), drawn at 16, 32 and 48 pixels.
QIcon window_icon(QStringView mark, QColor tile);

} // namespace netcalc
