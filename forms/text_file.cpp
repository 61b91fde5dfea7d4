#include "forms/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

QByteArray encode_lines(const QStringList& lines, const FileEncoding& encoding)
{
    QStringEncoder encoder = encoding.name.isEmpty() ? QStringEncoder(QStringConverter::System)
                                                     : QStringEncoder(encoding.name.constData());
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

// The cause of a failed open or write. What the path is on disk settles the
// folder cases on every platform; the system's error number, taken right
// after the failing call, settles the others where the C library sets it.
WriteFailure failure_cause(const QString& path, int system_error)
{
    const QFileInfo file(path);
    if (file.isDir())
        return WriteFailure::IsFolder;
    if (!file.absoluteDir().exists())
        return WriteFailure::NoSuchFolder;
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

FileWriteResult failed(const QString& path, const QString& error, int system_error)
{
    return {false, error, failure_cause(path, system_error)};
}

} // namespace

FileWriteResult write_text_file(const QString& path, const QStringList& lines, const FileEncoding& encoding)
{
    const QByteArray bytes = encode_lines(lines, encoding);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int system_error = errno;
        return failed(path, file.errorString(), system_error);
    }
    // Buffered writes fail late, on a full disk only when flushed, so every
    // step is checked.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const int system_error = errno;
    const QString error = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return failed(path, error.isEmpty() ? file.errorString() : error, system_error);
    return {true, {}};
}

} // namespace ipv4
