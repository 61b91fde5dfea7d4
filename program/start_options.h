#pragma once

#include "forms/file_folder.h"

#include <QString>
#include <QStringList>

class QCommandLineOption;
class QCommandLineParser;

namespace ipv4 {

// What the desktop entry passes, --from-menu: the program was started from
// the desktop's application menu. The current directory is then the home
// directory, where the calculators' files would replace a user's own
// "temp.txt" or "子网.txt"; from a terminal it is where the user works.
const QCommandLineOption& menu_start_option();

// Makes the parser read options as Qt writes its own, single-dash words
// whole ("-style" is one option, never -s -t -y -l -e), and adds the menu
// start option: the one reading of the command line that both the usage
// check and the choice of folder go by.
void add_start_options(QCommandLineParser& parser);

// Where the commands' files go for a program started with `arguments`
// (the program's own name first, Qt's options already taken out): the
// program's own folder when the menu started it, else the current
// directory. Other arguments are ignored, as they always were.
FileFolder file_folder_for(const QStringList& arguments);

// The program's own folder: "IPv4 网络计算器", the name of its menu entry,
// in the user's documents folder.
QString own_files_folder();

} // namespace ipv4
