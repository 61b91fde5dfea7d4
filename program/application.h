#pragma once

#include "forms/message_boxes.h"
#include "forms/shell.h"
#include "forms/window_manager.h"

namespace ipv4 {

// The running program: Qt's own texts in Chinese, the platform's shell and
// message boxes, the window manager, and the start-up that shows the
// launcher. Made after the QApplication.
class Application
{
public:
    Application();
    void start();

private:
    DesktopShell m_shell;
    DesktopMessageBoxes m_messages;
    WindowManager m_windows;
};

} // namespace ipv4
