#include "forms/icons.h"

#include "forms/fonts.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace netcalc {
namespace {

QPixmap draw_tile(int size, QStringView mark, QColor tile)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = size / 5.0;
    painter.setPen(QPen(tile.darker(140), size >= 32 ? 1.5 : 1.0));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius, radius);

    // The windows' own family, so an icon loads no typeface of its own at
    // start-up.
    QFont font = window_default_font();
    font.setBold(true);
    font.setPixelSize(mark.size() > 2 ? size * 3 / 8 : size / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, mark.toString());
    return pixmap;
}

} // namespace

QIcon window_icon(QStringView mark, QColor tile)
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(draw_tile(size, mark, tile));
    return icon;
}

} // namespace netcalc
