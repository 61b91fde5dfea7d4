#include "cli/run_subcommand.h"
#include "cli/subcommand_table.h"
#include "program/command_line.h"
#include "program/windows_module.h"

// The executable links Qt Core alone: a subcommand computes and prints
// without ever loading Qt Gui or Widgets, and only the windows' start
// loads the module that holds them.
int main(int argc, char* argv[])
{
    const QStringList arguments = netcalc::cli::program_arguments(argc, argv);
    if (arguments.size() > 1) {
        if (const netcalc::cli::Subcommand* command = netcalc::cli::find_subcommand(arguments[1]))
            return netcalc::cli::run_subcommand(*command, arguments.mid(2));
        if (!arguments[1].startsWith(u'-'))
            return netcalc::cli::refuse_unknown_subcommand(arguments[1]);
    }
    if (const auto status = netcalc::answer_information_options(argc, argv))
        return *status;
    return netcalc::start_windows(argc, argv);
}
