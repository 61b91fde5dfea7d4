#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ipv4::test {

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// The real program as a script runs it: no display, a UTF-8 locale, the
// given text on its standard input (closed at once, so the input ends).
inline ProgramRun run_program(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
        environment.remove(name);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(IPV4_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    ProgramRun run;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    // Windows ends the lines of a text stream with CR LF.
    run.out = QString::fromUtf8(program.readAllStandardOutput()).remove(u'\r');
    run.err = QString::fromUtf8(program.readAllStandardError()).remove(u'\r');
    return run;
}

} // namespace ipv4::test
