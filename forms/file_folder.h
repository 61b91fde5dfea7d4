#pragma once

#include <QString>

namespace ipv4 {

// Where the calculators' commands write their files: the current
// directory, or a folder of the program's own.
class FileFolder
{
public:
    static FileFolder current_directory() { return FileFolder(); }
    static FileFolder own(QString path);

    // The path a command writes `file_name` to: the bare name in the
    // current directory; in the program's own folder its full path, the
    // folder created first when it is missing. A folder that cannot be
    // created makes the write fail, and its message names the path.
    QString path_for_writing(const QString& file_name) const;

    // The program's own folder; empty for the current directory.
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace ipv4
