#include "calculators/window_names.h"
#include "tests/desktop/readability.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestReadableColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ipv4::test::pin_locale();
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    }

    void every_text_stands_out_from_its_background_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dark");
        for (const QString& window : ipv4::test::every_window_name()) {
            QTest::addRow("%s, light scheme", qPrintable(window)) << window << false;
            QTest::addRow("%s, dark scheme", qPrintable(window)) << window << true;
        }
    }

    // WCAG AA asks 4.5:1 of body text.
    void every_text_stands_out_from_its_background()
    {
        QFETCH(QString, window);
        QFETCH(bool, dark);
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(dark ? ipv4::test::dark_palette() : QApplication::style()->standardPalette());
        ipv4::test::TestDesktop desktop_session;
        ipv4::Window* shown = desktop_session.show(window);
        QVERIFY(shown);
        for (const ipv4::Control& control : shown->controls()) {
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                const auto colours = ipv4::test::text_colours(control, group);
                if (!colours)
                    continue;
                const double ratio = ipv4::test::contrast_ratio(colours->first, colours->second);
                QVERIFY2(ratio >= 4.5,
                    qPrintable(u"%1: %2 on %3 is %4:1"_s.arg(control.name(), colours->first.name(),
                        colours->second.name(), QString::number(ratio, 'f', 2))));
            }
        }
        QApplication::setPalette(desktop);
    }
};

QTEST_MAIN(TestReadableColours)
#include "test_readable_colours.moc"
