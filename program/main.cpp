#include "cli/run_subcommand.h"
#include "cli/subcommand_table.h"
#include "program/command_line.h"
#include "program/windows_module.h"

// The executable links Qt Core alone: a subcommand computes and prints
// without ever loading Qt Gui or Widgets, and only the windows' start
// loads the module that holds them.
int main(int argc, char* argv[])
{
    const QStringList arguments = ipv4::cli::program_arguments(argc, argv);
    if (arguments.size() > 1) {
        if (const ipv4::cli::Subcommand* command = ipv4::cli::find_subcommand(arguments[1]))
            return ipv4::cli::run_subcommand(*command, arguments.mid(2));
        if (!arguments[1].startsWith(u'-'))
            return ipv4::cli::refuse_unknown_subcommand(arguments[1]);
    }
    if (const auto status = ipv4::answer_information_options(argc, argv))
        return *status;
    return ipv4::start_windows(argc, argv);
}
