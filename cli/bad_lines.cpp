#include "cli/bad_lines.h"

#include "cli/operands.h"
#include "cli/streams.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

// One bad line's object, the file it is in first when one is named.
void write_bad_line(JsonWriter& json, const address::BadLine& bad, std::optional<QStringView> file = std::nullopt)
{
    json.begin_object();
    if (file)
        json.text(u"file", *file);
    json.number(u"line", bad.line);
    json.text(u"text", bad.text);
    json.text(u"reason", bad.reason);
    json.end_object();
}

// What is said of one bad line: its text in quotes, then the reason; the
// reason alone when the line has no text, or when the reason already ends
// with the whole line (a reader that names the one item it could not read,
// where that item is the line: "无法识别：router", not "“router”：无法识别：router").
QString line_complaint(const address::BadLine& bad)
{
    const QString text = bad.text.trimmed();
    if (text.isEmpty() || bad.reason.endsWith(u"："_s + text))
        return bad.reason;
    return quoted(text) + u"："_s + bad.reason;
}

} // namespace

std::vector<address::BadLine> merged_bad_lines(std::span<const address::BadLine> refused, std::span<const address::BadLine> too_long)
{
    std::vector<address::BadLine> lines;
    lines.reserve(refused.size() + too_long.size());
    std::ranges::merge(refused, too_long, std::back_inserter(lines), {}, &address::BadLine::line, &address::BadLine::line);
    return lines;
}

void write_bad_lines(JsonWriter& json, std::span<const address::BadLine> lines)
{
    json.begin_array(u"bad_lines");
    for (const address::BadLine& bad : lines)
        write_bad_line(json, bad);
    json.end_array();
}

void write_bad_lines(JsonWriter& json, std::span<const InputBadLines> inputs)
{
    json.begin_array(u"bad_lines");
    for (const InputBadLines& input : inputs) {
        for (const address::BadLine& bad : input.lines)
            write_bad_line(json, bad, input.file);
    }
    json.end_array();
}

QString input_name(const QString& operand)
{
    return operand == u"-" ? u"标准输入"_s : operand;
}

void complain_about_bad_lines(Streams& streams, std::span<const address::BadLine> listed, qint64 count)
{
    for (const address::BadLine& bad : listed)
        streams.complain_about_line(bad.line, line_complaint(bad));
    if (const qint64 unlisted = count - qint64(listed.size()); unlisted > 0)
        streams.complain(u"另有 %1 行有错，未列出"_s.arg(unlisted));
}

void complain_about_bad_lines(Streams& streams, std::span<const InputBadLines> inputs)
{
    for (const InputBadLines& input : inputs) {
        for (const address::BadLine& bad : input.lines) {
            streams.complain_about_file_line(input_name(input.file), bad.line, line_complaint(bad));
        }
        const qint64 unlisted = input.count - qint64(input.lines.size());
        if (unlisted > 0)
            streams.complain(u"%1：另有 %2 行有错，未列出"_s.arg(input_name(input.file)).arg(unlisted));
    }
}

} // namespace netcalc::cli
