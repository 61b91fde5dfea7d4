#pragma once

#include "forms/file_folder.h"
#include "program/menu_start_option.h"

#include <QString>
#include <QStringList>

namespace netcalc {

// Where the commands' files go for a program started with `arguments`
// (the program's own name first, Qt's options already taken out): the
// program's own folder when the menu started it, else the current
// directory. Other arguments are ignored, as they always were.
FileFolder file_folder_for(const QStringList& arguments);

// The program's own folder: "IPv4 网络计算器", the name of its menu entry,
// in the user's documents folder.
QString own_files_folder();

} // namespace netcalc
