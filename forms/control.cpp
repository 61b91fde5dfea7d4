#include "forms/control.h"

#include "forms/layout_units.h"
#include "forms/line_control.h"

#include <cmath>

namespace netcalc {

Control::Control(QString name, ControlKind kind, QWidget* widget)
    : m_name(std::move(name)), m_kind(kind), m_widget(widget)
{
    m_widget->setObjectName(m_name);
}

bool Control::has(ControlProperty property) const
{
    const bool is_line = m_kind == ControlKind::Line;
    switch (property) {
    case ControlProperty::X1:
    case ControlProperty::X2:
    case ControlProperty::Y1:
    case ControlProperty::Y2:
        return is_line;
    case ControlProperty::Left:
    case ControlProperty::Top:
    case ControlProperty::Width:
    case ControlProperty::Height:
        return !is_line;
    case ControlProperty::FontSize:
        return !is_line && m_kind != ControlKind::HorizontalScrollBar && m_kind != ControlKind::Picture;
    }
    return false;
}

std::optional<double> Control::property(ControlProperty property) const
{
    if (!m_widget || !has(property))
        return std::nullopt;
    switch (property) {
    case ControlProperty::FontSize:
        return m_widget->font().pointSizeF();
    case ControlProperty::Left:
        return m_box.left();
    case ControlProperty::Top:
        return m_box.top();
    case ControlProperty::Width:
        return m_box.width();
    case ControlProperty::Height:
        return m_box.height();
    case ControlProperty::X1:
        return m_line.x1();
    case ControlProperty::X2:
        return m_line.x2();
    case ControlProperty::Y1:
        return m_line.y1();
    case ControlProperty::Y2:
        return m_line.y2();
    }
    return std::nullopt;
}

std::optional<double> Control::property(QStringView name) const
{
    const auto known = control_property_named(name);
    return known ? property(*known) : std::nullopt;
}

bool Control::set_property(ControlProperty property, double value)
{
    if (!m_widget || !has(property) || !std::isfinite(value))
        return false;
    QRectF box = m_box;
    QLineF line = m_line;
    switch (property) {
    case ControlProperty::FontSize:
        return apply_font_size(value);
    case ControlProperty::Left:
        box.moveLeft(value);
        return apply_box(box);
    case ControlProperty::Top:
        box.moveTop(value);
        return apply_box(box);
    case ControlProperty::Width:
        box.setWidth(value);
        return apply_box(box);
    case ControlProperty::Height:
        box.setHeight(value);
        return apply_box(box);
    case ControlProperty::X1:
        line.setP1({value, line.y1()});
        return apply_line(line);
    case ControlProperty::X2:
        line.setP2({value, line.y2()});
        return apply_line(line);
    case ControlProperty::Y1:
        line.setP1({line.x1(), value});
        return apply_line(line);
    case ControlProperty::Y2:
        line.setP2({line.x2(), value});
        return apply_line(line);
    }
    return false;
}

bool Control::set_property(QStringView name, double value)
{
    const auto known = control_property_named(name);
    return known && set_property(*known, value);
}

void Control::place(const QRectF& twips) { (void)apply_box(twips); }

void Control::place_line(const QLineF& twips) { (void)apply_line(twips); }

bool Control::apply_box(const QRectF& twips)
{
    if (twips.width() < 0 || twips.height() < 0)
        return false;
    // Round the edges rather than the sizes, so that neighbouring controls
    // keep meeting where they were designed to meet.
    const auto left = twips_to_pixels(twips.left());
    const auto top = twips_to_pixels(twips.top());
    const auto right = twips_to_pixels(twips.left() + twips.width());
    const auto bottom = twips_to_pixels(twips.top() + twips.height());
    if (!left || !top || !right || !bottom)
        return false;
    m_box = twips;
    const QRect pixels(*left, *top, *right - *left, *bottom - *top);
    if (m_held)
        m_pending = pixels;
    else if (m_widget->geometry() != pixels)
        m_widget->setGeometry(pixels);
    return true;
}

void Control::release_geometry()
{
    m_held = false;
    if (m_pending && m_widget && m_widget->geometry() != *m_pending)
        m_widget->setGeometry(*m_pending);
    m_pending.reset();
}

bool Control::apply_line(const QLineF& twips)
{
    auto* line = qobject_cast<LineControl*>(m_widget.data());
    if (!line || !line->set_end_points(twips))
        return false;
    m_line = twips;
    return true;
}

bool Control::apply_font_size(double points)
{
    // Qt has no use for sizes of zero or below, nor for absurdly large ones.
    if (!(points > 0.0 && points <= 1000.0))
        return false;
    QFont font = m_widget->font();
    if (font.pointSizeF() != points) {
        font.setPointSizeF(points);
        m_widget->setFont(font);
    }
    return true;
}

} // namespace netcalc
