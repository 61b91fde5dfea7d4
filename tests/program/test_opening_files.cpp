#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "program/menu_names.h"
#include "tests/support/files.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::TestDesktop;
namespace names = netcalc::window_names;

Q_DECLARE_METATYPE(netcalc::ShellFailure)

// A written file that the shell cannot open is named to the user, so that
// it can be opened by hand: at once when nothing could be started, later
// when the opener reports failure.
class TestOpeningFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_file_that_cannot_be_opened_is_named_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<netcalc::ShellFailure>("failure");
        QTest::addColumn<QString>("reason");
        for (const auto& [calculator, file] : {std::pair{names::mask_checker, u"temp.txt"_s},
                 std::pair{names::subnetter, u"子网.txt"_s}}) {
            const QByteArray name = calculator.toUtf8();
            QTest::addRow("%s: no opener starts", name.constData())
                << calculator << file << false << netcalc::ShellFailure{false, 0} << u"无法启动打开它的程序"_s;
            QTest::addRow("%s: the opener fails", name.constData())
                << calculator << file << true << netcalc::ShellFailure{true, 4}
                << u"打开它的程序报告失败（退出状态 4）"_s;
            QTest::addRow("%s: the opener crashes", name.constData())
                << calculator << file << true << netcalc::ShellFailure{true, -1} << u"打开它的程序意外退出"_s;
        }
    }

    void a_file_that_cannot_be_opened_is_named()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, file);
        QFETCH(bool, starts);
        QFETCH(netcalc::ShellFailure, failure);
        QFETCH(QString, reason);
        netcalc::test::InTemporaryDirectory directory;
        TestDesktop desktop;
        desktop.shell.starts = starts;
        netcalc::Window* menu = desktop.show(names::menu);
        const bool checker = calculator == names::mask_checker;
        netcalc::test::click(menu, checker ? netcalc::menu_names::open_mask_checker : netcalc::menu_names::open_subnetter);
        netcalc::Window* window = desktop.loaded(calculator);
        QVERIFY(window);
        netcalc::test::click(
            window, checker ? netcalc::mask_checker_names::send_report : netcalc::subnetter_names::list_subnets);
        QCOMPARE(desktop.shell.requests.size(), 1);
        if (starts) {
            QVERIFY(desktop.messages.messages.isEmpty());
            desktop.shell.fail_last(failure);
        }

        QCOMPARE(desktop.messages.messages.size(), 1);
        QCOMPARE(desktop.messages.messages[0].title, window->windowTitle());
        const QString path = QDir::toNativeSeparators(directory.path(file));
        QCOMPARE(desktop.messages.messages[0].text, u"无法打开文件 “%1”：%2。请手动打开它"_s.arg(path, reason));
    }
};

QTEST_MAIN(TestOpeningFiles)
#include "test_opening_files.moc"
