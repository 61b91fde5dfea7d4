#include "tests/support/test_locale.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The real program, started with no display and Qt's X11 platform: only
// what needs no display, or what -platform offscreen lets start, can work.
QProcess* start_program(QObject* parent, const QStringList& arguments)
{
    auto* program = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(IPV4_PROGRAM), arguments);
    return program;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void answers_and_refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");      // contained in the standard output
        QTest::addColumn<QString>("error");       // contained in the standard error
        QTest::addColumn<QStringList>("unnamed"); // quoted nowhere in the standard error

        const QString usage = u"用法：ipv4-toolkit [选项]"_s;
        const QString version = u"ipv4-toolkit "_s + QStringLiteral(IPV4_VERSION) + u'\n';
        const QString hint = u"请用 “ipv4-toolkit --help” 查看可用的选项。"_s;
        QTest::newRow("--help needs no display")
            << QStringList{u"--help"_s} << 0 << usage << QString() << QStringList();
        QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << usage << QString() << QStringList();
        QTest::newRow("help lists --version")
            << QStringList{u"-help"_s} << 0 << u"-v, --version"_s << QString() << QStringList();
        QTest::newRow("help lists --from-menu")
            << QStringList{u"--help"_s} << 0 << u"  --from-menu "_s << QString() << QStringList();
        QTest::newRow("--version needs no display")
            << QStringList{u"--version"_s} << 0 << version << QString() << QStringList();
        QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << version << QString() << QStringList();
        QTest::newRow("unknown option after Qt's own")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s, u"Fusion"_s, u"--colour=red"_s} << 2
            << QString() << u"ipv4-toolkit：未知的选项 “--colour”\n"_s + hint
            << QStringList{u"“-platform”"_s, u"“offscreen”"_s, u"“-style”"_s, u"“Fusion”"_s};
        QTest::newRow("Qt's -reverse is no -v")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-reverse"_s, u"-x"_s} << 2 << QString()
            << u"未知的选项 “-x”"_s << QStringList{u"“-reverse”"_s};
        QTest::newRow("Qt's -style without a style")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s} << 2 << QString()
            << u"ipv4-toolkit：选项 “-style” 缺少值\n"_s + hint << QStringList{u"未知"_s};
        QTest::newRow("an argument") << QStringList{u"-platform"_s, u"offscreen"_s, u"notes.txt"_s} << 2
                                     << QString() << u"ipv4-toolkit：本程序不接受参数：“notes.txt”\n"_s + hint
                                     << QStringList{u"“offscreen”"_s};
    }

    void answers_and_refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QFETCH(QStringList, unnamed);

        QProcess* program = start_program(this, arguments);
        QVERIFY2(program->waitForFinished(60000), "the program did not end");
        // Windows ends the lines of a text stream with CR LF.
        const QString out = QString::fromUtf8(program->readAllStandardOutput()).remove(u'\r');
        const QString err = QString::fromUtf8(program->readAllStandardError()).remove(u'\r');
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QVERIFY2(program->exitCode() == status,
            qPrintable(u"exit status %1, error stream: %2"_s.arg(program->exitCode()).arg(err)));
        QVERIFY2(out.contains(output), qPrintable(out));
        QVERIFY2(err.contains(error), qPrintable(err));
        if (status == 0)
            QVERIFY2(!err.contains(u"ipv4-toolkit："_s), qPrintable(err));
        for (const QString& word : unnamed)
            QVERIFY2(!err.contains(word), qPrintable(err));
    }

    // Options the program takes: the windows come up, so the program is
    // still running when it has had the time to refuse them.
    void accepted_options_start_the_program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("Qt's -platform and -style")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style"_s, u"Fusion"_s};
        QTest::newRow("the desktop entry's --from-menu")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"--from-menu"_s};
    }

    void accepted_options_start_the_program()
    {
        QFETCH(QStringList, arguments);
        QProcess* program = start_program(this, arguments);
        QVERIFY(program->waitForStarted());
        const bool ended = program->waitForFinished(3000);
        const QString err = QString::fromUtf8(program->readAllStandardError());
        program->kill();
        program->waitForFinished();
        QVERIFY2(!ended, qPrintable(u"exit status %1: %2"_s.arg(program->exitCode()).arg(err)));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
