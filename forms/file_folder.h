#pragma once

#include "forms/text_file.h"

#include <QString>
#include <optional>

namespace netcalc {

// Where the calculators' commands write their files: the current
// directory, or a folder of the program's own.
class FileFolder
{
public:
    static FileFolder current_directory() { return FileFolder(); }
    static FileFolder own(QString path);

    // Makes the program's own folder when it is missing, before a command
    // writes into it; says which folder could not be made and why. The
    // current directory is never made.
    std::optional<FolderFailure> make() const;

    // The path a command writes `file_name` to: the bare name in the
    // current directory, its full path in the program's own folder.
    QString path_for(const QString& file_name) const;

    // The program's own folder; empty for the current directory.
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace netcalc
