#pragma once

#include "cli/json_writer.h"
#include "core/address/address_items.h"

#include <span>
#include <vector>

namespace netcalc::cli {

class Streams;

// The bad lines of a whole input, in the order of their numbers: those its
// reader refused and those too long to read (InputLines::too_long()).
std::vector<address::BadLine> merged_bad_lines(std::span<const address::BadLine> refused, std::span<const address::BadLine> too_long);

// "bad_lines": [{"line": N, "text": "…", "reason": "…"}, …]
void write_bad_lines(JsonWriter& json, std::span<const address::BadLine> lines);

// The bad lines of one of several named inputs (route-diff's BEFORE and
// AFTER, sets' A and B).
struct InputBadLines {
    QString file; // as the operand named it
    std::vector<address::BadLine> lines; // those listed (a reader keeps the first 10,000)
    qint64 count = 0; // all of them, listed or not
};

// "bad_lines": [{"file": "A.txt", "line": N, "text": "…", "reason": "…"}, …],
// input after input.
void write_bad_lines(JsonWriter& json, std::span<const InputBadLines> inputs);

// The name a message gives an input: its file, or "标准输入" for "-".
QString input_name(const QString& operand);

// One complaint on the error stream for each bad line, input after input:
// "FILE 第 N 行：“TEXT”：REASON" (the reason alone when the text is empty),
// then, when the input had more than it listed, "FILE：另有 N 行有错，未列出".
void complain_about_bad_lines(Streams& streams, std::span<const InputBadLines> inputs);

// The same for the one input of a subcommand: "第 N 行：“TEXT”：REASON" for
// each of the `listed` lines, then "另有 N 行有错，未列出" when `count`, all
// of its bad lines, is more.
void complain_about_bad_lines(Streams& streams, std::span<const address::BadLine> listed, qint64 count);

} // namespace netcalc::cli
