#pragma once

#include <QString>
#include <QStringList>

namespace ipv4 {

class Window;

// Writes a text file for one of the window's commands, in the program's
// file encoding. When the file cannot be written whole, a message box names
// the file and the system's reason and the result is false, so that the
// command never opens a stale file from an earlier run.
bool write_command_file(Window& window, const QString& file_name, const QStringList& lines);

// The message shown when a command's file cannot be written.
QString write_failure_message(const QString& file_name, const QString& reason);

} // namespace ipv4
