#include "calculators/window_names.h"
#include "forms/control_spec.h"
#include "program/menu_names.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::TestDesktop;
namespace menu = netcalc::menu_names;

namespace {

// How steep the picture's edges are, in grey levels per pixel: the sum of
// the squared steps between neighbouring pixels over the sum of the steps.
// A step of height h spread over w pixels adds h²/w and h, so the figure
// is the steps' height over their width, whatever the picture's size. A
// picture drawn at its own pixels keeps its edges one pixel wide at every
// size; one enlarged from fewer pixels spreads each edge over as many
// pixels as it was enlarged, and the figure falls by as much.
double edge_steepness(const QImage& picture)
{
    QImage on_white(picture.size(), QImage::Format_RGB32);
    on_white.fill(Qt::white);
    QPainter painter(&on_white);
    painter.drawImage(0, 0, picture);
    painter.end();

    double squares = 0, steps = 0;
    for (int y = 0; y < on_white.height(); ++y) {
        for (int x = 0; x < on_white.width(); ++x) {
            const int grey = qGray(on_white.pixel(x, y));
            for (const QPoint next : {QPoint(x + 1, y), QPoint(x, y + 1)}) {
                if (!on_white.rect().contains(next))
                    continue;
                const double step = std::abs(grey - qGray(on_white.pixel(next)));
                squares += step * step;
                steps += step;
            }
        }
    }
    return steps > 0 ? squares / steps : 0;
}

// The image's pixels alone, whatever screen it was taken on.
QImage device_pixels(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QScreen* screen_named(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class TestLauncherPictures : public QObject
{
    Q_OBJECT

public:
    // The screens of 100 to 300 % are the offscreen platform's, given in a
    // file of its own before the application starts; a platform the caller
    // configured stands.
    static void initMain()
    {
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(u"configfile="_s))
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" IPV4_SCALED_SCREENS);
    }

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void pictures_stay_sharp_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("maximised");
        for (const QString& screen : {u"100 %"_s, u"150 %"_s, u"200 %"_s, u"300 %"_s}) {
            QTest::newRow(qPrintable(screen)) << screen << false;
            QTest::newRow(qPrintable(screen + u", maximised"_s)) << screen << true;
        }
    }

    // On a scaled screen and in a maximised window each picture keeps edges
    // at least as steep as at design size on an unscaled screen: it was
    // drawn at the size it is shown at, not enlarged.
    void pictures_stay_sharp()
    {
        QFETCH(QString, screen);
        QFETCH(bool, maximised);
        QScreen* target = screen_named(screen);
        QVERIFY2(target, "the test's screens are missing: is QT_QPA_PLATFORM's configfile set?");

        const double design_steepness = [] {
            TestDesktop desktop;
            netcalc::Window* window = desktop.show(netcalc::window_names::menu);
            return edge_steepness(
                window->require<QWidget>(netcalc::element_name(menu::pictures, 0))->grab().toImage());
        }();

        TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::menu);
        QVERIFY(window);
        const QSize design = window->size();
        window->windowHandle()->setScreen(target);
        window->move(target->geometry().topLeft() + QPoint(40, 40));
        if (maximised)
            window->showMaximized();
        QTRY_COMPARE(window->devicePixelRatioF(), target->devicePixelRatio());
        if (maximised)
            QTRY_VERIFY(window->width() > design.width() * 2);

        for (int i = 0; i < 2; ++i) {
            auto* picture = window->require<QWidget>(netcalc::element_name(menu::pictures, i));
            const QImage image = picture->grab().toImage();
            const double steepness = edge_steepness(image);
            // The moving packet is drawn smoothed wherever it happens to
            // be, so a picture drawn at its own pixels may fall a hair
            // short of the design's figure; an enlarged one falls by its
            // enlargement, a third or more at these sizes.
            QVERIFY2(steepness >= design_steepness * 0.98,
                qPrintable(u"edges %1 grey levels a pixel, at design size %2"_s.arg(steepness).arg(
                    design_steepness)));
        }
    }

    void pictures_fill_the_screen_pixels_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("percent");
        QTest::newRow("150 %") << u"150 %"_s << 150;
        QTest::newRow("200 %") << u"200 %"_s << 200;
        QTest::newRow("300 %") << u"300 %"_s << 300;
    }

    // A scaled screen shows each picture as an unscaled one shows it in a
    // window enlarged as much: one picture pixel to each device pixel, not
    // the design size's pixels enlarged.
    void pictures_fill_the_screen_pixels()
    {
        QFETCH(QString, screen);
        QFETCH(int, percent);
        QScreen* target = screen_named(screen);
        QVERIFY2(target, "the test's screens are missing: is QT_QPA_PLATFORM's configfile set?");

        TestDesktop scaled_desktop;
        netcalc::Window* scaled = scaled_desktop.show(netcalc::window_names::menu);
        QVERIFY(scaled);
        scaled->windowHandle()->setScreen(target);
        scaled->move(target->geometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(scaled->devicePixelRatioF(), target->devicePixelRatio());
        const QImage on_scaled_screen
            = scaled->require<QWidget>(netcalc::element_name(menu::pictures, 1))->grab().toImage();

        TestDesktop plain_desktop;
        netcalc::Window* enlarged = plain_desktop.show(netcalc::window_names::menu);
        QVERIFY(enlarged);
        QCOMPARE(enlarged->devicePixelRatioF(), 1.0);
        enlarged->resize(enlarged->size() * percent / 100);
        auto* picture = enlarged->require<QWidget>(netcalc::element_name(menu::pictures, 1));
        QTRY_COMPARE(picture->size(), on_scaled_screen.size());
        const QImage on_plain_screen = picture->grab().toImage();

        QCOMPARE(device_pixels(on_scaled_screen), device_pixels(on_plain_screen));
    }
};

QTEST_MAIN(TestLauncherPictures)
#include "test_launcher_pictures.moc"
