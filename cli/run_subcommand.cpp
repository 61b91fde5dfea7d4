#include "cli/run_subcommand.h"

#include "cli/batch.h"
#include "cli/input_lines.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/terminal_stream.h"
#include "cli/text_table.h"
#include "core/notation/number_text.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

struct Request {
    Settings settings;
    QStringList operands;
    bool help = false;
    bool list_options = false; // the completion's question, not in the help
};

// The option that `word` ("--growth", "--growth=20", "--commands") names.
const Flag* flag_named(const Subcommand& command, QStringView word)
{
    if (!word.startsWith(u"--"_s))
        return nullptr;
    QStringView name = word.sliced(2);
    if (const qsizetype equals = name.indexOf(u'='); equals >= 0)
        name = name.first(equals);
    for (const Flag& flag : command.flags) {
        if (flag.name == name || (!flag.old_name.isEmpty() && flag.old_name == name))
            return &flag;
    }
    return nullptr;
}

// "a、b 或 c"
QString listed_words(std::span<const QStringView> words)
{
    QString text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? u" 或 "_s : u"、"_s;
        text += words[i];
    }
    return text;
}

// What is wrong with the value given to `flag` as `typed`, or nothing.
std::optional<QString> value_fault(const Flag& flag, QStringView typed, const QString& value)
{
    if (!flag.values.empty() && std::ranges::find(flag.values, value) == flag.values.end())
        return u"%1 应为 %2："_s.arg(typed, listed_words(flag.values)) + quoted(value);
    if (flag.range.given()) {
        const std::optional<quint64> digits = notation::read_digits(value, 18);
        const qint64 number = digits ? qint64(*digits) : -1;
        if (number < flag.range.least || number > flag.range.most)
            return u"%1 应为 %2 到 %3 的整数："_s.arg(typed).arg(flag.range.least).arg(flag.range.most) + quoted(value);
    }
    return std::nullopt;
}

// The options and operands, or the complaint about them.
Parsed<Request> read_words(const Subcommand& command, const QStringList& words)
{
    Request request;
    bool options_end = false;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QString& word = words[at];
        if (options_end || word == u"-"_s || !word.startsWith(u'-')) {
            request.operands.append(word);
        } else if (word == u"--"_s) {
            options_end = true;
        } else if (word == u"-h"_s || word == u"--help"_s) {
            request.help = true;
        } else if (word == u"--list-options"_s) {
            request.list_options = true;
        } else if (word == u"--json"_s) {
            request.settings.json = true;
        } else if (const Flag* flag = flag_named(command, word)) {
            const qsizetype equals = word.indexOf(u'=');
            const QString typed = equals >= 0 ? word.first(equals) : word;
            if (flag->value_name.isEmpty()) {
                if (equals >= 0)
                    return notation::refused(u"选项 %1 不带值"_s.arg(quoted(typed)));
                request.settings.flags.append(flag->name.toString());
                continue;
            }
            QString value;
            if (equals >= 0)
                value = word.sliced(equals + 1);
            else if (++at < words.size())
                value = words[at];
            else
                return notation::refused(u"选项 %1 缺少 %2"_s.arg(quoted(word), flag->value_name));
            value = folded_operand(value);
            if (const auto fault = value_fault(*flag, typed, value))
                return notation::refused(*fault);
            request.settings.values.append({flag->name.toString(), value});
        } else {
            return notation::refused(u"未知的选项 "_s + quoted(word));
        }
    }
    return request;
}

// The help's paragraph on where the input comes from.
QString input_paragraph(const InputMode& input)
{
    if (std::holds_alternative<FileInputs>(input))
        return u"每个操作数是一个输入的文件名，“-”为标准输入（只能给一次）；文件逐行读取。有错的行\n"
               "（包括超过 4096 字节的行）在标准错误上报告其文件名与行号，其余各行照常使用。\n"_s;
    if (std::holds_alternative<StreamedInput>(input))
        return u"每个操作数是一行输入；没有操作数或操作数为“-”时从标准输入逐行读取，所有的行合为一个输入；\n"
               "有错的行（包括超过 4096 字节的行）在标准错误上报告其行号，其余各行照常使用。\n"_s;
    if (std::holds_alternative<WholeInput>(input))
        return u"只给出必需的操作数而标准输入不是终端，或最后一个操作数为“-”时，标准输入的各行\n"
               "接在操作数之后，一行一个，合起来算一次；超过 4096 字节的行报告其行号，不用。\n"_s;
    return u"操作数为“-”，或没有操作数而标准输入不是终端时，从标准输入逐行读取，每行一个输入；\n"
           "有错的行（包括超过 4096 字节的行）在标准错误上报告其行号，其余各行照常输出。\n"_s;
}

