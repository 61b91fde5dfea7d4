#include "cli/run_subcommand.h"

#include "cli/batch.h"
#include "cli/line_reader.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/terminal_stream.h"
#include "cli/text_table.h"
#include "core/notation/address_characters.h"

#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

const QString program = u"ipv4-toolkit"_s;

struct Request {
    Settings settings;
    QStringList operands;
    bool help = false;
};

QString usage_complaint(const Subcommand& command, const QString& what)
{
    return u"%1：%2\n请用 “%1 %3 --help” 查看用法。\n"_s.arg(program, what, command.name);
}

bool is_flag_of(const Subcommand& command, QStringView name)
{
    return std::ranges::any_of(
        command.flags, [&](const Flag& flag) { return flag.name == name && flag.value_name.isEmpty(); });
}

// The flag that takes a value which `word` ("--growth" or "--growth=20")
// names, if any.
const Flag* valued_flag(const Subcommand& command, QStringView word)
{
    if (!word.startsWith(u"--"_s))
        return nullptr;
    QStringView name = word.sliced(2);
    name = name.first(name.indexOf(u'=') < 0 ? name.size() : name.indexOf(u'='));
    for (const Flag& flag : command.flags) {
        if (!flag.value_name.isEmpty() && flag.name == name)
            return &flag;
    }
    return nullptr;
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
        } else if (word == u"--json"_s) {
            request.settings.json = true;
        } else if (const Flag* flag = valued_flag(command, word)) {
            const qsizetype equals = word.indexOf(u'=');
            if (equals >= 0) {
                request.settings.values.append({flag->name.toString(), word.sliced(equals + 1)});
            } else if (++at < words.size()) {
                request.settings.values.append({flag->name.toString(), words[at]});
            } else {
                return u"选项 %1 缺少 %2"_s.arg(quoted(word), flag->value_name);
            }
        } else if (word.startsWith(u"--"_s) && is_flag_of(command, QStringView(word).sliced(2))) {
            request.settings.flags.append(word.sliced(2));
        } else {
            return u"未知的选项 "_s + quoted(word);
        }
    }
    return request;
}

QString count_complaint(const Subcommand& command, qsizetype given)
{
    if (command.least_operands == command.most_operands)
        return u"应有 %1 个操作数，给了 %2 个"_s.arg(command.least_operands).arg(given);
    return u"应有 %1 到 %2 个操作数，给了 %3 个"_s.arg(command.least_operands).arg(command.most_operands).arg(given);
}

// The standard input's lines appended to `operands`, one operand a line,
// or the complaint about a line too long.
std::optional<QString> append_input_lines(QStringList& operands)
{
    LineReader reader(read_standard_input);
    LineReader::Line line;
    qint64 number = 0;
    while (reader.next(line)) {
        ++number;
        if (line.too_long)
            return u"标准输入第 %1 行超过 %2 字节"_s.arg(number).arg(LineReader::longest_line);
        operands.append(QString::fromUtf8(line.bytes));
    }
    return std::nullopt;
}

} // namespace

QString operand_count_complaint(const Subcommand& command, qsizetype given)
{
    return count_complaint(command, given);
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
        {u"--json"_s, u"每个输入输出一个 JSON 对象，一行一个（JSON Lines）"_s},
    };
    for (const Flag& flag : command.flags) {
        const QString value = flag.value_name.isEmpty() ? QString() : u' ' + flag.value_name.toString();
        options.append({u"--"_s + flag.name + value, flag.description.toString()});
    }
    QString text = u"用法：%1 %2 [选项] %3\n"
                   "      %1 %2 [选项] [-]\n\n"_s.arg(program, command.name, command.synopsis);
    text += command.description;
    if (command.run_whole) {
        text += u"\n每个操作数是一行输入；没有操作数时从标准输入逐行读取，所有的行合为一个输入；\n"
                "有错的行在标准错误上报告其行号，其余各行照常使用。\n\n"
                "选项：\n"_s;
    } else if (command.whole_input) {
        text += u"\n只给出必需的操作数而标准输入不是终端，或最后一个操作数为“-”时，标准输入的各行\n"
                "接在操作数之后，一行一个，合起来算一次。\n\n"
                "选项：\n"_s;
    } else {
        text += u"\n操作数为“-”，或没有操作数而标准输入不是终端时，从标准输入逐行读取，每行一个输入；\n"
                "有错的行在标准错误上报告其行号，其余各行照常输出。\n\n"
                "选项：\n"_s;
    }
    text += option_rows(options);
    text += command.whole_input
        ? u"\n退出状态：0 全部算出；1 有错的行或未能全部算出（结果照常输出）；2 用法错误。\n"_s
        : u"\n退出状态：0 全部算出；1 批量输入中有错的行；2 用法错误或操作数有错。\n"_s;
    text += u"详见手册页 ipv4-toolkit(1)。\n"_s;
    return text;
}

int run_subcommand(const Subcommand& command, const QStringList& words)
{
    attach_standard_streams();
    TerminalStream out(TerminalStream::Which::output);
    TerminalStream err(TerminalStream::Which::error);

    const Parsed<Request> read = read_words(command, words);
    if (const QString* wrong = std::get_if<QString>(&read)) {
        err.write(usage_complaint(command, *wrong));
        return usage_error;
    }
    const Request& request = std::get<Request>(read);
    if (request.help) {
        out.write(subcommand_help(command));
        return all_computed;
    }
    if (command.run_whole)
        return command.run_whole(request.operands, request.settings, out, err);
    QStringList given_operands = request.operands;
    if (command.whole_input) {
        const bool dash = !given_operands.isEmpty() && given_operands.last() == u"-"_s;
        if (dash)
            given_operands.removeLast();
        if (dash || (given_operands.size() <= command.least_operands && !standard_input_is_terminal())) {
            if (const auto wrong = append_input_lines(given_operands)) {
                err.write(QString(program + u"："_s + *wrong + u'\n'));
                return usage_error;
            }
        }
    } else {
        const bool batch = given_operands == QStringList{u"-"_s}
            || (given_operands.isEmpty() && !standard_input_is_terminal());
        if (batch)
            return run_batch(command, request.settings, out, err);
    }
    const qsizetype given = given_operands.size();
    if (given < command.least_operands || given > command.most_operands) {
        err.write(usage_complaint(command, count_complaint(command, given)));
        return usage_error;
    }
    std::vector<QString> operands;
    for (const QString& operand : given_operands)
        operands.push_back(notation::folded_address_text(operand));
    QByteArray output;
    ResultWriter results(output, request.settings.json);
    if (const auto wrong = command.compute(operands, request.settings, results)) {
        err.write(QString(program + u"："_s + *wrong + u'\n'));
        return usage_error;
    }
    out.write(output);
    if (!results.is_incomplete())
        return all_computed;
    out.flush(); // the complaints come after the result
    for (const QString& complaint : results.complaints())
        err.write(QString(program + u"："_s + complaint + u'\n'));
    return some_lines_bad;
}

int refuse_unknown_subcommand(const QString& word)
{
    attach_standard_streams();
    TerminalStream err(TerminalStream::Which::error);
    err.write(u"%1：未知的子命令 %2\n请用 “%1 --help” 查看可用的子命令和选项。\n"_s.arg(program, quoted(word)));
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
