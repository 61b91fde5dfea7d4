#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace netcalc {

// The launcher's small animated picture: two hosts and a router with a
// packet travelling between them, designed on a 64 × 48 canvas and drawn
// at the device pixels the control covers, so it stays sharp at any size
// and screen scale.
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
    QTimer m_timer;
    int m_frame = 0;
};

} // namespace netcalc
