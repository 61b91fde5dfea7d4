#include "forms/window_manager.h"

#include "forms/window.h"

#include <QCoreApplication>
#include <algorithm>

namespace netcalc {

WindowManager::WindowManager(Shell& shell, MessageBoxes& messages, FileEncoding file_encoding)
    : on_program_end([] { QCoreApplication::exit(0); }),
      m_shell(shell),
      m_messages(messages),
      m_file_encoding(std::move(file_encoding))
{ }

WindowManager::~WindowManager()
{
    for (const QPointer<Window>& window : m_loaded)
        delete window.data();
}

void WindowManager::register_window(const QString& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

Window* WindowManager::show(const QString& name)
{
    Window* window = loaded(name);
    if (!window) {
        const auto factory = m_factories.find(name);
        if (factory == m_factories.end() || !factory->second)
            return nullptr;
        // The user's eyes are on the window that opens this one.
        const Window* previous = m_loaded.empty() ? nullptr : m_loaded.back().data();
        window = factory->second(*this);
        if (previous)
            window->open_after(*previous);
        m_loaded.emplace_back(window);
        run_load_sequence(*window);
    }
    window->show();
    window->activateWindow();
    // A move of the focus like any other, so an octet box selects its text;
    // a window that is not active yet hands it over when it is activated.
    if (QWidget* first = window->first_in_tab_order())
        first->setFocus(Qt::OtherFocusReason);
    return window;
}

void WindowManager::run_load_sequence(Window& window)
{
    window.record_layout();
    for (const QString& other : window.design().unload_list)
        unload(other);
    if (window.design().centred)
        window.centre();
    window.on_load();
}

void WindowManager::unload(const QString& name)
{
    if (Window* window = loaded(name))
        unload(window);
}

void WindowManager::unload(Window* window)
{
    const auto found = std::find(m_loaded.begin(), m_loaded.end(), window);
    if (found == m_loaded.end())
        return;
    m_loaded.erase(found);
    // The window may be unloading itself from one of its own handlers: it
    // stays alive until control is back in the event loop, hidden and deaf.
    window->hide();
    window->setEnabled(false);
    window->deleteLater();
    if (m_loaded.empty())
        end_program();
}

Window* WindowManager::loaded(const QString& name) const
{
    for (const QPointer<Window>& window : m_loaded) {
        if (window && window->name() == name)
            return window;
    }
    return nullptr;
}

QStringList WindowManager::loaded_names() const
{
    QStringList names;
    for (const QPointer<Window>& window : m_loaded) {
        if (window)
            names.append(window->name());
    }
    return names;
}

void WindowManager::end_program()
{
    if (m_ended)
        return;
    m_ended = true;
    const auto windows = std::exchange(m_loaded, {});
    for (const QPointer<Window>& window : windows) {
        if (!window)
            continue;
        window->hide();
        window->setEnabled(false);
        window->deleteLater();
    }
    if (on_program_end)
        on_program_end();
}

} // namespace netcalc
