#include "cli/subcommand_table.h"

#include "cli/acl_command.h"
#include "cli/decimal_command.h"
#include "cli/ipv6_command.h"
#include "cli/prefix_list_command.h"
#include "cli/route_diff_command.h"
#include "cli/sets_command.h"
#include "cli/subnet_command.h"
#include "cli/summarise_command.h"
#include "cli/vlsm_command.h"
#include "cli/wildcard_command.h"

#include <algorithm>

namespace netcalc::cli {

std::span<const Subcommand* const> subcommands()
{
    // One row per calculator.
    static const Subcommand* const table[] = {
        &subnet_command(),
        &wildcard_command(),
        &decimal_command(),
        &vlsm_command(),
        &summarise_command(),
        &acl_command(),
        &ipv6_command(),
        &route_diff_command(),
        &prefix_list_command(),
        &sets_command(),
    };
    return table;
}

const Subcommand* find_subcommand(QStringView name)
{
    for (const Subcommand* command : subcommands()) {
        if (command->name == name || std::ranges::find(command->aliases, name) != command->aliases.end())
            return command;
    }
    return nullptr;
}

} // namespace netcalc::cli
