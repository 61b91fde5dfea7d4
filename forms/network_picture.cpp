#include "forms/network_picture.h"

#include <QPainter>
#include <QPixmap>

namespace ipv4 {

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

// The still part of the picture at twice the design size.
QPixmap draw_still_art()
{
    QPixmap pixmap((design_size * 2).toSize());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);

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
    QFont small;
    small.setPixelSize(6);
    painter.setFont(small);
    painter.drawText(QRectF(0, 40, 64, 8), Qt::AlignCenter, QStringLiteral("10.0.0.0/8"));
    painter.end();
    return pixmap;
}

} // namespace

void NetworkPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn once and then only scaled: the picture resizes with its window,
    // and redrawing the shapes at every size would cost more than the rest
    // of the launcher's repaint.
    if (m_still_art.isNull())
        m_still_art = draw_still_art();
    painter.drawPixmap(rect(), m_still_art);

    // The packet goes right, then back left.
    painter.scale(width() / design_size.width(), height() / design_size.height());
    const int half = frame_count / 2;
    const qreal t = m_frame < half ? qreal(m_frame) / half : qreal(frame_count - m_frame) / half;
    const qreal x = 14 + t * 36;
    painter.fillRect(QRectF(x - 3, 35, 6, 4), QColor(0xd9, 0x3f, 0x3f));
}

} // namespace ipv4
