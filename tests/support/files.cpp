#include "tests/support/files.h"

#include <QDir>
#include <QFile>

namespace ipv4::test {

InTemporaryDirectory::InTemporaryDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

InTemporaryDirectory::~InTemporaryDirectory() { QDir::setCurrent(m_previous); }

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ipv4::test
