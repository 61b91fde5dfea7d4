#include "forms/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

DesktopShell::DesktopShell() : m_openers(std::make_unique<QObject>()) {}

DesktopShell::~DesktopShell()
{
    // Killing an opener that still runs (one that waits for the editor it
    // started) ends only the opener itself, never what it opened; its
    // end is not reported to anyone.
    for (QProcess* opener : m_openers->findChildren<QProcess*>()) {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(1000);
    }
}

#ifdef Q_OS_WIN

bool DesktopShell::run(const ShellRequest& request, FailureHandler failed)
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
    // The command line names its files relative to the folder they are in.
    process.setWorkingDirectory(QFileInfo(request.file).absolutePath());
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
    if (process.startDetached())
        return true;
    if (failed)
        failed({false, 0});
    return false;
}

#else

bool DesktopShell::run(const ShellRequest& request, FailureHandler failed)
{
    // xdg-open ends once the file is open (or, on a desktop it does not
    // know, once the editor it started is closed), and its exit status says
    // whether it could open it. It is watched from the event loop, so the
    // window never waits for it.
    auto* opener = new QProcess(m_openers.get());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setInputChannelMode(QProcess::ForwardedInputChannel);
    const auto report = [opener, failed](const ShellFailure& failure) {
        opener->deleteLater();
        if (failed)
            failed(failure);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [report](QProcess::ProcessError error) {
        // Any other error, a crash too, ends in finished().
        if (error == QProcess::FailedToStart)
            report({false, 0});
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, report](int status, QProcess::ExitStatus how) {
        if (how == QProcess::CrashExit)
            report({true, -1});
        else if (status != 0)
            report({true, status});
        else
            opener->deleteLater();
    });
    // The path goes in as one argument, never through a shell, so no file
    // name can turn into a command.
    opener->start(u"xdg-open"_s, {QFileInfo(request.file).absoluteFilePath()});
    return opener->error() != QProcess::FailedToStart;
}

#endif

} // namespace netcalc
