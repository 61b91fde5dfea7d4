#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <variant>

namespace netcalc::cli {

class ResultWriter;
class InputLines;
class Streams;

// The whole numbers an option takes, least to most.
struct NumberRange {
    qint64 least = 0;
    qint64 most = -1; // below least: any value, the subcommand checks it
    bool given() const { return most >= least; }
};

// An option of a subcommand's own beyond the frame's --json and -h/--help,
// such as subnet's --list.
struct Flag {
    QStringView name;        // without the dashes: "list"
    QStringView description; // one line, Chinese
    // Empty for a switch; otherwise the option takes a value ("--growth 20"
    // or "--growth=20"), named so in the help ("百分比").
    QStringView value_name = {};
    // The values it takes, when they are words from a list: the frame
    // refuses any other, and the help and the completion list them.
    std::span<const QStringView> values = {};
    // The numbers it takes, when it takes a whole number: the frame refuses
    // any other, and the help names the range.
    NumberRange range = {};
    // An older spelling still read, never shown ("commands" for "syntax").
    QStringView old_name = {};
    // An option whose operands are the whole input (ipv6 --ula, vlsm
    // --check FILE POOL): given, the standard input is never read as a
    // batch or appended to the operands, so a script or cron job whose
    // standard input is no terminal gets the answer a terminal does.
    bool complete_input = false;
};

// The words of a core keyword table (rows with a `keyword`), as an
// option's values: the table stays the one list of them.
template <typename Row, std::size_t count>
constexpr std::array<QStringView, count> keywords_of(const Row (&rows)[count])
{
    std::array<QStringView, count> words{};
    for (std::size_t i = 0; i < count; ++i)
        words[i] = rows[i].keyword;
    return words;
}

// What a run of a subcommand was asked for: the flags given (by name), the
// values of those that take one, and whether the results are JSON.
struct Settings {
    QStringList flags;
    QList<std::pair<QString, QString>> values; // flags with a value, folded to ASCII digits, the last one counting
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

// How a subcommand takes its input: exactly one of these, holding the
// function that computes it.
//
// Each input on its own (subnet): the operands are one input; with "-" or
// none and a standard input that is no terminal, every line of it is one
// input, computed as a batch.
struct EachInput {
    Compute compute;
};
// All operands one input (vlsm: the pool, then the requirements): when no
// more than least_operands are given and the standard input is no
// terminal, or "-" is the last operand, its lines are appended to the
// operands, one operand a line, and computed once.
struct WholeInput {
    Compute compute;
};
// One problem too large to hold as operands (summarise: a million lines of
// routes): the function reads `lines` (the operands, or the standard input)
// itself, writes to `streams` and gives the exit status.
struct StreamedInput {
    int (*run)(InputLines& lines, const Settings& settings, Streams& streams);
};
// Inputs named by the operands (route-diff: BEFORE AFTER), each a file or
// "-" for the standard input (at most once): the frame opens them and
// `run` reads each one's lines in constant memory, naming a bad line with
// its input's name.
struct NamedInput {
    QString name;         // as given; "-" is the standard input
    InputLines* lines;    // valid during run; null for one of FileInputs::words
    qint64 size = -1;     // the file's size in bytes, -1 for the standard input or a word
};
struct FileInputs {
    int (*run)(std::span<NamedInput> inputs, const Settings& settings, Streams& streams);
    // Words that may stand between the inputs (sets: A or B): an operand
    // that is one of them is opened as no file and reaches `run` with no
    // lines.
    std::span<const QStringView> words = {};
};
using InputMode = std::variant<EachInput, WholeInput, StreamedInput, FileInputs>;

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
    InputMode input;
};

} // namespace netcalc::cli
