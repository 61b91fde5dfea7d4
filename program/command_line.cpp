#include "program/command_line.h"

#include "program/start_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

const QString program_name = u"ipv4-toolkit"_s;
constexpr int usage_error_status = 2;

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
    const QCommandLineOption* options[] = {&help_option(), &version_option(), &menu_start_option()};
    qsizetype width = 0;
    for (const QCommandLineOption* option : options)
        width = std::max(width, option_names(*option).size());
    QString text = u"用法：%1 [选项]\n\n"
                   "IPv4 网络计算器：启动窗口通向子网掩码计算器、通配符掩码检测器\n"
                   "和十进制 IP 计算器，每个计算器都有自己的窗口。\n\n"
                   "选项：\n"_s.arg(program_name);
    for (const QCommandLineOption* option : options)
        text += u"  "_s + option_names(*option).leftJustified(width + 2) + option->description() + u'\n';
    text += u"\nQt 的标准选项（如 -style 样式名、-platform 平台名）同样有效。\n"
            "详见手册页 ipv4-toolkit(1)。\n"_s;
    return text;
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

// In the system's encoding, as the terminal shows it. A Windows GUI program
// has no console: its output only goes anywhere redirected, to a file or a
// pipe, and there UTF-8 keeps every character that the ANSI code page of a
// western Windows would turn into "?".
void print(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    const QByteArray bytes = text.toUtf8();
#else
    const QByteArray bytes = text.toLocal8Bit();
#endif
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> answer_information_options(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    add_options(parser);
    // Qt's options are still in the line and unknown here; only whether
    // help or version was asked for counts.
    parser.parse(arguments);
    if (parser.isSet(help_option())) {
        print(stdout, help_text());
        return 0;
    }
    if (parser.isSet(version_option())) {
        print(stdout, program_name + u' ' + QStringLiteral(IPV4_TOOLKIT_VERSION) + u'\n');
        return 0;
    }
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
    print(stderr, u"%1：%2\n请用 “%1 --help” 查看可用的选项。\n"_s.arg(program_name, complaint));
    return usage_error_status;
}

} // namespace ipv4
