#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace netcalc {

// The code page text files are written in. The default is the system's
// narrow code page: the ANSI code page on Windows (936, GBK, on Simplified
// Chinese systems), UTF-8 on Linux. A name picks any other encoding Qt
// knows ("GBK", "UTF-8"); on Windows "GBK" (also "GB2312", "CP936") is code
// page 936 even where Qt itself has no GBK.
struct FileEncoding {
    QByteArray name; // empty: the system's code page

    static FileEncoding system() { return {}; }
    static FileEncoding named(QByteArray name) { return {std::move(name)}; }
};

// Why a file could not be written, for the causes a user can act on.
enum class WriteFailure {
    None,
    NoPermission,
    IsFolder, // a folder of the file's name stands in its place
    IsFile, // a file of the folder's name stands in its place
    DiskFull,
    NoSuchFolder,
    ReadOnlyFileSystem,
    Other, // see the system's text
};

struct FileWriteResult {
    bool ok = false;
    QString error; // the system's reason when not ok
    WriteFailure cause = WriteFailure::None;
};

// Writes `lines` to `path`, each followed by CR LF, replacing whatever the
// file held. The result says whether every byte reached the file.
FileWriteResult write_text_file(const QString& path, const QStringList& lines, const FileEncoding& encoding);

// A folder that could not be made: the one whose making failed (the
// folder asked for or one above it) and why.
struct FolderFailure {
    QString folder;
    FileWriteResult result;
};

// Makes the folder `path` with every missing folder above it; nothing when
// it is there afterwards.
std::optional<FolderFailure> make_folder(const QString& path);

// The bytes that write_text_file puts into the file.
QByteArray encode_lines(const QStringList& lines, const FileEncoding& encoding);

} // namespace netcalc
