#include "tests/desktop/readability.h"

#include <QWidget>
#include <cmath>

namespace ipv4::test {

QPalette dark_palette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    return dark;
}

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The colour behind a widget that does not fill its own background: that of
// the nearest ancestor that does, or of the window.
QColor window_colour_behind(const QWidget& widget, QPalette::ColorGroup group)
{
    const QWidget* filler = &widget;
    while (!filler->autoFillBackground() && !filler->isWindow() && filler->parentWidget())
        filler = filler->parentWidget();
    return filler->palette().color(group, QPalette::Window);
}

} // namespace

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<std::pair<QColor, QColor>> text_colours(const Control& control, QPalette::ColorGroup group)
{
    const QWidget& widget = *control.widget();
    const QPalette& palette = widget.palette();
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return std::pair{palette.color(group, QPalette::WindowText), window_colour_behind(widget, group)};
    case ControlKind::TextBox:
    case ControlKind::MultiLineTextBox:
    case ControlKind::Table:
        return std::pair{palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)};
    case ControlKind::CommandButton:
    case ControlKind::ComboBox:
        return std::pair{palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)};
    default:
        return std::nullopt;
    }
}

} // namespace ipv4::test
