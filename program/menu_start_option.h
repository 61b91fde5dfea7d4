#pragma once

class QCommandLineOption;
class QCommandLineParser;

namespace netcalc {

// What the desktop entry passes, --from-menu: the program was started from
// the desktop's application menu. The current directory is then the home
// directory, where the calculators' files would replace a user's own
// "temp.txt" or "子网.txt"; from a terminal it is where the user works.
// Qt Core only: the command line reads it before any window exists.
const QCommandLineOption& menu_start_option();

// Makes the parser read options as Qt writes its own, single-dash words
// whole ("-style" is one option, never -s -t -y -l -e), and adds the menu
// start option: the one reading of the command line that both the usage
// check and the choice of folder go by.
void add_start_options(QCommandLineParser& parser);

} // namespace netcalc
