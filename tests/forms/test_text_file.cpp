#include "forms/text_file.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using ipv4::FileEncoding;
using ipv4::test::read_all;

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ipv4::test::pin_locale(); }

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
        const auto result = ipv4::write_text_file(
            path, {u"子网  "_s, u"1.2.3.1到1.2.3.254"_s}, FileEncoding::named(encoding));
        QVERIFY(result.ok);
        QCOMPARE(read_all(path), bytes);
    }

    void the_system_code_page_on_linux_is_utf8()
    {
#ifdef Q_OS_LINUX
        QCOMPARE(ipv4::encode_lines({u"到"_s}, FileEncoding::system()), QByteArray("\xe5\x88\xb0\r\n"));
#else
        QSKIP("The system code page is the machine's own here");
#endif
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
        QVERIFY(ipv4::write_text_file(path, {u"a"_s}, FileEncoding::named("UTF-8")).ok);
        QCOMPARE(read_all(path), QByteArray("a\r\n"));
    }

    void a_file_that_cannot_be_written_says_why_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a directory of that name") << u"directory"_s;
        QTest::newRow("a full disk") << u"full"_s;
        QTest::newRow("a missing directory") << u"missing"_s;
    }

    void a_file_that_cannot_be_written_says_why()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(u"temp.txt"_s);
        if (kind == u"directory")
            QVERIFY(QDir(dir.path()).mkdir(u"temp.txt"_s));
        else if (kind == u"full") {
            if (!QFile::exists(u"/dev/full"_s))
                QSKIP("No /dev/full here");
            QVERIFY(QFile::link(u"/dev/full"_s, path));
        } else
            path = dir.filePath(u"missing/temp.txt"_s);

        const auto result = ipv4::write_text_file(path, {u"子网"_s}, FileEncoding::named("UTF-8"));
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
