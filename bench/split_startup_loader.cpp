// The windows' start as the program makes it: a Qt Core executable that
// loads the module holding the windows (here the start-up probe built as
// that module) and calls its entry.
#include "program/windows_module.h"

int main(int argc, char* argv[])
{
    return netcalc::start_windows(argc, argv);
}
