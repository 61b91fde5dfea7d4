#pragma once

// The real program run as a script runs it, for the tests of the
// subcommands. IPV4_PROGRAM is the program's path.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace netcalc::test {

struct Run {
    int status = -1;
    QString out;
    QString err;
    QByteArray raw_out; // the standard output's bytes as written
};

// The program's path made whole before any test changes the current
// directory: under Wine a path rooted without a drive is taken on the
// current directory's drive, which a temporary directory moves to C:.
inline const QString program_path = QFileInfo(QStringLiteral(IPV4_PROGRAM)).absoluteFilePath();

// The real program (or `executable` running it) as a script runs it: no
// display, a UTF-8 locale, the given text on its standard input (closed at
// once, so a batch ends).
inline Run run_program(const QStringList& arguments, const QByteArray& input = {},
    const QString& executable = program_path)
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
    run.raw_out = program.readAllStandardOutput();
    run.out = QString::fromUtf8(run.raw_out).remove(u'\r');
    run.err = QString::fromUtf8(program.readAllStandardError()).remove(u'\r');
    return run;
}

// The keys of a JSON text's objects at `depth` (1: the top object; each
// array and object counts one), in the order they are written.
inline QStringList json_keys_in_order(const QString& json, int depth)
{
    QStringList keys;
    int level = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json[i];
        if (c == u'{' || c == u'[') {
            ++level;
        } else if (c == u'}' || c == u']') {
            --level;
        } else if (c == u'"') {
            qsizetype end = i + 1;
            while (end < json.size() && json[end] != u'"')
                end += json[end] == u'\\' ? 2 : 1;
            if (level == depth && end + 1 < json.size() && json[end + 1] == u':')
                keys.append(json.sliced(i + 1, end - i - 1));
            i = end;
        }
    }
    return keys;
}

} // namespace netcalc::test
