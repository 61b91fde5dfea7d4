#pragma once

// Runs the real program as a script runs it; the tests of the command line
// share it. IPV4_PROGRAM is the program's path, defined by the test target.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ipv4::test {

using namespace Qt::Literals::StringLiterals;

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The real program as a script runs it: no display, a UTF-8 locale, the
// given text on its standard input (closed at once, so a batch ends).
// `executable` runs the program, when another than IPV4_PROGRAM.
inline Run run_program(const QStringList& arguments, const QByteArray& input = {},
    const QString& executable = QStringLiteral(IPV4_PROGRAM))
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    program.setProcessEnvironment(environment);
    program.start(executable, arguments);
    program.write(input);
    program.closeWriteChannel();
    Run run;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    // Windows ends the lines of a text stream with CR LF.
    run.out = QString::fromUtf8(program.readAllStandardOutput()).remove(u'\r');
    run.err = QString::fromUtf8(program.readAllStandardError()).remove(u'\r');
    return run;
}

} // namespace ipv4::test
