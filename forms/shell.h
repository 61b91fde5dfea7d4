#pragma once

#include <QString>

namespace ipv4 {

// How the window of a program started from the shell comes up.
enum class ShellWindow { MaximisedWithFocus, MinimisedWithoutFocus };

// A request to the shell. `command_line` is the Windows command line the
// calculators ask for ("notepad temp.txt", "subnet.bat"); `file` is the file
// it ends up showing, which desktops without notepad or batch files open
// with their default application instead.
struct ShellRequest {
    QString command_line;
    QString file;
    ShellWindow window = ShellWindow::MaximisedWithFocus;
};

// Starts programs without waiting for them.
class Shell
{
public:
    virtual ~Shell() = default;
    // False when the program could not be started.
    virtual bool run(const ShellRequest& request) = 0;
};

// The platform's shell: on Windows the command line runs as it stands; on
// freedesktop systems xdg-open opens the file with the user's default
// application.
class DesktopShell final : public Shell
{
public:
    bool run(const ShellRequest& request) override;
};

} // namespace ipv4
