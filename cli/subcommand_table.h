#pragma once

#include "cli/subcommand.h"

#include <QStringView>
#include <span>

namespace netcalc::cli {

// Every subcommand, in the order the program's --help lists them.
std::span<const Subcommand* const> subcommands();

// The subcommand called `name` or one of its aliases; null for none.
const Subcommand* find_subcommand(QStringView name);

} // namespace netcalc::cli
