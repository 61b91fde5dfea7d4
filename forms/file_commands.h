#pragma once

#include "forms/shell.h"
#include "forms/text_file.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace netcalc {

class Window;

// Writes a text file for one of the window's commands, in the program's
// file folder and file encoding, and gives the path it wrote. When the file
// cannot be written whole, a message box names the file by its full path
// with the reason, and the result is empty, so that the command never opens
// a stale file from an earlier run. So does a program's own folder that
// cannot be made: its message names the folder.
std::optional<QString> write_command_file(Window& window, const QString& file_name, const QStringList& lines);

// Why the write failed, as the user reads it: in Chinese for the causes
// they can act on, the system's own text after a Chinese lead-in for the
// rest.
QString write_failure_reason(const FileWriteResult& result);

// The message shown when a command's file cannot be written: its full path,
// so the user knows which folder failed, and the reason.
QString write_failure_message(const QString& file_name, const FileWriteResult& result);

// Opens a file a command has written through the window's shell. When the
// shell cannot start it, or the opener reports failure later, a message
// box (with the window's title, even once the window is gone) names the
// file by its full path, so the user can open it by hand.
void open_command_file(Window& window, const ShellRequest& request);

// The message shown when a written file could not be opened: its full path
// and what went wrong.
QString open_failure_message(const QString& file_name, const ShellFailure& failure);

// The message shown when the program's own folder cannot be made: the
// folder whose making failed, by its full path, and the reason.
QString folder_failure_message(const FolderFailure& failure);

} // namespace netcalc
