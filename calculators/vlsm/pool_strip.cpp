#include "calculators/vlsm/pool_strip.h"

#include "core/vlsm/plan_cells.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

// How many things the accessible description names before it sums up.
constexpr std::size_t described = 40;

// The least share of the strip a subnet gets, about 3 pixels at the
// design's width, so that a subnet using a tiny part of a large pool still
// shows; with many subnets, their least shares take at most half the strip.
constexpr double least_share = 1.0 / 256;

// Widens the subnets' segments narrower than the least share to it, taking
// the room from the other segments in proportion to their widths, and lays
// the segments end to end again. `segments` is in address order.
void widen_small_subnets(std::vector<PoolStrip::Segment>& segments)
{
    std::size_t subnets = 0;
    for (const PoolStrip::Segment& segment : segments)
        subnets += segment.row >= 0 ? 1 : 0;
    if (subnets == 0)
        return;
    const double least = std::min(least_share, 0.5 / double(subnets));
    double widened = 0; // the room the small subnets take
    double rest = 0;    // the width of all the others
    for (const PoolStrip::Segment& segment : segments) {
        if (segment.row >= 0 && segment.width < least)
            widened += least;
        else
            rest += segment.width;
    }
    if (rest <= 0 || widened == 0)
        return;
    const double scale = (1 - widened) / rest;
    double first = 0;
    for (PoolStrip::Segment& segment : segments) {
        segment.width = segment.row >= 0 && segment.width < least ? least : segment.width * scale;
        segment.first = first;
        first += segment.width;
    }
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

void PoolStrip::set_result(std::shared_ptr<const vlsm::PlannerResult> result)
{
    m_result = std::move(result);
    m_segments.clear();
    m_selected_row = -1;
    if (m_result && m_result->plan.pool_addresses > 0) {
        const vlsm::Plan& plan = m_result->plan;
        // Each pool block's place along the strip, found by its network.
        struct Placed {
            quint64 network;
            quint64 end; // one past its last address
            double offset;
        };
        std::vector<Placed> by_network;
        double offset = 0;
        for (const address::CidrBlock& block : plan.pool) {
            const quint64 size = address::block_size(block.prefix_length);
            by_network.push_back({block.network, block.network + size, offset});
            offset += double(size);
        }
        std::sort(by_network.begin(), by_network.end(),
            [](const Placed& a, const Placed& b) { return a.network < b.network; });
        const double total = double(plan.pool_addresses);
        // A block may span pool blocks that join (a /24 over two /25s, as
        // placed or as a free block): each pool block it covers holds a
        // piece of it, where that pool block lies along the strip; a piece
        // that goes on where the one before ended lengthens it.
        const auto place = [&](address::CidrBlock block, int row) {
            const quint64 end = quint64(block.network) + address::block_size(block.prefix_length);
            auto holder = std::upper_bound(by_network.begin(), by_network.end(), quint64(block.network),
                [](quint64 network, const Placed& placed) { return network < placed.network; });
            --holder; // the pool block holding the block's first address
            double piece_end = -1; // along the strip, in addresses (exact in a double)
            for (; holder != by_network.end() && holder->network < end; ++holder) {
                const quint64 from = std::max<quint64>(block.network, holder->network);
                const quint64 to = std::min(end, holder->end);
                const double first = holder->offset + double(from - holder->network);
                if (first == piece_end)
                    m_segments.back().width += double(to - from) / total;
                else
                    m_segments.push_back({first / total, double(to - from) / total, row});
                piece_end = first + double(to - from);
            }
        };
        for (std::size_t row = 0; row < plan.subnets.size(); ++row)
            place(plan.subnets[row].block, int(row));
        for (const address::CidrBlock& block : plan.free)
            place(block, -1);
        std::sort(m_segments.begin(), m_segments.end(),
            [](const Segment& a, const Segment& b) { return a.first < b.first; });
        widen_small_subnets(m_segments);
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

QRectF PoolStrip::segment_rect(const Segment& segment) const
{
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    return {area.left() + segment.first * area.width(), area.top(), segment.width * area.width(), area.height()};
}

QString PoolStrip::shown_name(const Segment& segment) const
{
    if (segment.row < 0 || !m_result)
        return {};
    const vlsm::Plan& plan = m_result->plan;
    const QString& name = plan.requirements[plan.subnets[std::size_t(segment.row)].requirement].name;
    return fontMetrics().horizontalAdvance(name) + 6 <= segment_rect(segment).width() ? name : QString();
}

void PoolStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    painter.fillRect(rect(), QBrush(colours.mid().color(), Qt::BDiagPattern));
    // Segments thinner than a pixel share it: one is drawn a pixel, so a
    // plan of a million subnets costs no more than the strip is wide.
    double drawn_to = -1;
    for (const Segment& segment : m_segments) {
        if (segment.row < 0)
            continue; // free space stays plain
        const QRectF area = segment_rect(segment);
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
    const double x = event->position().x();
    for (const Segment& segment : m_segments) {
        const QRectF area = segment_rect(segment);
        if (segment.row >= 0 && x >= area.left() && x < std::max(area.right(), area.left() + 1)) {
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
    const vlsm::Plan& plan = m_result->plan;
    QStringList parts;
    std::vector<bool> named(plan.subnets.size()); // a subnet over joined pool blocks has a piece in each
    for (const Segment& segment : m_segments) {
        if (std::size_t(parts.size()) == described)
            break;
        if (segment.row < 0 || named[std::size_t(segment.row)])
            continue;
        named[std::size_t(segment.row)] = true;
        const vlsm::PlannedSubnet& subnet = plan.subnets[std::size_t(segment.row)];
        parts.append(plan.requirements[subnet.requirement].name + u' ' + address::cidr_text(subnet.block));
    }
    QString text = u"按地址池的顺序：%1"_s.arg(parts.join(u"；"_s));
    if (plan.subnets.size() > described)
        text += u" 等，共 %1 个子网"_s.arg(plan.subnets.size());
    text += u"。"_s + vlsm::free_blocks_text(plan, 10);
    setAccessibleDescription(text);
}

} // namespace netcalc
