#pragma once

#include "cli/streams.h"
#include "cli/subcommand.h"

#include <QString>
#include <QStringList>

namespace netcalc::cli {

// Runs `command` with the words after its name: its options (-h/--help,
// --json, its own flags; "--" ends them), then its operands, or a batch
// from the standard input when the operand is "-" or there is none and
// the input is no terminal. Prints to the standard streams and gives the
// exit status.
int run_subcommand(const Subcommand& command, const QStringList& words);

// A first word that is neither an option nor a subcommand: says so on the
// error stream and gives the usage error's status. Without it the word
// would go to the windows, which only refuse it once a display is there.
int refuse_unknown_subcommand(const QString& word);

// What is wrong with `given` operands for `command`: one Chinese phrase.
QString operand_count_complaint(const Subcommand& command, qsizetype given);

// The subcommand's help, in Chinese.
QString subcommand_help(const Subcommand& command);

// The options `command` takes as the bash completion offers them, one a
// line: the option, then the values it takes when they are listed
// ("--mode contiguous fewest deny single").
QString option_list(const Subcommand& command);

// The program's arguments as the user typed them: the wide command line on
// Windows, UTF-8 elsewhere.
QStringList program_arguments(int argc, char* argv[]);

// An option table's rows: "  NAMES  DESCRIPTION", the descriptions in one
// column two blanks after the longest names.
QString option_rows(const QList<std::pair<QString, QString>>& rows);

// Writes `text` to the standard output or error and gives the exit status:
// 0, or output_failed with the reason on the error stream when it could
// not be written.
int print_text(TerminalStream::Which which, QStringView text);

} // namespace netcalc::cli
