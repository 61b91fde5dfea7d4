#include "calculators/vlsm/pool_strip.h"

#include "core/vlsm/tree_summary.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

// How many things the accessible description names before it sums up.
constexpr std::size_t described = 40;

// The least share of the strip a subnet gets, about 3 pixels at the
// design's width, so that a subnet using a tiny part of a large pool still
// shows; with many subnets, their least shares take at most half the strip.
constexpr double least_share = 1.0 / 256;

// A plan of at most this many blocks widens each block's segment to hold
// its name where the strip has the room.
constexpr std::size_t named_blocks = 2000;

// Widens the blocks' segments narrower than their least widths to them,
// taking the room from the other segments in proportion to their widths,
// and lays the segments end to end again. `segments` is in address order
// and spans 0..1; `least` gives each block's least width in that span.
template <typename Least>
void widen_small_blocks(std::vector<PoolStrip::Segment>& segments, Least&& least)
{
    double widened = 0; // the room the small blocks take
    double rest = 0;    // the width of all the others
    for (const PoolStrip::Segment& segment : segments) {
        const double wanted = segment.row >= 0 ? least(segment.row) : 0;
        if (segment.width < wanted)
            widened += wanted;
        else
            rest += segment.width;
    }
    if (widened == 0)
        return;
    // Leasts that would take it all share it among themselves.
    const double shrink = widened > 1 ? 1 / widened : 1;
    const double scale = rest > 0 ? std::max(0.0, 1 - widened * shrink) / rest : 0;
    double first = 0;
    for (PoolStrip::Segment& segment : segments) {
        const double wanted = segment.row >= 0 ? least(segment.row) : 0;
        segment.width = segment.width < wanted ? wanted * shrink : segment.width * scale;
        segment.first = first;
        first += segment.width;
    }
}

// The least height of a band, in pixels: deeper levels than the strip has
// room for are left out.
constexpr int least_band_height = 6;

using address::Uint128;

// A stretch of a block's addresses and where it lies on the strip.
struct Piece {
    std::size_t subnet = 0; // index into plan.subnets
    Uint128 from = 0;       // its first address
    Uint128 last = 0;       // its last
    double first = 0;       // along the strip, 0..1
    double width = 0;
};

// The number of addresses from `from` to `last`, both included, as a double.
double span_of(Uint128 from, Uint128 last)
{
    return double(last - from) + 1.0;
}

} // namespace

PoolStrip::PoolStrip(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(u"地址池示意图"_s);
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(8);
    describe();
}

QColor PoolStrip::subnet_colour(int row)
{
    // Hues a golden angle apart, light enough for black text on any palette.
    return QColor::fromHsv(int(std::fmod(200.0 + row * 137.508, 360.0)), 70, 240);
}

void PoolStrip::set_result(std::shared_ptr<const vlsm::TreePlannerResult> result)
{
    m_result = std::move(result);
    m_selected_row = -1;
    lay_out();
}

void PoolStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        lay_out();
}

