#include "forms/shell.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The real shell, with a stand-in for the desktop's opener first on PATH.
class TestDesktopShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ipv4::test::pin_locale(); }

    void opens_the_file_by_its_absolute_path_without_waiting()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows runs the command line itself");
#else
        QTemporaryDir bin;
        QTemporaryDir work;
        const QString record = bin.filePath(u"opened"_s);
        const QString opener = bin.filePath(u"xdg-open"_s);
        {
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record.toUtf8()
                + ".part\"\n"
                  "mv \""
                + record.toUtf8() + ".part\" \"" + record.toUtf8() + "\"\n");
            QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        }
        const QByteArray old_path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + old_path);
        const QString old_dir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));

        ipv4::DesktopShell shell;
        const bool started
            = shell.run({u"subnet.bat"_s, u"子网 list.txt"_s, ipv4::ShellWindow::MinimisedWithoutFocus});

        QDir::setCurrent(old_dir);
        qputenv("PATH", old_path);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile result(record);
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(result.readAll()).split(u'\n');
        QCOMPARE(lines.value(0), u"1"_s); // one argument, blanks and all
        QCOMPARE(lines.value(1), QDir(work.path()).filePath(u"子网 list.txt"_s));
#endif
    }
};

QTEST_GUILESS_MAIN(TestDesktopShell)
#include "test_desktop_shell.moc"
