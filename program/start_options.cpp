#include "program/start_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

FileFolder file_folder_for(const QStringList& arguments)
{
    QCommandLineParser parser;
    add_start_options(parser);
    // Anything else in the line is the usage check's to refuse.
    parser.parse(arguments);
    if (parser.isSet(menu_start_option()))
        return FileFolder::own(own_files_folder());
    return FileFolder::current_directory();
}

QString own_files_folder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(u"IPv4 网络计算器"_s);
}

} // namespace netcalc
