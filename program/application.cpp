#include "program/application.h"

#include "calculators/window_names.h"
#include "program/window_catalogue.h"

namespace ipv4 {

Application::Application() : m_windows(m_shell, m_messages) { register_windows(m_windows); }

void Application::start() { m_windows.show(window_names::menu); }

} // namespace ipv4
