#pragma once

#include "cli/terminal_stream.h"

#include <QString>
#include <QStringView>

namespace netcalc::cli {

struct Subcommand;

// Exit statuses of a subcommand.
inline constexpr int all_computed = 0;
inline constexpr int some_lines_bad = 1; // the good lines were still printed
inline constexpr int output_failed = 1;  // the standard output could not be written
inline constexpr int usage_error = 2;    // also a bad single operand

// The program's name as its messages begin: "ipv4-toolkit".
QString program_name();

// Control and formatting characters (terminal escapes, NUL, bidirectional
// overrides) and lone surrogates in `text` shown as "�": a message quoting
// the user's input must not reorder or hide the terminal's line.
QString masked(QStringView text);

// The standard streams of one run of a subcommand, and the one way its
// messages are worded.
class Streams
{
public:
    explicit Streams(const Subcommand& command);

    TerminalStream out{TerminalStream::Which::output};
    TerminalStream err{TerminalStream::Which::error};

    // "ipv4-toolkit：WHAT" on the error stream, masked, after everything
    // written to the output so far.
    void complain(QStringView what);
    // "ipv4-toolkit：第 N 行：WHAT".
    void complain_about_line(qint64 number, QStringView what);
    // "ipv4-toolkit：FILE：第 N 行：WHAT", for a subcommand of several inputs.
    void complain_about_file_line(QStringView file, qint64 number, QStringView what);
    // The complaint and the hint "请用 “ipv4-toolkit NAME --help” 查看用法。";
    // gives usage_error.
    int refuse(QStringView what);

    // Writes out what is buffered; when the output could not be written
    // (a full disk, a closed stream) says so and gives output_failed,
    // otherwise `status`.
    int finish(int status);

private:
    const Subcommand& m_command;
};

// The usage error's text for `command_name` (empty for the program itself):
// the complaint and the hint to its help, each line ended.
QString usage_text(QStringView command_name, QStringView what);

// Why a stream could not be written, in Chinese, from its errno.
QString write_failure_text(int error);

} // namespace netcalc::cli
