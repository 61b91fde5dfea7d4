#pragma once

#include <QLineF>
#include <QWidget>

namespace netcalc {

// A straight line drawn on its container, given by two end points in twips.
// It covers just the box around the line and lets every mouse event through
// to what lies beneath.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    explicit LineControl(QWidget* container);

    // False, with nothing changed, when an end point is no usable position.
    [[nodiscard]] bool set_end_points(const QLineF& twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineF m_local; // in pixels, relative to this widget
};

} // namespace netcalc
