#include "app/application.h"

#include "app/window_catalogue.h"
#include "app/window_names.h"

namespace ipv4 {

Application::Application() : m_windows(m_shell, m_messages)
{
    register_windows(m_windows);
}

void Application::start()
{
    m_windows.show(window_names::menu);
}

} // namespace ipv4
