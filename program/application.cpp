#include "program/application.h"

#include "calculators/window_names.h"
#include "forms/qt_translation.h"
#include "program/start_options.h"
#include "program/window_catalogue.h"

namespace netcalc {

Application::Application(const QStringList& arguments) : m_windows(m_shell, m_messages)
{
    install_qt_translation();
    m_windows.set_file_folder(file_folder_for(arguments));
    register_windows(m_windows);
}

void Application::start() { m_windows.show(window_names::menu); }

} // namespace netcalc
