#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace ipv4 {

// The launcher's small animated picture: two hosts and a router with a
// packet travelling between them, drawn for a 64 × 48 design size and
// scaled to whatever size the control has.
class NetworkPicture : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkPicture(QWidget* container);

    static constexpr int frame_count = 24;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPixmap m_still_art;
    QTimer m_timer;
    int m_frame = 0;
};

} // namespace ipv4
