#include "forms/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

#ifdef Q_OS_WIN

bool DesktopShell::run(const ShellRequest& request)
{
    // The command line runs as it stands; batch files need the command
    // interpreter, programs start directly so that they get the window state.
    const QString line = request.command_line.trimmed();
    const qsizetype blank = line.indexOf(u' ');
    const QString program = blank < 0 ? line : line.left(blank);
    const QString arguments = blank < 0 ? QString() : line.mid(blank + 1);
    const bool batch = program.endsWith(u".bat"_s, Qt::CaseInsensitive)
        || program.endsWith(u".cmd"_s, Qt::CaseInsensitive);

    QProcess process;
    if (batch) {
        process.setProgram(u"cmd.exe"_s);
        process.setNativeArguments(u"/c "_s + line);
    } else {
        process.setProgram(program);
        process.setNativeArguments(arguments);
    }
    const WORD show
        = request.window == ShellWindow::MaximisedWithFocus ? SW_SHOWMAXIMIZED : SW_SHOWMINNOACTIVE;
    process.setCreateProcessArgumentsModifier([show](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = show;
    });
    return process.startDetached();
}

#else

bool DesktopShell::run(const ShellRequest& request)
{
    // The path goes in as one argument, never through a shell, so no file
    // name can turn into a command.
    const QString path = QFileInfo(request.file).absoluteFilePath();
    return QProcess::startDetached(u"xdg-open"_s, {path});
}

#endif

} // namespace ipv4
