#pragma once

// The real program run as a script runs it, for the tests of the
// subcommands. IPV4_PROGRAM is the program's path.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace netcalc::test {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The real program (or `executable` running it) as a script runs it: no
// display, a UTF-8 locale, the given text on its standard input (closed at
// once, so a batch ends).
inline Run run_program(const QStringList& arguments, const QByteArray& input = {},
    const QString& executable = QStringLiteral(IPV4_PROGRAM))
{
    using namespace Qt::Literals::StringLiterals;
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

} // namespace netcalc::test
