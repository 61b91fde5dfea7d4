// Box borders on the pixels a window draws at the scale factor this run
// is given (QT_SCALE_FACTOR, or QT_FONT_DPI over 96): CTest runs it at
// every scale from 1 to 2 in quarter steps.
#include "calculators/window_names.h"
#include "forms/simple_controls.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The scale factor the environment asks of Qt.
qreal asked_scale()
{
    bool ok = false;
    if (const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok); ok)
        return factor;
    if (const qreal dpi = qEnvironmentVariable("QT_FONT_DPI").toDouble(&ok); ok)
        return dpi / 96;
    return 1;
}

bool has_border(const QWidget& widget)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return box->hasFrame();
    if (const auto* frame = qobject_cast<const QFrame*>(&widget))
        return frame->frameShape() != QFrame::NoFrame;
    return false;
}

// What the box paints inside its border: a text box its base, a frame the
// window colour.
QColor fill_of(const QWidget& box)
{
    const bool is_text_box = qobject_cast<const QLineEdit*>(&box) || qobject_cast<const QAbstractScrollArea*>(&box);
    return box.palette().color(is_text_box ? QPalette::Base : QPalette::Window);
}

// A border's pixel is of neither the colour inside nor that around the box.
bool is_border(QColor pixel, QColor fill, QColor around)
{
    const auto differs = [pixel](QColor other) {
        return std::max({std::abs(pixel.red() - other.red()), std::abs(pixel.green() - other.green()),
                   std::abs(pixel.blue() - other.blue())})
            >= 12;
    };
    return differs(fill) && differs(around);
}

// The sides of the box that have no whole border line in the window's
// image: along each side, leaving out the rounded corners, some row (or
// column) of device pixels within one logical pixel and one device pixel
// of the box's edge must be border from end to end.
QStringList broken_sides(const QImage& image, const QWidget& box)
{
    const qreal scale = image.devicePixelRatio();
    // A frame draws its edge around its frame rectangle: a captioned one
    // starts half a line down, where the caption's middle is.
    const auto* frame = qobject_cast<const QFrame*>(&box);
    const QRect drawn = frame && !qobject_cast<const QAbstractScrollArea*>(&box) ? frame->frameRect() : box.rect();
    const QRectF area(QPointF(box.mapTo(box.window(), drawn.topLeft())) * scale, QSizeF(drawn.size()) * scale);
    // The caption stands in a gap of the top edge, a character in from the
    // left: the edge must be whole from there on.
    const auto* captioned = qobject_cast<const netcalc::Frame*>(&box);
    const qreal caption_end = captioned && !captioned->caption().isEmpty()
        ? (box.fontMetrics().horizontalAdvance(captioned->caption()) + 3 * box.fontMetrics().averageCharWidth()) * scale
        : 0;
    const QColor fill = fill_of(box);
    const QColor around = box.parentWidget()->palette().color(QPalette::Window);
    const int band = int(std::ceil(scale));
    const qreal corner = 4 * scale;
    const auto line_is_whole = [&](bool across, int at, qreal from, qreal to) {
        for (int along = int(std::ceil(from)); along < int(to); ++along) {
            const QPoint point = across ? QPoint(along, at) : QPoint(at, along);
            if (!image.rect().contains(point) || !is_border(image.pixelColor(point), fill, around))
                return false;
        }
        return true;
    };
    // first: the outermost device row or column on the side's side.
    const auto side_is_whole = [&](bool across, int first, int inwards, qreal from, qreal to) {
        for (int step = 0; step <= band; ++step) {
            if (line_is_whole(across, first + step * inwards, from + corner, to - corner))
                return true;
        }
        return false;
    };
    // A scroll bar, where one shows, stands on the frame's last device
    // rows at a fractional scale as the style draws it: only the sides and
    // the stretch of the bottom it leaves are the frame's to keep whole.
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(&box);
    const bool bar_on_right = scrolled && scrolled->verticalScrollBar()->isVisible();
    const qreal bottom_end
        = bar_on_right ? area.right() - scrolled->verticalScrollBar()->width() * scale : area.right();
    QStringList broken;
    if (!side_is_whole(true, int(std::floor(area.top())), 1, area.left() + caption_end, area.right()))
        broken.append(u"top"_s);
    if (!side_is_whole(true, int(std::ceil(area.bottom())) - 1, -1, area.left(), bottom_end))
        broken.append(u"bottom"_s);
    if (!side_is_whole(false, int(std::floor(area.left())), 1, area.top(), area.bottom()))
        broken.append(u"left"_s);
    if (!bar_on_right && !side_is_whole(false, int(std::ceil(area.right())) - 1, -1, area.top(), area.bottom()))
        broken.append(u"right"_s);
    return broken;
}

} // namespace

class TestWholeBorders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    }

    void every_box_keeps_its_border_all_around_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : netcalc::test::every_window_name())
            QTest::newRow(qPrintable(window)) << window;
    }

    // Rounded to logical pixels and then scaled, a box's edges land on
    // fractions of device pixels, where a neighbour's paint can take the
    // border's last row.
    void every_box_keeps_its_border_all_around()
    {
        QFETCH(QString, window);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* shown = desktop.show(window);
        QVERIFY(shown);
        const QImage image = shown->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), asked_scale());
        QStringList broken;
        for (const netcalc::Control& control : shown->controls()) {
            if (!has_border(*control.widget()))
                continue;
            if (const QStringList sides = broken_sides(image, *control.widget()); !sides.isEmpty())
                broken.append(control.name() + u": "_s + sides.join(u", "_s));
        }
        QVERIFY2(broken.isEmpty(),
            qPrintable(u"at scale %1 no whole border on "_s.arg(asked_scale()) + broken.join(u"; "_s)));
    }
};

QTEST_MAIN(TestWholeBorders)
#include "test_whole_borders.moc"
