#pragma once

#include <QStringList>
#include <optional>

namespace netcalc {

// The program takes no arguments of its own beyond -h/--help,
// -v/--version and the desktop entry's --from-menu; Qt's options (-style,
// -platform, ...) are Qt's to take.

// Prints the help or the version when the command line asks for either,
// and gives the exit status main() should return then; empty otherwise.
// Call it before the QApplication exists, so that both work without a
// display.
std::optional<int> answer_information_options(int argc, char* argv[]);

// Call it with QApplication::arguments(), once Qt has taken its own options
// out. Anything left over is a usage error: it prints what is wrong on the
// error stream and gives exit status 2; empty when nothing is left over.
std::optional<int> refuse_leftover_arguments(const QStringList& arguments);

} // namespace netcalc
