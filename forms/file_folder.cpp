#include "forms/file_folder.h"

#include <QDir>

namespace ipv4 {

FileFolder FileFolder::own(QString path)
{
    FileFolder folder;
    folder.m_path = QDir::cleanPath(QDir(path).absolutePath());
    return folder;
}

QString FileFolder::path_for_writing(const QString& file_name) const
{
    if (m_path.isEmpty())
        return file_name;
    QDir().mkpath(m_path);
    return QDir(m_path).filePath(file_name);
}

} // namespace ipv4
