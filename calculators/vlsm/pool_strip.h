#pragma once

#include "core/vlsm/tree_planner.h"

#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace netcalc {

// A picture of the pool, one band a level of the plan's tree, the top
// level uppermost: the pool's blocks laid end to end from the first
// address to the last in the order given, each top-level block a segment
// in a colour of its own with its name where the name fits (at least a few
// pixels wide however small its share of the pool, and where there is room
// as wide as its name), the pool's free space
// drawn plainly (hatched in the palette's colours). Each band below shows
// the children of the blocks above it inside their parents' segments, what
// a parent leaves free of its children hatched, and nothing where no parent
// is. The segments' own colours are light with black names, so they read
// on a light and on a dark palette alike. Clicking a segment raises
// segmentClicked with its row of the results table. Its accessible
// description lists what it shows, for screen readers.
class PoolStrip : public QWidget
{
    Q_OBJECT

public:
    explicit PoolStrip(QWidget* parent = nullptr);

    void set_result(std::shared_ptr<const vlsm::TreePlannerResult> result);
    // Marks the segment of that row of the results table (-1: none).
    void set_selected_row(int row);

    // One stretch of a band: a block's row, or -1 for free space. A block
    // over pool blocks that join but lie apart on the strip (a /24 over
    // 10.0.0.128/25 given before 10.0.0.0/25) has a stretch in each, and so
    // has each of its children.
    struct Segment {
        double first = 0; // 0..1 of the strip's width
        double width = 0;
        int row = -1;
        int level = 0; // its band, 0 at the top
    };
    // By band, and in each band by place along the strip.
    const std::vector<Segment>& segments() const { return m_segments; }
    // The bands drawn now: one a level, as many as the height has room for.
    int band_count() const;
    // The segment's rectangle in the widget now.
    QRectF segment_rect(const Segment& segment) const;
    // The name drawn on a block's segment: empty when it does not fit.
    QString shown_name(const Segment& segment) const;
    // The fill colour of the block at `row`.
    static QColor subnet_colour(int row);

signals:
    void segmentClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the plan's segments out for the strip's width now.
    void lay_out();
    void describe();

    std::shared_ptr<const vlsm::TreePlannerResult> m_result;
    std::vector<Segment> m_segments;
    int m_levels = 1; // the plan's depth
    int m_selected_row = -1;
};

} // namespace netcalc