void PoolStrip::lay_out()
{
    m_segments.clear();
    m_levels = 1;
    if (m_result && !m_result->plan.pool.empty()) {
        const vlsm::TreePlan& plan = m_result->plan;
        const int width = plan.width;
        // Each pool block's place along the strip, found by its network.
        struct Placed {
            Uint128 network;
            Uint128 last;
            double offset; // in addresses from the strip's start
        };
        std::vector<Placed> by_network;
        double total = 0;
        for (const vlsm::TreeBlock& block : plan.pool) {
            by_network.push_back({block.network, vlsm::last_address(block, width), total});
            total += span_of(block.network, vlsm::last_address(block, width));
        }
        std::sort(by_network.begin(), by_network.end(),
            [](const Placed& a, const Placed& b) { return a.network < b.network; });

        // The top band. A block may span pool blocks that join (a /24 over
        // two /25s, as placed or as a free block): each pool block it
        // covers holds a piece of it, where that pool block lies along the
        // strip; a piece that goes on where the one before ended lengthens it.
        std::vector<PoolStrip::Segment> band;
        std::vector<Piece> pieces; // of the band's blocks, beside their segments
        std::vector<std::ptrdiff_t> piece_of; // per segment of the band, its piece or -1
        const auto place = [&](const vlsm::TreeBlock& block, int row) {
            const Uint128 last = vlsm::last_address(block, width);
            auto holder = std::upper_bound(by_network.begin(), by_network.end(), block.network,
                [](Uint128 network, const Placed& placed) { return network < placed.network; });
            --holder; // the pool block holding the block's first address
            double piece_end = -1;
            for (; holder != by_network.end() && holder->network <= last; ++holder) {
                const Uint128 from = std::max(block.network, holder->network);
                const Uint128 to = std::min(last, holder->last);
                const double first = holder->offset + double(from - holder->network);
                const double size = span_of(from, to);
                if (first == piece_end && !band.empty()) {
                    band.back().width += size / total;
                    if (piece_of.back() >= 0)
                        pieces[std::size_t(piece_of.back())].last = to;
                } else {
                    band.push_back({first / total, size / total, row, 0});
                    piece_of.push_back(row >= 0 ? std::ptrdiff_t(pieces.size()) : -1);
                    if (row >= 0)
                        pieces.push_back({std::size_t(row), from, to, 0, 0});
                }
                piece_end = first + size;
            }
        };
        for (std::size_t row = 0; row < plan.subnets.size(); ++row) {
            if (!plan.requirements[plan.subnets[row].requirement].parent)
                place(plan.subnets[row].block, int(row));
        }
        for (const vlsm::TreeBlock& block : plan.free)
            place(block, -1);
        // Each block's least width on the strip: a share of its own (room
        // for its name, in a plan of few enough blocks), or room for its
        // children's, whichever is more; together at most half the strip.
        std::vector<double> need(plan.subnets.size(), least_share);
        if (plan.subnets.size() <= named_blocks && this->width() > 0) {
            const QFontMetrics metrics = fontMetrics();
            for (std::size_t s = 0; s < plan.subnets.size(); ++s) {
                const QString& name = plan.requirements[plan.subnets[s].requirement].name;
                need[s] = std::max(least_share, double(metrics.horizontalAdvance(name) + 8) / this->width());
            }
        }
        {
            const std::vector<std::optional<std::size_t>> placed_of = vlsm::subnet_of_requirement(plan);
            std::vector<double> children_need(plan.subnets.size(), 0);
            double top_need = 0;
            for (std::size_t s = plan.subnets.size(); s-- > 0;) {
                need[s] = std::max(need[s], children_need[s]);
                if (const auto& up = plan.requirements[plan.subnets[s].requirement].parent; up && placed_of[*up])
                    children_need[*placed_of[*up]] += need[s];
                else
                    top_need += need[s];
            }
            if (top_need > 0.5) {
                for (double& each : need)
                    each *= 0.5 / top_need;
            }
        }
        // Sorted with the piece each segment has, then widened.
        std::vector<std::size_t> order(band.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return band[a].first < band[b].first; });
        std::vector<PoolStrip::Segment> sorted;
        std::vector<std::ptrdiff_t> sorted_pieces;
        for (const std::size_t i : order) {
            sorted.push_back(band[i]);
            sorted_pieces.push_back(piece_of[i]);
        }
        widen_small_blocks(sorted, [&](int row) { return need[std::size_t(row)]; });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (sorted_pieces[i] >= 0) {
                pieces[std::size_t(sorted_pieces[i])].first = sorted[i].first;
                pieces[std::size_t(sorted_pieces[i])].width = sorted[i].width;
            }
        }
        m_segments = std::move(sorted);

        // The children of each block, in address order.
        const std::vector<std::optional<std::size_t>> of = vlsm::subnet_of_requirement(plan);
        std::vector<std::vector<std::size_t>> children(plan.subnets.size());
        for (std::size_t s = 0; s < plan.subnets.size(); ++s) {
            if (const auto& up = plan.requirements[plan.subnets[s].requirement].parent; up && of[*up])
                children[*of[*up]].push_back(s);
        }
        for (std::vector<std::size_t>& kids : children) {
            std::sort(kids.begin(), kids.end(), [&](std::size_t a, std::size_t b) {
                return plan.subnets[a].block.network < plan.subnets[b].block.network;
            });
        }
        // Each band below: in every piece of a parent, its children and
        // the room between them, widened there and laid into the piece.
        for (int level = 1; !pieces.empty(); ++level) {
            std::vector<Piece> next;
            for (const Piece& piece : pieces) {
                const std::vector<std::size_t>& kids = children[piece.subnet];
                if (kids.empty() || piece.width <= 0)
                    continue;
                m_levels = level + 1;
                const double size = span_of(piece.from, piece.last);
                std::vector<PoolStrip::Segment> inside;
                std::vector<std::ptrdiff_t> inside_pieces;
                Uint128 at = piece.from;
                bool done = false; // the last child reached the piece's end
                const auto add = [&](Uint128 from, Uint128 to, int row) {
                    inside.push_back({double(from - piece.from) / size, span_of(from, to) / size, row, level});
                    inside_pieces.push_back(row >= 0 ? std::ptrdiff_t(next.size()) : -1);
                    if (row >= 0)
                        next.push_back({std::size_t(row), from, to, 0, 0});
                };
                for (const std::size_t kid : kids) {
                    const vlsm::TreeBlock& block = plan.subnets[kid].block;
                    const Uint128 last = vlsm::last_address(block, width);
                    if (last < piece.from || block.network > piece.last)
                        continue;
                    const Uint128 from = std::max(block.network, piece.from);
                    const Uint128 to = std::min(last, piece.last);
                    if (from > at)
                        add(at, from - 1, -1);
                    add(from, to, int(kid));
                    if (to == piece.last) {
                        done = true;
                        break;
                    }
                    at = to + 1;
                }
                if (!done)
                    add(at, piece.last, -1);
                widen_small_blocks(inside, [&](int row) { return need[std::size_t(row)] / piece.width; });
                for (std::size_t i = 0; i < inside.size(); ++i) {
                    PoolStrip::Segment segment = inside[i];
                    segment.first = piece.first + segment.first * piece.width;
                    segment.width *= piece.width;
                    if (inside_pieces[i] >= 0) {
                        next[std::size_t(inside_pieces[i])].first = segment.first;
                        next[std::size_t(inside_pieces[i])].width = segment.width;
                    }
                    m_segments.push_back(segment);
                }
            }
            pieces = std::move(next);
        }
        std::stable_sort(m_segments.begin(), m_segments.end(), [](const Segment& a, const Segment& b) {
            return a.level != b.level ? a.level < b.level : a.first < b.first;
        });
    }
    describe();
    update();
}

