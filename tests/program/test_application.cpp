#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/window_names.h"
#include "forms/text_file.h"
#include "forms/window.h"
#include "program/application.h"
#include "program/menu_names.h"
#include "tests/support/files.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program's loaded window of that name, found as the user sees it.
netcalc::Window* shown_window(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<netcalc::Window*>(widget);
    }
    return nullptr;
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The program as main() starts it writes its files in the system's code
    // page: UTF-8 on Linux. The bytes of code page 936 are the text file
    // test's.
    void the_program_writes_files_in_the_system_code_page()
    {
#ifdef Q_OS_LINUX
        netcalc::Application program(QApplication::arguments());
        program.start();
        netcalc::Window* launcher = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == netcalc::window_names::menu)
                launcher = qobject_cast<netcalc::Window*>(widget);
        }
        QVERIFY(launcher);
        const netcalc::FileEncoding& encoding = launcher->manager().file_encoding();
        QCOMPARE(netcalc::encode_lines({u"子网到"_s}, encoding),
            QByteArray("\xe5\xad\x90\xe7\xbd\x91\xe5\x88\xb0\r\n"));
#else
        QSKIP("The system code page is the machine's own here");
#endif
    }

    // The real program as the desktop entry starts it: its own folder in
    // the documents folder, and the user's temp.txt in the home directory,
    // where the menu starts programs, untouched.
    void a_menu_start_writes_into_the_programs_own_folder()
    {
#ifdef Q_OS_LINUX
        netcalc::test::FakeHome home;
        // An opener that only takes note, so no editor opens.
        QTemporaryDir bin;
        const QString opened = bin.filePath(u"opened"_s);
        {
            QFile opener(bin.filePath(u"xdg-open"_s));
            QVERIFY(opener.open(QIODevice::WriteOnly));
            opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + opened.toUtf8() + "\"\n");
            QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":/usr/bin:/bin");
        // A message box would wait for a click; this one is closed and told.
        QStringList messages;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&messages] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                messages.append(box->findChild<QLabel*>(u"qt_msgbox_label"_s)->text());
                box->close();
            }
        });
        closer.start(50);
        {
            netcalc::Application program({u"ipv4-toolkit"_s, u"--from-menu"_s});
            program.start();
            netcalc::test::click(shown_window(netcalc::window_names::menu), netcalc::menu_names::open_mask_checker);
            netcalc::test::click(shown_window(netcalc::window_names::mask_checker), netcalc::mask_checker_names::send_report);
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 10000);
        }
        qputenv("PATH", path);

        const QString own = home.path(u"Documents/IPv4 网络计算器/temp.txt"_s);
        QVERIFY(netcalc::test::read_all(own).startsWith("ipv4-toolkit "));
        QCOMPARE(netcalc::test::read_all(opened), own.toUtf8());
        QVERIFY(home.untouched(u"temp.txt"_s));
        QCOMPARE(messages, QStringList());
#else
        QSKIP("The documents folder of a menu start comes from the desktop's HOME on Linux");
#endif
    }
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
