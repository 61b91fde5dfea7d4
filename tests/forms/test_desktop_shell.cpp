#include "forms/shell.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stand-in for the desktop's opener, alone on PATH while it lives: a
// script with the body given, or none at all.
class FakeOpener
{
public:
    explicit FakeOpener(const QByteArray& body) : m_path(qgetenv("PATH"))
    {
        if (!body.isEmpty()) {
            QFile script(m_bin.filePath(u"xdg-open"_s));
            if (script.open(QIODevice::WriteOnly)) {
                script.write("#!/bin/sh\n" + body);
                script.setPermissions(script.permissions() | QFile::ExeOwner);
            }
        }
        // Without one, the system's own must not be found either.
        qputenv("PATH", m_bin.path().toLocal8Bit() + (body.isEmpty() ? "" : ":/usr/bin:/bin"));
    }
    ~FakeOpener() { qputenv("PATH", m_path); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QString path(const QString& name) const { return m_bin.filePath(name); }

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};

} // namespace

// The real shell, with a stand-in for the desktop's opener first on PATH.
class TestDesktopShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void opens_the_file_by_its_absolute_path_without_waiting()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows runs the command line itself");
#else
        QTemporaryDir work;
        QTemporaryDir records;
        const QByteArray record = records.filePath(u"opened"_s).toUtf8();
        FakeOpener opener("printf '%s\\n' \"$#\" \"$1\" > \"" + record + ".part\"\nmv \"" + record + ".part\" \""
            + record + "\"\n");
        const QString old_dir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));

        netcalc::DesktopShell shell;
        int failures = 0;
        const bool started
            = shell.run({u"subnet.bat"_s, u"子网 list.txt"_s, netcalc::ShellWindow::MinimisedWithoutFocus},
                [&failures](const netcalc::ShellFailure&) { ++failures; });

        QDir::setCurrent(old_dir);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QString::fromUtf8(record)), 10000);
        QFile result(QString::fromUtf8(record));
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(result.readAll()).split(u'\n');
        QCOMPARE(lines.value(0), u"1"_s); // one argument, blanks and all
        QCOMPARE(lines.value(1), QDir(work.path()).filePath(u"子网 list.txt"_s));
        QCOMPARE(failures, 0);
#endif
    }

    // What the opener's end says reaches the one who asked, from the event
    // loop: the window never waits for it.
    void an_opener_that_fails_is_reported_data()
    {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("exit_status");
        QTest::newRow("it opens the file") << QByteArray("exit 0\n") << false << true << 0;
        QTest::newRow("it finds no application") << QByteArray("exit 4\n") << true << true << 4;
        QTest::newRow("it is killed") << QByteArray("kill -9 $$\n") << true << true << -1;
        QTest::newRow("there is no opener") << QByteArray() << true << false << 0;
    }

    void an_opener_that_fails_is_reported()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows runs the command line itself");
#else
        QFETCH(QByteArray, opener);
        QFETCH(bool, fails);
        QFETCH(bool, started);
        QFETCH(int, exit_status);
        FakeOpener fake(opener.isEmpty() ? opener : "touch \"$0.done\"\n" + opener);
        netcalc::DesktopShell shell;
        std::optional<netcalc::ShellFailure> failure;
        shell.run({u"notepad temp.txt"_s, u"temp.txt"_s, netcalc::ShellWindow::MaximisedWithFocus},
            [&failure](const netcalc::ShellFailure& reported) { failure = reported; });
        if (fails) {
            QTRY_VERIFY_WITH_TIMEOUT(failure.has_value(), 10000);
            QCOMPARE(failure->started, started);
            QCOMPARE(failure->exit_status, exit_status);
        } else {
            // Its first act; its end follows at once.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.path(u"xdg-open.done"_s)), 10000);
            QTest::qWait(200);
            QVERIFY(!failure.has_value());
        }
#endif
    }
};

QTEST_GUILESS_MAIN(TestDesktopShell)
#include "test_desktop_shell.moc"