void PoolStrip::set_selected_row(int row)
{
    if (row == m_selected_row)
        return;
    m_selected_row = row;
    update();
}

int PoolStrip::band_count() const
{
    const int room = std::max(1, (height() - 2) / least_band_height);
    return std::clamp(m_levels, 1, room);
}

QRectF PoolStrip::segment_rect(const Segment& segment) const
{
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double band = area.height() / band_count();
    return {area.left() + segment.first * area.width(), area.top() + segment.level * band, segment.width * area.width(),
        band};
}

QString PoolStrip::shown_name(const Segment& segment) const
{
    if (segment.row < 0 || !m_result)
        return {};
    const vlsm::TreePlan& plan = m_result->plan;
    const QString& name = plan.requirements[plan.subnets[std::size_t(segment.row)].requirement].name;
    const QRectF area = segment_rect(segment);
    const QFontMetrics metrics = fontMetrics();
    return metrics.horizontalAdvance(name) + 6 <= area.width() && metrics.height() <= area.height() + 1 ? name
                                                                                                         : QString();
}

void PoolStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QBrush hatch(colours.mid().color(), Qt::BDiagPattern);
    const int bands = band_count();
    // The top band is the pool, free where no block is; below, only a
    // parent's room is.
    if (m_result && !m_segments.empty())
        painter.fillRect(segment_rect({0, 1, -1, 0}), hatch);
    else
        painter.fillRect(rect(), hatch);
    // Segments thinner than a pixel share it: one is drawn a pixel, so a
    // plan of a million blocks costs no more than the strip is wide.
    double drawn_to = -1;
    int level = 0;
    for (const Segment& segment : m_segments) {
        if (segment.level >= bands)
            break;
        if (segment.level != level) {
            level = segment.level;
            drawn_to = -1;
        }
        const QRectF area = segment_rect(segment);
        if (segment.row < 0) {
            if (segment.level > 0)
                painter.fillRect(area, hatch); // a parent's free room
            continue;
        }
        if (area.right() < drawn_to + 1 && segment.row != m_selected_row)
            continue;
        drawn_to = area.right();
        const QColor fill = subnet_colour(segment.row);
        painter.fillRect(area, fill);
        painter.setPen(fill.darker(150));
        painter.drawRect(area);
        const QString name = shown_name(segment);
        if (!name.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, name);
        }
        if (segment.row == m_selected_row) {
            painter.setPen(QPen(colours.highlight().color(), 3));
            painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
        }
    }
    painter.setPen(colours.text().color());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PoolStrip::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const int bands = band_count();
    for (const Segment& segment : m_segments) {
        if (segment.level >= bands)
            break;
        const QRectF area = segment_rect(segment);
        if (segment.row >= 0 && at.x() >= area.left() && at.x() < std::max(area.right(), area.left() + 1)
            && at.y() >= area.top() && at.y() < area.bottom()) {
            emit segmentClicked(segment.row);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void PoolStrip::describe()
{
    if (!m_result || m_result->plan.pool.empty()) {
        setAccessibleDescription(u"没有地址池"_s);
        return;
    }
    const vlsm::TreePlan& plan = m_result->plan;
    QStringList parts;
    std::vector<bool> named(plan.subnets.size()); // a block over joined pool blocks has a piece in each
    for (const Segment& segment : m_segments) {
        if (std::size_t(parts.size()) == described)
            break;
        if (segment.row < 0 || named[std::size_t(segment.row)])
            continue;
        named[std::size_t(segment.row)] = true;
        const vlsm::TreeSubnet& subnet = plan.subnets[std::size_t(segment.row)];
        parts.append(plan.requirements[subnet.requirement].path + u' ' + vlsm::tree_block_text(subnet.block, plan.width));
    }
    QString text = u"按地址池的顺序：%1"_s.arg(parts.join(u"；"_s));
    if (plan.subnets.size() > described)
        text += u" 等，共 %1 个子网"_s.arg(plan.subnets.size());
    text += u"。"_s + vlsm::tree_free_text(plan, 10);
    setAccessibleDescription(text);
}

} // namespace netcalc
