#include "program/start_options.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

FileFolder file_folder_for(const QStringList& arguments)
{
    if (arguments.size() > 1 && arguments.sliced(1).contains(menu_start_option))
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

} // namespace ipv4
