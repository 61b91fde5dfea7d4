#pragma once

#include "forms/file_folder.h"
#include "forms/text_file.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace netcalc {

class MessageBoxes;
class Shell;
class Window;

// Loads, shows and unloads the program's windows by name and ends the
// program when none is left. It also hands the windows the platform's
// shell, message boxes, file encoding and file folder, which tests replace.
class WindowManager
{
public:
    using Factory = std::function<Window*(WindowManager&)>;

    WindowManager(Shell& shell, MessageBoxes& messages, FileEncoding file_encoding = FileEncoding::system());
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    void register_window(const QString& name, Factory factory);

    // The window the calculators' menu command goes back to. Until one is
    // set, going home does nothing.
    void set_home_window(const QString& name) { m_home = name; }
    Window* show_home() { return show(m_home); }

    // Loads the window if it is not loaded, running its load sequence, then
    // displays and activates it. A name without a window does nothing.
    Window* show(const QString& name);

    // Destroys the window once its running handler has returned; it gets no
    // further events. Unloading the last window ends the program.
    void unload(const QString& name);
    void unload(Window* window);

    Window* loaded(const QString& name) const;
    QStringList loaded_names() const;

    // Ends the program at once: every window disappears, no question asked.
    void end_program();

    // What ending the program does; by default it leaves the event loop.
    std::function<void()> on_program_end;

    Shell& shell() const { return m_shell; }
    MessageBoxes& messages() const { return m_messages; }
    const FileEncoding& file_encoding() const { return m_file_encoding; }

    // Where the commands' files go: the current directory unless set.
    void set_file_folder(FileFolder folder) { m_file_folder = std::move(folder); }
    const FileFolder& file_folder() const { return m_file_folder; }

private:
    void run_load_sequence(Window& window);

    Shell& m_shell;
    MessageBoxes& m_messages;
    FileEncoding m_file_encoding;
    FileFolder m_file_folder;
    std::map<QString, Factory> m_factories;
    QString m_home;
    std::vector<QPointer<Window>> m_loaded;
    bool m_ended = false;
};

} // namespace netcalc