QString json_description(const InputMode& input)
{
    if (std::holds_alternative<EachInput>(input))
        return u"每个输入输出一个 JSON 对象，一行一个（JSON Lines）"_s;
    return u"输出一个 JSON 对象"_s;
}

// The standard input's lines appended to `operands`, one operand a line;
// a line too long to read is an empty one, named in the complaints.
QStringList append_input_lines(QStringList& operands)
{
    InputLines lines(QStringList{});
    while (const auto line = lines.next())
        operands.append(*line);
    QStringList complaints;
    for (const address::BadLine& bad : lines.too_long())
        complaints.append(u"标准输入第 %1 行：%2"_s.arg(bad.line).arg(bad.reason));
    return complaints;
}

// Computes the operands once; gives the exit status.
int run_once(const Subcommand& command, Compute compute, const Request& request, QStringList given_operands,
    QStringList complaints, Streams& streams)
{
    const qsizetype given = given_operands.size();
    if (given < command.least_operands || given > command.most_operands)
        return streams.refuse(operand_count_complaint(command, given));
    std::vector<QString> operands;
    operands.reserve(std::size_t(given_operands.size()));
    for (const QString& operand : given_operands)
        operands.push_back(folded_operand(operand));
    QByteArray output;
    ResultWriter results(output, request.settings.json);
    if (const auto wrong = compute(operands, request.settings, results))
        return streams.refuse(*wrong);
    streams.out.write(output);
    complaints.append(results.complaints());
    if (!results.is_incomplete() && complaints.isEmpty())
        return all_computed;
    for (const QString& complaint : complaints)
        streams.complain(complaint);
    return some_lines_bad;
}

// True when a switch given is a whole input by itself.
bool has_complete_input(const Subcommand& command, const Request& request)
{
    return std::ranges::any_of(command.flags,
        [&](const Flag& flag) {
            return flag.complete_input
                && (request.settings.has(flag.name) || request.settings.value(flag.name).has_value());
        });
}

// Opens the inputs the operands name and runs `files` on them.
int run_files(const Subcommand& command, FileInputs files, const Request& request, Streams& streams)
{
    const qsizetype given = request.operands.size();
    if (given < command.least_operands || given > command.most_operands)
        return streams.refuse(operand_count_complaint(command, given));
    if (request.operands.count(u"-"_s) > 1)
        return streams.refuse(u"标准输入（“-”）只能作为一个输入"_s);
    // Between two inputs stands one of the words.
    for (qsizetype i = 1; !files.words.empty() && i + 1 < given; i += 2) {
        if (std::ranges::find(files.words, QStringView(request.operands[i])) == files.words.end()) {
            QStringList words;
            for (const QStringView word : files.words)
                words.append(word.toString());
            return streams.refuse(u"%1 应为 %2 之一"_s.arg(quoted(request.operands[i]), words.join(u'、')));
        }
    }
    std::vector<std::unique_ptr<QFile>> opened;
    std::vector<std::unique_ptr<InputLines>> readers;
    std::vector<NamedInput> inputs;
    for (const QString& name : request.operands) {
        if (std::ranges::find(files.words, QStringView(name)) != files.words.end()) {
            inputs.push_back({name, nullptr});
            continue;
        }
        if (name == u"-") {
            readers.push_back(std::make_unique<InputLines>(QStringList{u"-"_s}));
        } else {
            auto file = std::make_unique<QFile>(name);
            if (!file->open(QIODevice::ReadOnly)) {
                streams.complain(unreadable_file_complaint(name));
                return usage_error;
            }
            QFile* source = file.get();
            readers.push_back(std::make_unique<InputLines>([source](char* bytes, std::size_t size) {
                const qint64 got = source->read(bytes, qint64(size));
                return got > 0 ? std::size_t(got) : std::size_t(0);
            }));
            opened.push_back(std::move(file));
        }
        inputs.push_back({name, readers.back().get(), name == u"-" ? -1 : opened.back()->size()});
    }
    return files.run(inputs, request.settings, streams);
}

int run_request(const Subcommand& command, const Request& request, Streams& streams)
{
    if (const auto* files = std::get_if<FileInputs>(&command.input))
        return run_files(command, *files, request, streams);
    if (const auto* streamed = std::get_if<StreamedInput>(&command.input)) {
        InputLines lines(request.operands);
        return streamed->run(lines, request.settings, streams);
    }
    if (const auto* whole = std::get_if<WholeInput>(&command.input)) {
        QStringList operands = request.operands;
        const bool dash = !operands.isEmpty() && operands.last() == u"-"_s;
        if (dash)
            operands.removeLast();
        QStringList complaints;
        if (dash
            || (operands.size() <= command.least_operands && !standard_input_is_terminal()
                && !has_complete_input(command, request)))
            complaints = append_input_lines(operands);
        return run_once(command, whole->compute, request, operands, complaints, streams);
    }
    const Compute compute = std::get<EachInput>(command.input).compute;
    const bool batch = request.operands == QStringList{u"-"_s}
        || (request.operands.isEmpty() && !standard_input_is_terminal() && !has_complete_input(command, request));
    if (batch)
        return run_batch(command, compute, request.settings, streams);
    return run_once(command, compute, request, request.operands, {}, streams);
}

} // namespace

