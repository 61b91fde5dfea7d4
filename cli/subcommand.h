#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>
#include <span>

namespace netcalc::cli {

class ResultWriter;

// A flag of a subcommand's own beyond the frame's --json and -h/--help,
// such as subnet's --list.
struct Flag {
    QStringView name;        // without the dashes: "list"
    QStringView description; // one line, Chinese
    // Empty for a switch; otherwise the flag takes a value ("--growth 20" or
    // "--growth=20"), named so in the help ("百分比").
    QStringView value_name = {};
};

// What a run of a subcommand was asked for: the flags given (by name), the
// values of those that take one, and whether the results are JSON.
struct Settings {
    QStringList flags;
    QList<std::pair<QString, QString>> values; // flags with a value, as given, the last one counting
    bool json = false;
    bool has(QStringView flag) const { return flags.contains(flag); }
    std::optional<QString> value(QStringView flag) const
    {
        for (auto given = values.crbegin(); given != values.crend(); ++given) {
            if (given->first == flag)
                return given->second;
        }
        return std::nullopt;
    }
};

// One input's operands: the words after the subcommand, or the words of one
// line of a batch, already folded to ASCII digits and full stops.
using Operands = std::span<const QString>;

// Computes one input and writes its result to `out`; gives the complaint
// (one Chinese line quoting the input) instead when the input is bad, in
// which case nothing was written.
using Compute = std::optional<QString> (*)(Operands operands, const Settings& settings, ResultWriter& out);

class TerminalStream;

// A subcommand whose whole input is one problem (summarise: every line is
// part of one set) reads it itself: it gets the operands (each one input
// line; none means the standard input), the settings, and the streams, and
// gives the exit status. The frame still reads the options and the help.
using RunWhole = int (*)(const QStringList& operands, const Settings& settings, TerminalStream& out,
    TerminalStream& err);

// One row of the subcommand table. Adding a calculator's subcommand is one
// file in cli/ defining its Subcommand and one row in subcommand_table.cpp.
struct Subcommand {
    QStringView name;
    std::span<const QStringView> aliases;
    QStringView summary;        // one line for the program's --help
    QStringView synopsis;       // operands after the name, e.g. "地址[/长度]"
    QStringView description;    // the help's body, Chinese, lines ended by "\n"
    std::span<const Flag> flags;
    int least_operands = 1;     // fewer on the command line means a batch from
    int most_operands = 1;      //   standard input (when it is no terminal)
    Compute compute = nullptr;
    // With a whole input, the standard input is not a batch: when no more
    // than least_operands are given and it is no terminal, or "-" is the
    // last operand, its lines are appended to the operands, one operand a
    // line, and computed once.
    bool whole_input = false;
    // Instead of compute, for a subcommand whose input is one problem too
    // large to hold as operands (a million lines of routes): it reads the
    // operands, or the standard input when there are none, and writes its
    // own output; it gives the exit status.
    RunWhole run_whole = nullptr;
};

} // namespace netcalc::cli
