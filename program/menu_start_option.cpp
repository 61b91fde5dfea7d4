#include "program/menu_start_option.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

const QCommandLineOption& menu_start_option()
{
    static const QCommandLineOption option(
        u"from-menu"_s, u"从应用程序菜单启动：文件写入文档文件夹下的“IPv4 网络计算器”"_s);
    return option;
}

void add_start_options(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(menu_start_option());
}

} // namespace netcalc
