#include "program/desktop_integration.h"
#include "tests/desktop/readability.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <vector>

using namespace Qt::Literals::StringLiterals;

class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_style_on_the_command_line_is_the_users_choice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("override");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("nothing") << QStringList{} << QString() << false;
        QTest::newRow("-style NAME") << QStringList{u"-style"_s, u"Adwaita"_s} << QString() << true;
        QTest::newRow("-style=NAME") << QStringList{u"-style=Windows"_s} << QString() << true;
        QTest::newRow("--style NAME") << QStringList{u"--style"_s, u"Fusion"_s} << QString() << true;
        QTest::newRow("--style=NAME") << QStringList{u"--style=kvantum"_s} << QString() << true;
        QTest::newRow("a style sheet is no style")
            << QStringList{u"-stylesheet"_s, u"a.qss"_s} << QString() << false;
        QTest::newRow("QT_STYLE_OVERRIDE") << QStringList{} << u"Adwaita-Dark"_s << true;
    }

    void a_style_on_the_command_line_is_the_users_choice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, override);
        QFETCH(bool, chosen);
        const QByteArray saved = qgetenv("QT_STYLE_OVERRIDE");
        qputenv("QT_STYLE_OVERRIDE", override.toUtf8());
        std::vector<QByteArray> bytes{"ipv4-toolkit"};
        for (const QString& argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        const bool found = netcalc::style_chosen_by_user(int(argv.size()), argv.data());
        qputenv("QT_STYLE_OVERRIDE", saved);
        QCOMPARE(found, chosen);
    }

    // The pinned style keeps the palette the desktop set.
    void fusion_is_pinned_with_the_desktops_palette()
    {
        QApplication::setStyle(u"Windows"_s);
        QApplication::setPalette(netcalc::test::dark_palette());
        netcalc::settle_on_desktop(false);
        QCOMPARE(QApplication::style()->name(), u"fusion"_s);
        QCOMPARE(QApplication::palette().color(QPalette::Window),
            netcalc::test::dark_palette().color(QPalette::Window));
        QCOMPARE(QGuiApplication::desktopFileName(), u"io.github.ipv4_toolkit"_s);
        QCOMPARE(QCoreApplication::applicationName(), u"ipv4-toolkit"_s);
    }

    void a_style_the_user_chose_stays()
    {
        QApplication::setStyle(u"Windows"_s);
        netcalc::settle_on_desktop(true);
        QCOMPARE(QApplication::style()->name(), u"windows"_s);
    }
};

QTEST_MAIN(TestDesktopIntegration)
#include "test_desktop_integration.moc"
