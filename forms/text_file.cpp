#include "forms/text_file.h"

#include <QFile>
#include <QStringEncoder>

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

FileWriteResult write_text_file(const QString& path, const QStringList& lines, const FileEncoding& encoding)
{
    const QByteArray bytes = encode_lines(lines, encoding);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {false, file.errorString()};
    // Buffered writes fail late, on a full disk only when flushed, so every
    // step is checked.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const QString error = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return {false, error.isEmpty() ? file.errorString() : error};
    return {true, {}};
}

} // namespace ipv4
