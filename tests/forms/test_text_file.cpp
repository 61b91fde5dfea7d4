#include "forms/file_commands.h"
#include "forms/text_file.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::FileEncoding;
using netcalc::WriteFailure;
using netcalc::test::read_all;

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void chinese_lines_encode_exactly_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        // "子网" and "到" in the Simplified Chinese code page 936 and in UTF-8.
        QTest::newRow("GBK") << QByteArray("GBK")
                             << QByteArray::fromHex("d7d3cdf82020"
                                                    "0d0a"
                                                    "312e322e332e31b5bd312e322e332e323534"
                                                    "0d0a");
        QTest::newRow("UTF-8") << QByteArray("UTF-8")
                               << QByteArray::fromHex("e5ad90e7bd912020"
                                                      "0d0a"
                                                      "312e322e332e31e588b0312e322e332e323534"
                                                      "0d0a");
    }

    void chinese_lines_encode_exactly()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"子网.txt"_s);
        const auto result = netcalc::write_text_file(
            path, {u"子网  "_s, u"1.2.3.1到1.2.3.254"_s}, FileEncoding::named(encoding));
        QVERIFY(result.ok);
        QCOMPARE(read_all(path), bytes);
    }

    void a_longer_old_file_is_replaced_whole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"temp.txt"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(1000, 'x'));
        }
        QVERIFY(netcalc::write_text_file(path, {u"a"_s}, FileEncoding::named("UTF-8")).ok);
        QCOMPARE(read_all(path), QByteArray("a\r\n"));
    }

    void a_file_that_cannot_be_written_says_why_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<WriteFailure>("cause");
        QTest::newRow("a directory of that name") << u"directory"_s << WriteFailure::IsFolder;
        QTest::newRow("a full disk") << u"full"_s << WriteFailure::DiskFull;
        QTest::newRow("a missing directory") << u"missing"_s << WriteFailure::NoSuchFolder;
        QTest::newRow("a file in the directory's place")
            << u"file as directory"_s << WriteFailure::NoSuchFolder;
        QTest::newRow("a directory without write permission")
            << u"read-only directory"_s << WriteFailure::NoPermission;
        QTest::newRow("a read-only file") << u"read-only file"_s << WriteFailure::NoPermission;
    }

    void a_file_that_cannot_be_written_says_why()
    {
        QFETCH(QString, kind);
        QFETCH(WriteFailure, cause);
        QTemporaryDir dir;
        QString path = dir.filePath(u"temp.txt"_s);
        const auto writable = qScopeGuard([&dir, &path] {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (kind == u"directory") {
            QVERIFY(QDir(dir.path()).mkdir(u"temp.txt"_s));
        } else if (kind == u"full") {
            if (!QFile::exists(u"/dev/full"_s))
                QSKIP("No /dev/full here");
            QVERIFY(QFile::link(u"/dev/full"_s, path));
        } else if (kind == u"missing") {
            path = dir.filePath(u"missing/temp.txt"_s);
        } else if (kind == u"file as directory") {
            QVERIFY(netcalc::write_text_file(dir.filePath(u"plain"_s), {}, FileEncoding::named("UTF-8")).ok);
            path = dir.filePath(u"plain/temp.txt"_s);
        } else if (kind == u"read-only file") {
            // Windows keeps this one for root too: its read-only attribute.
            QVERIFY(netcalc::write_text_file(path, {}, FileEncoding::named("UTF-8")).ok);
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            if (netcalc::write_text_file(path, {}, FileEncoding::named("UTF-8")).ok)
                QSKIP("Permissions do not hold here (run as root)");
        } else {
            // Windows lets anyone write into a read-only folder.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            if (netcalc::write_text_file(path, {}, FileEncoding::named("UTF-8")).ok)
                QSKIP("Permissions do not hold here (run as root, or a Windows folder)");
        }

        const auto result = netcalc::write_text_file(path, {u"子网"_s}, FileEncoding::named("UTF-8"));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(result.cause, cause);
    }

    // The program's own folder with the folders above it. Where one cannot
    // be made, the folder that failed is named with the real cause, never
    // "no such folder" for the file written into it afterwards.
    void a_folder_that_cannot_be_made_says_which_and_why_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<WriteFailure>("cause");
        QTest::newRow("made with its missing parents") << u""_s << u"a/b/c"_s << u""_s << WriteFailure::None;
        QTest::newRow("a file of the folder's name") << u"file"_s << u"own"_s << u"own"_s << WriteFailure::IsFile;
        QTest::newRow("a file in a parent folder's place")
            << u"file"_s << u"own/inner"_s << u"own"_s << WriteFailure::IsFile;
        QTest::newRow("a parent folder without write permission")
            << u"read-only"_s << u"own/inner/deeper"_s << u"own/inner"_s << WriteFailure::NoPermission;
    }

    void a_folder_that_cannot_be_made_says_which_and_why()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, folder);
        QFETCH(QString, failing);
        QFETCH(WriteFailure, cause);
        QTemporaryDir dir;
        const QString own = dir.filePath(u"own"_s);
        const auto writable = qScopeGuard(
            [&own] { QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (obstacle == u"file") {
            QVERIFY(netcalc::write_text_file(own, {}, FileEncoding::named("UTF-8")).ok);
        } else if (obstacle == u"read-only") {
            QVERIFY(QDir().mkdir(own));
            QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::ExeOwner));
            if (QDir().mkdir(dir.filePath(u"own/probe"_s)))
                QSKIP("Permissions do not hold here (run as root, or a Windows folder)");
        }

        const auto failure = netcalc::make_folder(dir.filePath(folder));
        if (cause == WriteFailure::None) {
            QVERIFY(!failure);
            QVERIFY(QFileInfo(dir.filePath(folder)).isDir());
            return;
        }
        QVERIFY(failure);
        QCOMPARE(failure->folder, dir.filePath(failing));
        QCOMPARE(failure->result.cause, cause);
        QVERIFY(!failure->result.ok);
        const QString message = netcalc::folder_failure_message(*failure);
        QVERIFY2(message.startsWith(
                     u"无法创建文件夹 “%1”："_s.arg(QDir::toNativeSeparators(dir.filePath(failing)))),
            qPrintable(message));
    }

    // What the user reads: the full path, so the folder is known, and a
    // Chinese reason; the system's own text only where no cause fits.
    void the_failure_message_names_the_full_path_and_the_reason_data()
    {
        QTest::addColumn<WriteFailure>("cause");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no permission") << WriteFailure::NoPermission << u"没有写入权限"_s;
        QTest::newRow("a folder in the way") << WriteFailure::IsFolder << u"已有同名的文件夹"_s;
        QTest::newRow("a file in the way") << WriteFailure::IsFile << u"已有同名的文件"_s;
        QTest::newRow("disk full") << WriteFailure::DiskFull << u"磁盘已满"_s;
        QTest::newRow("no such folder") << WriteFailure::NoSuchFolder << u"文件夹不存在"_s;
        QTest::newRow("read-only file system") << WriteFailure::ReadOnlyFileSystem << u"文件系统为只读"_s;
        QTest::newRow("any other") << WriteFailure::Other << u"写入出错（Input/output error）"_s;
    }

    void the_failure_message_names_the_full_path_and_the_reason()
    {
        QFETCH(WriteFailure, cause);
        QFETCH(QString, reason);
        netcalc::test::InTemporaryDirectory directory;
        const netcalc::FileWriteResult result{false, u"Input/output error"_s, cause};
        const QString full_path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(u"子网.txt"_s));
        QCOMPARE(netcalc::write_failure_message(u"子网.txt"_s, result),
            u"无法写入文件 “%1”：%2"_s.arg(full_path, reason));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
