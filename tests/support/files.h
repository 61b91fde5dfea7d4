#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace ipv4::test {

// Makes a fresh temporary directory the current one for as long as it
// lives: the calculators' commands write into the current directory.
class InTemporaryDirectory
{
public:
    InTemporaryDirectory();
    ~InTemporaryDirectory();
    InTemporaryDirectory(const InTemporaryDirectory&) = delete;
    InTemporaryDirectory& operator=(const InTemporaryDirectory&) = delete;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// Every byte of the file, or nothing when it cannot be read.
QByteArray read_all(const QString& path);

} // namespace ipv4::test
