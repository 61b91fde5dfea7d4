#include "cli/batch.h"

#include "cli/input_lines.h"
#include "cli/line_reader.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/run_subcommand.h"
#include "cli/streams.h"
#include "cli/terminal_stream.h"

#include <QStringList>
#include <algorithm>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

constexpr qsizetype block_lines = 16384;
constexpr qsizetype block_bytes = 1 << 20;
// Below this many lines a block is not worth starting threads for.
constexpr qsizetype lines_per_thread = 1024;
constexpr unsigned most_threads = 8;

// One line of a block: where its bytes are, and its number in the input.
struct BlockLine {
    qsizetype start = 0;
    qsizetype size = -1; // -1: the line was too long
    qint64 number = 0;
};

// A complaint, and how much of its worker's output came before it.
struct Complaint {
    qsizetype output_before = 0;
    qint64 number = 0;
    QString what;
};

struct Outcome {
    QByteArray output;
    std::vector<Complaint> complaints;
};

// Splits a line into its words at blanks, tabs and ideographic spaces.
QStringList line_words(const QString& line)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i] == u' ' || line[i] == u'\t' || line[i] == QChar(0x3000);
        if (blank && start >= 0) {
            words.append(line.sliced(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return words;
}

void compute_lines(const Subcommand& command, Compute compute, const Settings& settings, const QByteArray& bytes,
    std::span<const BlockLine> lines, Outcome& outcome)
{
    ResultWriter results(outcome.output, settings.json, true);
    const auto complain = [&](const BlockLine& line, const QString& what) {
        outcome.complaints.push_back({outcome.output.size(), line.number, what});
    };
    for (const BlockLine& line : lines) {
        if (line.size < 0) {
            complain(line, InputLines::too_long_reason());
            continue;
        }
        const QString text = folded_operand(QString::fromUtf8(bytes.constData() + line.start, line.size));
        const QStringList words = line_words(text);
        if (words.isEmpty())
            continue; // blank lines separate nothing
        if (words.size() < command.least_operands || words.size() > command.most_operands) {
            complain(line, quoted(text) + u"："_s + operand_count_complaint(command, words.size()));
            continue;
        }
        if (const auto wrong = compute(words, settings, results))
            complain(line, *wrong);
    }
}

} // namespace

int run_batch(const Subcommand& command, Compute compute, const Settings& settings, Streams& streams)
{
    TerminalStream& out = streams.out;
    // The results so far go out before the reader waits for more input,
    // so a slow producer sees each answer in time.
    LineReader reader([&out](char* bytes, std::size_t size) {
        out.flush();
        return read_standard_input(bytes, size);
    });
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, most_threads);
    QByteArray bytes;
    std::vector<BlockLine> lines;
    std::vector<Outcome> outcomes(threads);
    qint64 number = 0;
    bool some_bad = false;
    bool anything_written = false;

    const auto write_block = [&] {
        const qsizetype count = qsizetype(lines.size());
        const unsigned used = unsigned(std::clamp<qsizetype>(count / lines_per_thread, 1, threads));
        const qsizetype share = (count + used - 1) / used;
        const auto slice = [&](unsigned worker) {
            const qsizetype first = std::min(count, qsizetype(worker) * share);
            return std::span<const BlockLine>(lines).subspan(std::size_t(first),
                std::size_t(std::min(share, count - first)));
        };
        std::vector<std::thread> workers;
        for (unsigned worker = 1; worker < used; ++worker)
            workers.emplace_back([&, worker] { compute_lines(command, compute, settings, bytes, slice(worker), outcomes[worker]); });
        compute_lines(command, compute, settings, bytes, slice(0), outcomes[0]);
        for (std::thread& worker : workers)
            worker.join();

        for (unsigned worker = 0; worker < used; ++worker) {
            Outcome& outcome = outcomes[worker];
            qsizetype written = 0;
            const auto write_output = [&](qsizetype until) {
                qsizetype from = written;
                // Text blocks each began with their separator; the very
                // first of all has nothing before it to be separated from.
                if (!anything_written && !settings.json && from < until && outcome.output[from] == '\n')
                    ++from;
                if (from < until) {
                    out.write(outcome.output.constData() + from, std::size_t(until - from));
                    anything_written = true;
                }
                written = until;
            };
            for (const Complaint& complaint : outcome.complaints) {
                write_output(complaint.output_before);
                streams.complain_about_line(complaint.number, complaint.what);
                some_bad = true;
            }
            write_output(outcome.output.size());
            outcome.output.resize(0); // keeps the capacity for the next block
            outcome.complaints.clear();
        }
        bytes.resize(0);
        lines.clear();
    };

    LineReader::Line line;
    while (reader.next(line)) {
        ++number;
        if (line.too_long) {
            lines.push_back({0, -1, number});
        } else {
            lines.push_back({bytes.size(), line.bytes.size(), number});
            bytes.append(line.bytes.data(), line.bytes.size());
        }
        if (qsizetype(lines.size()) >= block_lines || bytes.size() >= block_bytes || (!reader.has_buffered_line() && !standard_input_ready()))
            write_block();
        if (out.failure() != 0)
            return output_failed; // the frame says why
    }
    if (!lines.empty())
        write_block();
    return some_bad ? some_lines_bad : all_computed;
}

} // namespace netcalc::cli
