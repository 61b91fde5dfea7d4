#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace netcalc::test {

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

// A home directory of the test's own, current as the desktop makes it for
// a program started from its menu, with the user's own files of the
// calculators' names in it ("mine" and CR LF), for as long as it lives.
class FakeHome
{
public:
    FakeHome();
    ~FakeHome();
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Whether the user's own file of that name still holds what it held.
    bool untouched(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    QString m_previous;
};

// Every byte of the file, or nothing when it cannot be read.
QByteArray read_all(const QString& path);

} // namespace netcalc::test
