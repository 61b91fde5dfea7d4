#include "program/application.h"

#include "calculators/window_names.h"
#include "forms/qt_translation.h"
#include "program/window_catalogue.h"

namespace ipv4 {

Application::Application() : m_windows(m_shell, m_messages)
{
    install_qt_translation();
    register_windows(m_windows);
}

void Application::start() { m_windows.show(window_names::menu); }

} // namespace ipv4
