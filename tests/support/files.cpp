#include "tests/support/files.h"

#include <QDir>
#include <QFile>

namespace netcalc::test {

InTemporaryDirectory::InTemporaryDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

InTemporaryDirectory::~InTemporaryDirectory() { QDir::setCurrent(m_previous); }

FakeHome::FakeHome()
    : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")), m_previous(QDir::currentPath())
{
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral(".config")).toUtf8());
    QDir::setCurrent(m_dir.path());
    for (const QString& name : {QStringLiteral("temp.txt"), QStringLiteral("子网.txt"), QStringLiteral("subnet.bat")}) {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("mine\r\n");
    }
}

FakeHome::~FakeHome()
{
    QDir::setCurrent(m_previous);
    qputenv("HOME", m_home);
    if (m_config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_config);
}

bool FakeHome::untouched(const QString& name) const { return read_all(path(name)) == "mine\r\n"; }

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace netcalc::test
