#pragma once

#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace netcalc {

// How the window of a program started from the shell comes up.
enum class ShellWindow { MaximisedWithFocus, MinimisedWithoutFocus };

// A request to the shell. `command_line` is the Windows command line the
// calculators ask for ("notepad temp.txt", "subnet.bat"), which runs in the
// folder of `file`; `file` is the file it ends up showing, which desktops
// without notepad or batch files open with their default application
// instead.
struct ShellRequest {
    QString command_line;
    QString file;
    ShellWindow window = ShellWindow::MaximisedWithFocus;
};

// Why a program the shell was asked for did not do its work.
struct ShellFailure {
    // False: it could not be started. True: it ran and reported failure.
    bool started = false;
    // Its exit status when it ended by itself; -1 when it crashed.
    int exit_status = 0;
};

// Starts programs without waiting for them.
class Shell
{
public:
    // Told when the program could not be started, or when it reports
    // failure once it has ended: at once or later, from the event loop.
    using FailureHandler = std::function<void(const ShellFailure&)>;

    virtual ~Shell() = default;
    // False when the program could not be started at once; `failed` is
    // told of every failure either way.
    virtual bool run(const ShellRequest& request, FailureHandler failed) = 0;
};

// The platform's shell: on Windows the command line runs as it stands, and
// a process that cannot be created fails; on freedesktop systems xdg-open
// opens the file with the user's default application, and its exit status,
// watched from the event loop, says whether it could.
class DesktopShell final : public Shell
{
public:
    DesktopShell();
    // An opener still running is let go of: its own program, once started,
    // stays open.
    ~DesktopShell() override;
    bool run(const ShellRequest& request, FailureHandler failed) override;

private:
    std::unique_ptr<QObject> m_openers; // the openers still running
};

} // namespace netcalc
