#pragma once

#include "forms/message_boxes.h"
#include "forms/shell.h"
#include "forms/window_manager.h"

#include <QStringList>

namespace netcalc {

// The running program: Qt's own texts in Chinese, the platform's shell and
// message boxes, the window manager, and the start-up that shows the
// launcher. Made after the QApplication; `arguments` are the command line's,
// the program's name first.
class Application
{
public:
    explicit Application(const QStringList& arguments);
    void start();

private:
    DesktopShell m_shell;
    DesktopMessageBoxes m_messages;
    WindowManager m_windows;
};

} // namespace netcalc
