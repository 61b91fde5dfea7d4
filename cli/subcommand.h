#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

namespace ipv4::cli {

class ResultWriter;

// A flag of a subcommand's own beyond the frame's --json and -h/--help,
// such as subnet's --list.
struct Flag {
    QStringView name;        // without the dashes: "list"
    QStringView description; // one line, Chinese
    QStringView value = {};  // a flag that takes a value names it ("N"): --max N or --max=N
};

// What a run of a subcommand was asked for: the flags given (by name), the
// values of those that take one, and whether the results are JSON.
struct Settings {
    QStringList flags;
    QList<std::pair<QString, QString>> values;
    bool json = false;
    bool has(QStringView flag) const { return flags.contains(flag); }
    // The value given last for `flag`, if any.
    std::optional<QString> value(QStringView flag) const
    {
        for (auto it = values.crbegin(); it != values.crend(); ++it) {
            if (it->first == flag)
                return it->second;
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
    RunWhole run_whole = nullptr; // instead of compute, for a whole-input subcommand
};

} // namespace ipv4::cli
