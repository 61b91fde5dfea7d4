#include "tests/desktop/readability.h"

#include "calculators/window_names.h"

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>

namespace netcalc::test {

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

QPalette high_contrast_palette(bool inverse)
{
    const QColor ground = inverse ? Qt::white : Qt::black;
    const QColor ink = inverse ? Qt::black : Qt::white;
    QPalette palette(ink, ground, ink, ground, ground, ink, ink, ground, ground);
    palette.setColor(QPalette::Highlight, inverse ? QColor(0x37, 0x00, 0x6e) : QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, inverse ? Qt::white : Qt::black);
    palette.setColor(QPalette::PlaceholderText, ink);
    return palette;
}

void add_rows_for_every_calculator_and_scheme(const QStringList& windows)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("palette");
    const std::pair<const char*, QPalette> schemes[] = {{"dark scheme", dark_palette()},
        {"high contrast", high_contrast_palette(false)}, {"high contrast inverse", high_contrast_palette(true)}};
    const QStringList shown = windows.isEmpty()
        ? QStringList{window_names::subnetter, window_names::mask_checker, window_names::decimal}
        : windows;
    for (const QString& window : shown) {
        for (const auto& [scheme, palette] : schemes)
            QTest::addRow("%s, %s", qPrintable(window), scheme) << window << palette;
    }
}

std::vector<std::vector<QColor>> lines_along_side(const QImage& image, int side, int depth, int corner)
{
    std::vector<std::vector<QColor>> lines;
    const bool across = side == 0 || side == 2; // top, right, bottom, left
    const int length = across ? image.width() : image.height();
    for (int step = 0; step < depth; ++step) {
        const int at = side == 0 ? step : side == 2 ? image.height() - 1 - step : side == 3 ? step : image.width() - 1 - step;
        std::vector<QColor>& line = lines.emplace_back();
        for (int along = corner; along < length - corner; ++along)
            line.push_back(across ? image.pixelColor(along, at) : image.pixelColor(at, along));
    }
    return lines;
}

namespace {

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

double drawn_text_contrast(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    std::map<QRgb, int> pixels;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++pixels[image.pixel(x, y) | 0xff000000];
    }
    if (pixels.empty())
        return 1;
    const QColor background(std::max_element(pixels.begin(), pixels.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first);
    double best = 1;
    for (const auto& [pixel, count] : pixels)
        best = std::max(best, contrast_ratio(QColor(pixel), background));
    return best;
}

} // namespace netcalc::test
