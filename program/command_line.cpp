#include "program/command_line.h"

#include "cli/run_subcommand.h"
#include "cli/subcommand_table.h"
#include "cli/terminal_stream.h"
#include "program/menu_start_option.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

const QString program_name = cli::program_name();

const QCommandLineOption& help_option()
{
    static const QCommandLineOption option({u"h"_s, u"help"_s}, u"显示本帮助并退出"_s);
    return option;
}

const QCommandLineOption& version_option()
{
    static const QCommandLineOption option({u"v"_s, u"version"_s}, u"显示版本号并退出"_s);
    return option;
}

void add_options(QCommandLineParser& parser)
{
    add_start_options(parser);
    parser.addOption(help_option());
    parser.addOption(version_option());
}

// "-h, --help": one dash before a letter, two before a word.
QString option_names(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? u"-"_s : u"--"_s) + name);
    return names.join(u", "_s);
}

QString help_text()
{
    QList<std::pair<QString, QString>> options;
    for (const QCommandLineOption* option : {&help_option(), &version_option(), &menu_start_option()})
        options.append({option_names(*option), option->description()});
    QList<std::pair<QString, QString>> commands;
    for (const cli::Subcommand* command : cli::subcommands())
        commands.append({command->name.toString(), command->summary.toString()});
    return u"用法：%1 [选项]\n"
           "      %1 子命令 [选项] 操作数…\n\n"
           "IPv4 网络计算器：没有子命令时打开启动窗口，从中打开各个计算器的窗口。子命令\n"
           "在终端中计算并输出结果，不打开窗口，也不需要显示器。\n\n"
           "子命令：\n"_s.arg(program_name)
        + cli::option_rows(commands) + u"\n选项：\n"_s + cli::option_rows(options)
        + u"\n“%1 子命令 --help”显示该子命令的用法。\n"
          "Qt 的标准选项（如 -style 样式名、-platform 平台名）同样有效。\n"
          "详见手册页 ipv4-toolkit(1)。\n"_s.arg(program_name);
}

QString quoted_list(const QStringList& words)
{
    QStringList quoted;
    for (const QString& word : words)
        quoted.append(u"“"_s + word + u"”"_s);
    return quoted.join(u"、"_s);
}

// The option as the user typed it: Qt gives unknown names without dashes.
QStringList typed_unknown_options(const QCommandLineParser& parser, const QStringList& arguments)
{
    QStringList typed;
    for (const QString& name : parser.unknownOptionNames()) {
        const auto written
            = std::find_if(arguments.begin() + 1, arguments.end(), [&](const QString& argument) {
                  const QString bare = argument.section(u'=', 0, 0);
                  return bare == u"-"_s + name || bare == u"--"_s + name;
              });
        typed.append(written != arguments.end() ? written->section(u'=', 0, 0) : u"--"_s + name);
    }
    return typed;
}

// Qt takes these only with the value after them; one left as the last word
// of the line has none, and Qt leaves it for the program.
bool is_qt_option_without_value(const QString& typed)
{
    static const QStringList valued = {u"-style"_s, u"-stylesheet"_s, u"-platform"_s,
        u"-platformtheme"_s, u"-platformpluginpath"_s, u"-plugin"_s, u"-qwindowgeometry"_s,
        u"-qwindowtitle"_s, u"-qwindowicon"_s, u"-display"_s};
    return valued.contains(typed);
}

// The bash completion's questions, in no help: the subcommands, one a
// line with its aliases after it, and the program's own options.
QString subcommand_list()
{
    QString text;
    for (const cli::Subcommand* command : cli::subcommands()) {
        text += command->name;
        for (const QStringView alias : command->aliases)
            text += u' ' + alias;
        text += u'\n';
    }
    return text;
}

QString program_option_list()
{
    QString text;
    for (const QCommandLineOption* option : {&help_option(), &version_option(), &menu_start_option()})
        text += u"--"_s + option->names().constLast() + u'\n';
    return text;
}

} // namespace

std::optional<int> answer_information_options(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.size() == 2 && arguments[1] == u"--list-subcommands"_s)
        return cli::print_text(cli::TerminalStream::Which::output, subcommand_list());
    if (arguments.size() == 2 && arguments[1] == u"--list-options"_s)
        return cli::print_text(cli::TerminalStream::Which::output, program_option_list());
    QCommandLineParser parser;
    add_options(parser);
    // Qt's options are still in the line and unknown here; only whether
    // help or version was asked for counts.
    parser.parse(arguments);
    if (parser.isSet(help_option()))
        return cli::print_text(cli::TerminalStream::Which::output, help_text());
    if (parser.isSet(version_option()))
        return cli::print_text(cli::TerminalStream::Which::output,
            QString(program_name + u' ' + QStringLiteral(IPV4_TOOLKIT_VERSION) + u'\n'));
    return std::nullopt;
}

std::optional<int> refuse_leftover_arguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    add_options(parser);
    const bool parsed = parser.parse(arguments);
    QString complaint;
    const QStringList unknown = typed_unknown_options(parser, arguments);
    if (unknown.size() == 1 && is_qt_option_without_value(unknown.front())
        && arguments.back() == unknown.front())
        complaint = u"选项 “%1” 缺少值"_s.arg(unknown.front());
    else if (!unknown.isEmpty())
        complaint = u"未知的选项 "_s + quoted_list(unknown);
    else if (!parsed)
        complaint = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        complaint = u"本程序不接受参数："_s + quoted_list(parser.positionalArguments());
    if (complaint.isEmpty())
        return std::nullopt;
    cli::print_text(cli::TerminalStream::Which::error, u"%1：%2\n请用 “%1 --help” 查看可用的选项。\n"_s.arg(program_name, complaint));
    return cli::usage_error;
}

} // namespace netcalc
