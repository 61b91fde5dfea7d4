#include "forms/shell.h"
#include "forms/text_box.h"
#include "tests/calculators/subnet/subnetter_fixture.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::subnetter_names;
using netcalc::FileEncoding;
using netcalc::test::InTemporaryDirectory;
using netcalc::test::read_all;
using netcalc::test::Subnetter;

namespace {

// The list for 192.168.1.77/26: the header and the subnets from
// 192.168.1.64 on, twenty of them.
const QStringList list_from_192_168_1_77_26 = {
    u"子网              ,   有效的主机                             ,   广播地址            "_s,
    u"192.168.1.64    ,   192.168.1.65到192.168.1.126        ,   192.168.1.127   "_s,
    u"192.168.1.128   ,   192.168.1.129到192.168.1.190       ,   192.168.1.191   "_s,
    u"192.168.1.192   ,   192.168.1.193到192.168.1.254       ,   192.168.1.255   "_s,
    u"192.168.2.0     ,   192.168.2.1到192.168.2.62          ,   192.168.2.63    "_s,
    u"192.168.2.64    ,   192.168.2.65到192.168.2.126        ,   192.168.2.127   "_s,
    u"192.168.2.128   ,   192.168.2.129到192.168.2.190       ,   192.168.2.191   "_s,
    u"192.168.2.192   ,   192.168.2.193到192.168.2.254       ,   192.168.2.255   "_s,
    u"192.168.3.0     ,   192.168.3.1到192.168.3.62          ,   192.168.3.63    "_s,
    u"192.168.3.64    ,   192.168.3.65到192.168.3.126        ,   192.168.3.127   "_s,
    u"192.168.3.128   ,   192.168.3.129到192.168.3.190       ,   192.168.3.191   "_s,
    u"192.168.3.192   ,   192.168.3.193到192.168.3.254       ,   192.168.3.255   "_s,
    u"192.168.4.0     ,   192.168.4.1到192.168.4.62          ,   192.168.4.63    "_s,
    u"192.168.4.64    ,   192.168.4.65到192.168.4.126        ,   192.168.4.127   "_s,
    u"192.168.4.128   ,   192.168.4.129到192.168.4.190       ,   192.168.4.191   "_s,
    u"192.168.4.192   ,   192.168.4.193到192.168.4.254       ,   192.168.4.255   "_s,
    u"192.168.5.0     ,   192.168.5.1到192.168.5.62          ,   192.168.5.63    "_s,
    u"192.168.5.64    ,   192.168.5.65到192.168.5.126        ,   192.168.5.127   "_s,
    u"192.168.5.128   ,   192.168.5.129到192.168.5.190       ,   192.168.5.191   "_s,
    u"192.168.5.192   ,   192.168.5.193到192.168.5.254       ,   192.168.5.255   "_s,
    u"192.168.6.0     ,   192.168.6.1到192.168.6.62          ,   192.168.6.63    "_s,
};

// Code page 936 bytes of the Chinese texts, so that the expected file does
// not come from the encoder under test.
QByteArray in_gbk(const QStringList& lines)
{
    // Lines are joined and ended with CR LF, so the last one has a line end too. Digits, blanks
    // and commas have the same bytes in both encodings, which leaves just the Chinese words to be
    // replaced. A Chinese word added to the list needs an entry in this table, or its UTF-8 bytes
    // would stay in the expected file.
    QByteArray utf8 = (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
    const std::pair<const char*, const char*> words[] = {
        {"子网", "\xD7\xD3\xCD\xF8"},
        {"有效的主机", "\xD3\xD0\xD0\xA7\xB5\xC4\xD6\xF7\xBB\xFA"},
        {"广播地址", "\xB9\xE3\xB2\xA5\xB5\xD8\xD6\xB7"},
        {"到", "\xB5\xBD"},
    };
    for (const auto& [word, gbk] : words)
        utf8.replace(QByteArray(word), QByteArray(gbk));
    return utf8;
}

QByteArray in_utf8(const QStringList& lines) { return (lines.join(u"\r\n"_s) + u"\r\n"_s).toUtf8(); }

} // namespace

class TestSubnetListFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Both the list and the launcher depend on the encoding, because the launcher contains the
    // Chinese file name. The expected launcher bytes are therefore part of the row.
    void list_of_twenty_subnets_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("launcher");
        QTest::newRow("code page 936") << QByteArray("GBK") << in_gbk(list_from_192_168_1_77_26)
                                       << QByteArray("start \xD7\xD3\xCD\xF8.txt\r\n");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << in_utf8(list_from_192_168_1_77_26)
                               << (u"start 子网.txt\r\n"_s).toUtf8();
    }

    void list_of_twenty_subnets()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, launcher);
        InTemporaryDirectory directory;
        Subnetter subnetter(FileEncoding::named(encoding));
        subnetter.enter(u"192.168.1.77"_s, 26);
        subnetter.click(names::list_subnets);

        QCOMPARE(read_all(directory.path(u"子网.txt"_s)), list);
        QCOMPARE(read_all(directory.path(u"subnet.bat"_s)), launcher);
        QCOMPARE(subnetter.desktop.shell.requests.size(), 1);
        const netcalc::ShellRequest& request = subnetter.desktop.shell.requests[0];
        QCOMPARE(request.command_line, u"subnet.bat"_s);
        QCOMPARE(request.file, u"子网.txt"_s);
        QCOMPARE(request.window, netcalc::ShellWindow::MinimisedWithoutFocus);
        QVERIFY(subnetter.desktop.messages.messages.isEmpty());
        // Twenty steps back: the subnet it started from, host bits gone.
        QCOMPARE(subnetter.address_text(), u"192.168.1.64"_s);
        QCOMPARE(subnetter.mask_length()->value(), 26);
    }

    // With mask length 32 a subnet is a single address, so a step does not move. Network, first
    // host, last host and broadcast are the same, and as no carry happens the address keeps its
    // last octet.
    void a_host_mask_lists_the_same_subnet_twenty_times()
    {
        InTemporaryDirectory directory;
        Subnetter subnetter;
        subnetter.enter(u"10.0.0.5"_s, 32);
        subnetter.click(names::list_subnets);
        // Takes over the header line alone, which does not depend on the address.
        QStringList lines = list_from_192_168_1_77_26.mid(0, 1);
        for (int i = 0; i < 20; ++i)
            lines.append(u"10.0.0.5        ,   10.0.0.5到10.0.0.5                 ,   10.0.0.5        "_s);
        QCOMPARE(read_all(directory.path(u"子网.txt"_s)), in_utf8(lines));
        QCOMPARE(subnetter.address_text(), u"10.0.0.5"_s);
    }

    // The rows fail at different points: a directory in the file's place cannot be opened for
    // writing, while /dev/full can be opened but refuses the data. A check of the opening alone
    // would miss the second.
    void a_file_that_cannot_be_written_is_never_opened_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("full_disk");
        QTest::newRow("a directory named like the list") << u"子网.txt"_s << false;
        QTest::newRow("the list on a full disk") << u"子网.txt"_s << true;
        QTest::newRow("a directory named like the launcher") << u"subnet.bat"_s << false;
    }

    void a_file_that_cannot_be_written_is_never_opened()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, full_disk);
        InTemporaryDirectory directory;
        if (full_disk) {
            if (!QFile::exists(u"/dev/full"_s))
                QSKIP("This system has no /dev/full");
            // The first argument is the target and the second the new link, so writing to the
            // list's name ends up in /dev/full.
            QVERIFY(QFile::link(u"/dev/full"_s, directory.path(blocked)));
        } else {
            QVERIFY(QDir(directory.path(QString())).mkdir(blocked));
        }
        Subnetter subnetter;
        subnetter.enter(u"192.168.1.77"_s, 26);
        subnetter.click(names::list_subnets);

        QVERIFY(subnetter.desktop.shell.requests.isEmpty());
        QCOMPARE(subnetter.desktop.messages.messages.size(), 1);
        const QString message = subnetter.desktop.messages.messages[0].text;
        // The absolute path keeps the name of the link instead of following it, so the full disk
        // row also expects the file name the user knows.
        const QString path = QDir::toNativeSeparators(QFileInfo(directory.path(blocked)).absoluteFilePath());
        QVERIFY2(message.contains(u"“%1”"_s.arg(path)), qPrintable(message));
        // The twenty steps forward and back happened all the same.
        QCOMPARE(subnetter.address_text(), u"192.168.1.64"_s);
    }
};

QTEST_MAIN(TestSubnetListFile)
#include "test_subnet_list_file.moc"