QString operand_count_complaint(const Subcommand& command, qsizetype given)
{
    if (command.least_operands == command.most_operands)
        return u"应有 %1 个操作数，给了 %2 个"_s.arg(command.least_operands).arg(given);
    return u"应有 %1 到 %2 个操作数，给了 %3 个"_s.arg(command.least_operands).arg(command.most_operands).arg(given);
}

QString option_rows(const QList<std::pair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, terminal_width(row.first));
    QString text;
    for (const auto& [names, description] : rows)
        text += u"  "_s + names + QString(width + 2 - terminal_width(names), u' ') + description + u'\n';
    return text;
}

QString subcommand_help(const Subcommand& command)
{
    QList<std::pair<QString, QString>> options = {
        {u"-h, --help"_s, u"显示本帮助并退出"_s},
        {u"--json"_s, json_description(command.input)},
    };
    for (const Flag& flag : command.flags) {
        const QString value = flag.value_name.isEmpty() ? QString() : u' ' + flag.value_name.toString();
        QString description = flag.description.toString();
        const bool values_named = std::ranges::all_of(flag.values, [&](QStringView v) { return description.contains(v); });
        if (!values_named)
            description += u"（%1）"_s.arg(listed_words(flag.values));
        else if (flag.range.given())
            description += u"（%1 到 %2）"_s.arg(flag.range.least).arg(flag.range.most);
        options.append({u"--"_s + flag.name + value, description});
    }
    const QString program = program_name();
    QString text = std::holds_alternative<FileInputs>(command.input)
        ? u"用法：%1 %2 [选项] %3\n\n"_s.arg(program, command.name, command.synopsis)
        : u"用法：%1 %2 [选项] %3\n"
          "      %1 %2 [选项] [-]\n\n"_s.arg(program, command.name, command.synopsis);
    text += command.description;
    text += u'\n' + input_paragraph(command.input) + u"\n选项：\n"_s;
    text += option_rows(options);
    text += std::holds_alternative<EachInput>(command.input)
        ? u"\n退出状态：0 全部算出；1 批量输入中有错的行，或无法写入标准输出；2 用法错误或操作数有错。\n"_s
        : u"\n退出状态：0 全部算出；1 有错的行或未能全部算出（结果照常输出），或无法写入标准输出；\n"
          "2 用法错误或操作数有错。\n"_s;
    text += u"详见手册页 %1(1)。\n"_s.arg(program);
    return text;
}

QString option_list(const Subcommand& command)
{
    QString text = u"--json\n--help\n"_s;
    for (const Flag& flag : command.flags) {
        text += u"--"_s + flag.name;
        for (const QStringView value : flag.values)
            text += u' ' + value;
        text += u'\n';
    }
    return text;
}

int print_text(TerminalStream::Which which, QStringView text)
{
    attach_standard_streams();
    TerminalStream stream(which);
    stream.write(text);
    stream.flush();
    if (stream.failure() == 0)
        return all_computed;
    TerminalStream err(TerminalStream::Which::error);
    err.write(QString(program_name() + u"：无法写入标准输出："_s + write_failure_text(stream.failure()) + u'\n'));
    return output_failed;
}

int run_subcommand(const Subcommand& command, const QStringList& words)
{
    attach_standard_streams();
    Streams streams(command);
    const Parsed<Request> read = read_words(command, words);
    if (!read)
        return streams.refuse(read.reason());
    const Request& request = read.value();
    if (request.help)
        streams.out.write(subcommand_help(command));
    else if (request.list_options)
        streams.out.write(option_list(command));
    else
        return streams.finish(run_request(command, request, streams));
    return streams.finish(all_computed);
}

int refuse_unknown_subcommand(const QString& word)
{
    attach_standard_streams();
    TerminalStream err(TerminalStream::Which::error);
    err.write(u"%1：未知的子命令 %2\n请用 “%1 --help” 查看可用的子命令和选项。\n"_s.arg(program_name(), quoted(word)));
    return usage_error;
}

QStringList program_arguments(int argc, char* argv[])
{
    QStringList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
#endif
    return arguments;
}

} // namespace netcalc::cli
