#include "forms/network_picture.h"

#include <QPainter>
#include <QPixmapCache>
#include <cmath>

namespace netcalc {

NetworkPicture::NetworkPicture(QWidget* container) : QWidget(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(120);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % frame_count;
        update();
    });
}

void NetworkPicture::showEvent(QShowEvent*) { m_timer.start(); }

void NetworkPicture::hideEvent(QHideEvent*) { m_timer.stop(); }

namespace {

constexpr QSizeF design_size(64, 48);

// The hosts, the router, their link and the network's address, on the
// design canvas. The address is in the control's own font, the window's,
// so the launcher loads no typeface for the picture alone.
void draw_still_shapes(QPainter& painter, const QFont& font)
{
    const QColor link(0x5b, 0x7d, 0xb1);
    const QColor screen(0x2f, 0x9e, 0x8f);
    const QColor body(0x3c, 0x46, 0x5a);

    // The links: left host, router, right host.
    painter.setPen(QPen(link, 1.5));
    painter.drawLine(QPointF(14, 30), QPointF(50, 30));

    auto draw_host = [&](qreal x) {
        painter.setPen(QPen(body, 1));
        painter.setBrush(screen);
        painter.drawRoundedRect(QRectF(x - 8, 14, 16, 11), 1.5, 1.5);
        painter.setBrush(body);
        painter.drawRect(QRectF(x - 2, 25, 4, 3));
        painter.drawRect(QRectF(x - 6, 28, 12, 2));
    };
    draw_host(10);
    draw_host(54);

    // The router in the middle.
    painter.setPen(QPen(body, 1));
    painter.setBrush(QColor(0xe8, 0xa3, 0x3d));
    painter.drawEllipse(QPointF(32, 30), 6, 4);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(28.5, 30), QPointF(35.5, 30));
    painter.drawLine(QPointF(32, 27.5), QPointF(32, 32.5));

    painter.setPen(body);
    QFont small = font;
    small.setPixelSize(6);
    painter.setFont(small);
    painter.drawText(QRectF(0, 40, 64, 8), Qt::AlignCenter, QStringLiteral("10.0.0.0/8"));
}

QSize device_size(QSize size, qreal device_pixel_ratio)
{
    return {int(std::ceil(size.width() * device_pixel_ratio)),
        int(std::ceil(size.height() * device_pixel_ratio))};
}

// The still part of the picture (everything but the packet) for a control
// of `size` logical pixels on a screen of `device_pixel_ratio`: a pixmap of
// that many device pixels, drawn from the shapes at that size. Both
// pictures of the launcher share one drawing per size, and a window
// resized back and forth draws each size once.
QPixmap still_art(QSize size, qreal device_pixel_ratio, const QFont& font)
{
    const QSize pixels = device_size(size, device_pixel_ratio);
    const QString key = QStringLiteral("ipv4-network-art-%1x%2@%3-%4")
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(device_pixel_ratio)
                            .arg(font.key());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(pixels.width() / design_size.width(), pixels.height() / design_size.height());
    draw_still_shapes(painter, font);
    painter.end();
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

void NetworkPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One device pixel of the art to one of the screen: no resampling.
    painter.drawPixmap(QPoint(0, 0), still_art(size(), devicePixelRatioF(), font()));

    // The packet goes right, then back left.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / design_size.width(), height() / design_size.height());
    const int half = frame_count / 2;
    const qreal t = m_frame < half ? qreal(m_frame) / half : qreal(frame_count - m_frame) / half;
    const qreal x = 14 + t * 36;
    painter.fillRect(QRectF(x - 3, 35, 6, 4), QColor(0xd9, 0x3f, 0x3f));
}

} // namespace netcalc
