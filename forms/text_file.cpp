#include "forms/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <cerrno>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

#ifdef Q_OS_WIN
namespace {

// Qt for Windows built without ICU knows the UTF encodings and Latin-1 only,
// so the Chinese code page goes through Windows' own conversion. 0: a name
// Windows is not asked about.
UINT windows_code_page(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    if (lower == "gbk" || lower == "gb2312" || lower == "cp936" || lower == "windows-936")
        return 936;
    return 0;
}

QByteArray encode_in_code_page(const QStringList& lines, UINT code_page)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        const auto* wide = reinterpret_cast<const wchar_t*>(line.utf16());
        const int length = int(line.size());
        const int size
            = length == 0 ? 0 : WideCharToMultiByte(code_page, 0, wide, length, nullptr, 0, nullptr, nullptr);
        QByteArray encoded(size, Qt::Uninitialized);
        if (size > 0)
            WideCharToMultiByte(code_page, 0, wide, length, encoded.data(), size, nullptr, nullptr);
        bytes += encoded;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace
#endif

QByteArray encode_lines(const QStringList& lines, const FileEncoding& encoding)
{
    QStringEncoder encoder = encoding.name.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                     : QStringEncoder(encoding.name.constData());
#ifdef Q_OS_WIN
    if (!encoder.isValid()) {
        if (const UINT code_page = windows_code_page(encoding.name))
            return encode_in_code_page(lines, code_page);
    }
#endif
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Utf8);
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

namespace {

// The cause the system's error number, taken right after the failing call,
// tells where the C library sets it.
WriteFailure cause_of_error(int system_error)
{
    switch (system_error) {
    case EACCES:
    case EPERM:
        return WriteFailure::NoPermission;
    case EISDIR:
        return WriteFailure::IsFolder;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT: // a full quota is a full disk to its user
#endif
        return WriteFailure::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::NoSuchFolder;
    case EROFS:
        return WriteFailure::ReadOnlyFileSystem;
    default:
        return WriteFailure::Other;
    }
}

// The cause of a failed open or write. What the path is on disk settles the
// folder cases on every platform; the error number the others.
WriteFailure failure_cause(const QString& path, int system_error)
{
    const QFileInfo file(path);
    if (file.isDir())
        return WriteFailure::IsFolder;
    if (!file.absoluteDir().exists())
        return WriteFailure::NoSuchFolder;
    return cause_of_error(system_error);
}

#ifdef Q_OS_WIN
// Windows' file functions leave their cause in the thread's last error, not
// in errno; the causes that have a reason of their own are told in errno's
// terms.
int last_system_error()
{
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return errno;
    }
}

void clear_system_error()
{
    SetLastError(ERROR_SUCCESS);
    errno = 0;
}
#else
int last_system_error() { return errno; }

void clear_system_error() { errno = 0; }
#endif

FileWriteResult failed(const QString& path, const QString& error, int system_error)
{
    return {false, error, failure_cause(path, system_error)};
}

} // namespace

std::optional<FolderFailure> make_folder(const QString& path)
{
    // The missing folders, from the outermost in, below the nearest one
    // that is there.
    QString present = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QFileInfo level(present); !level.exists() && !level.isSymLink(); level.setFile(present)) {
        const QString parent = level.absolutePath();
        if (parent == present)
            break;
        missing.prepend(present);
        present = parent;
    }
    // A file where a folder should be: the system would only say that the
    // path is no folder.
    const QFileInfo blocking(present);
    if (blocking.exists() && !blocking.isDir())
        return FolderFailure{present, {false, {}, WriteFailure::IsFile}};
    for (const QString& folder : std::as_const(missing)) {
        clear_system_error();
        if (QDir().mkdir(folder))
            continue;
        // Taken before anything else asks the system, which would set it.
        const int system_error = last_system_error();
        const QString error = qt_error_string();
        if (QFileInfo(folder).isDir())
            continue; // made by someone else meanwhile
        return FolderFailure{folder, {false, error, cause_of_error(system_error)}};
    }
    return std::nullopt;
}

FileWriteResult write_text_file(const QString& path, const QStringList& lines, const FileEncoding& encoding)
{
    const QByteArray bytes = encode_lines(lines, encoding);
    QFile file(path);
    clear_system_error();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int system_error = last_system_error();
        return failed(path, file.errorString(), system_error);
    }
    // Buffered writes fail late, on a full disk only when flushed, so every
    // step is checked.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const int system_error = last_system_error();
    const QString error = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return failed(path, error.isEmpty() ? file.errorString() : error, system_error);
    return {true, {}};
}

} // namespace netcalc
