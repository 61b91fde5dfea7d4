#pragma once

#include "core/vlsm/planner.h"

#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace netcalc {

// A picture of the pool: its blocks laid end to end from the first
// address to the last in the order given, each subnet a segment in a
// colour of its own with its name where the name fits (at least a few
// pixels wide however small its share of the pool), free space drawn
// plainly (hatched in the palette's colours). The segments' own colours
// are light with black names, so they read on a light and on a dark
// palette alike. Clicking a segment raises segmentClicked with its row of
// the results table. Its accessible description lists what it shows, for
// screen readers.
class PoolStrip : public QWidget
{
    Q_OBJECT

public:
    explicit PoolStrip(QWidget* parent = nullptr);

    void set_result(std::shared_ptr<const vlsm::PlannerResult> result);
    // Marks the segment of that row of the results table (-1: none).
    void set_selected_row(int row);

    // One stretch of the strip: a subnet's row, or -1 for free space. A
    // block over pool blocks that join but lie apart on the strip (a /24
    // over 10.0.0.128/25 given before 10.0.0.0/25) has a stretch in each.
    struct Segment {
        double first = 0; // 0..1 of the strip's width
        double width = 0;
        int row = -1;
    };
    const std::vector<Segment>& segments() const { return m_segments; }
    // The segment's rectangle in the widget now.
    QRectF segment_rect(const Segment& segment) const;
    // The name drawn on a subnet's segment: empty when it does not fit.
    QString shown_name(const Segment& segment) const;
    // The fill colour of the subnet at `row`.
    static QColor subnet_colour(int row);

signals:
    void segmentClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void describe();

    std::shared_ptr<const vlsm::PlannerResult> m_result;
    std::vector<Segment> m_segments; // by address order along the strip
    int m_selected_row = -1;
};

} // namespace netcalc
