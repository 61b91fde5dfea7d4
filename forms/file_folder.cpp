#include "forms/file_folder.h"

#include <QDir>

namespace netcalc {

FileFolder FileFolder::own(QString path)
{
    FileFolder folder;
    folder.m_path = QDir::cleanPath(QDir(path).absolutePath());
    return folder;
}

std::optional<FolderFailure> FileFolder::make() const
{
    if (m_path.isEmpty())
        return std::nullopt;
    return make_folder(m_path);
}

QString FileFolder::path_for(const QString& file_name) const
{
    if (m_path.isEmpty())
        return file_name;
    return QDir(m_path).filePath(file_name);
}

} // namespace netcalc
