#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "forms/text_file.h"
#include "program/menu_names.h"
#include "program/start_options.h"
#include "tests/support/files.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::FakeHome;
using netcalc::test::read_all;
using netcalc::test::TestDesktop;
namespace names = netcalc::window_names;

namespace {

const QStringList from_menu{u"ipv4-toolkit"_s, u"--from-menu"_s};
const QStringList from_terminal{u"ipv4-toolkit"_s};

// The program as started with `arguments`, in the checker or the subnet
// calculator, after one click on its file command.
void run_file_command(TestDesktop& desktop, const QStringList& arguments, const QString& calculator)
{
    desktop.windows.set_file_folder(netcalc::file_folder_for(arguments));
    netcalc::Window* menu = desktop.show(names::menu);
    const bool checker = calculator == names::mask_checker;
    netcalc::test::click(menu, checker ? netcalc::menu_names::open_mask_checker : netcalc::menu_names::open_subnetter);
    netcalc::test::click(desktop.loaded(calculator),
        checker ? netcalc::mask_checker_names::send_report : netcalc::subnetter_names::list_subnets);
}

} // namespace

class TestMenuStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void only_the_menu_option_picks_the_programs_folder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("own_folder");
        QTest::newRow("from a terminal") << from_terminal << false;
        QTest::newRow("from the menu") << from_menu << true;
        QTest::newRow("the option after another argument")
            << QStringList{u"ipv4-toolkit"_s, u"-x"_s, u"--from-menu"_s} << true;
        QTest::newRow("one dash, as the usage check takes it")
            << QStringList{u"ipv4-toolkit"_s, u"-from-menu"_s} << true;
        QTest::newRow("another argument") << QStringList{u"ipv4-toolkit"_s, u"--from-men"_s} << false;
        QTest::newRow("the program's own name is no option") << QStringList{u"--from-menu"_s} << false;
    }

    void only_the_menu_option_picks_the_programs_folder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, own_folder);
        FakeHome home;
        const netcalc::FileFolder folder = netcalc::file_folder_for(arguments);
        QCOMPARE(folder.path(), own_folder ? home.path(u"Documents/IPv4 网络计算器"_s) : QString());
    }

    void the_folder_is_in_the_users_documents_folder()
    {
        FakeHome home;
        // A Chinese desktop names the documents folder in the user's
        // directory list.
        QDir().mkpath(home.path(u".config"_s));
        netcalc::write_text_file(home.path(u".config/user-dirs.dirs"_s), {u"XDG_DOCUMENTS_DIR=\"$HOME/文档\""_s},
            netcalc::FileEncoding::named("UTF-8"));
        QCOMPARE(netcalc::own_files_folder(), home.path(u"文档/IPv4 网络计算器"_s));
    }

    void a_menu_start_leaves_the_users_own_files_alone_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        QTest::newRow("match report") << names::mask_checker << QStringList{u"temp.txt"_s} << u"temp.txt"_s;
        QTest::newRow("subnet list") << names::subnetter << QStringList{u"子网.txt"_s, u"subnet.bat"_s}
                                     << u"子网.txt"_s;
    }

    void a_menu_start_leaves_the_users_own_files_alone()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        FakeHome home;
        TestDesktop desktop;
        run_file_command(desktop, from_menu, calculator);

        const QString folder = home.path(u"Documents/IPv4 网络计算器"_s);
        for (const QString& file : files) {
            QVERIFY2(home.untouched(file), qPrintable(file));
            QVERIFY2(QFile::exists(QDir(folder).filePath(file)), qPrintable(file));
        }
        QCOMPARE(desktop.shell.requests.size(), 1);
        QCOMPARE(desktop.shell.requests[0].file, QDir(folder).filePath(opened));
        QVERIFY(desktop.messages.messages.isEmpty());
    }

    void a_terminal_start_writes_into_the_current_directory()
    {
        FakeHome home;
        QTemporaryDir work;
        QDir::setCurrent(work.path());
        TestDesktop desktop;
        run_file_command(desktop, from_terminal, names::mask_checker);
        QVERIFY(read_all(QDir(work.path()).filePath(u"temp.txt"_s)).startsWith("ipv4-toolkit "));
        QCOMPARE(desktop.shell.requests.size(), 1);
        QCOMPARE(desktop.shell.requests[0].command_line, u"notepad temp.txt"_s);
        QCOMPARE(desktop.shell.requests[0].file, u"temp.txt"_s);
        QVERIFY(home.untouched(u"temp.txt"_s));
        QVERIFY(!QFile::exists(home.path(u"Documents"_s)));
    }

    // The message names the folder that could not be made and why, so the
    // user knows what to mend; nothing is written or opened.
    void a_folder_that_cannot_be_made_is_named_in_the_message_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the documents folder should be")
            << u"file"_s << u"Documents"_s << u"已有同名的文件"_s;
        QTest::newRow("a documents folder without write permission")
            << u"read-only"_s << u"Documents/IPv4 网络计算器"_s << u"没有写入权限"_s;
    }

    void a_folder_that_cannot_be_made_is_named_in_the_message()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        FakeHome home;
        const QString documents = home.path(u"Documents"_s);
        const auto writable = qScopeGuard([&documents] {
            QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (obstacle == u"file") {
            netcalc::write_text_file(documents, {}, netcalc::FileEncoding::named("UTF-8"));
        } else {
            QVERIFY(QDir().mkdir(documents));
            QVERIFY(QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner));
            if (QDir().mkdir(home.path(u"Documents/probe"_s)))
                QSKIP("Permissions do not hold here (run as root)");
        }
        TestDesktop desktop;
        run_file_command(desktop, from_menu, names::mask_checker);
        QVERIFY(desktop.shell.requests.isEmpty());
        QCOMPARE(desktop.messages.messages.size(), 1);
        QCOMPARE(desktop.messages.messages[0].text, u"无法创建文件夹 “%1”：%2"_s.arg(home.path(folder), reason));
        QVERIFY(home.untouched(u"temp.txt"_s));
    }
};

QTEST_MAIN(TestMenuStart)
#include "test_menu_start.moc"
