// sets run as a script runs it: each operation and format, the JSON bytes,
// the bad lines named with their files, the exit statuses.

#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::run_program;

class TestSetsCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QVERIFY(m_dir.isValid());
        QDir::setCurrent(m_dir.path());
        write(u"all.txt"_s, "0.0.0.0/0\n::/0\n");
        write(u"private.txt"_s, "10.0.0.0/8\n172.16.0.0/12\n192.168.0.0/16 # RFC 1918\nfc00::/7\n");
        write(u"a.txt"_s, "10.0.0.0/24\n10.0.1.0-10.0.1.255\nhost 10.0.2.1\n");
        write(u"b.txt"_s, "10.0.0.128/25\n\n10.0.2.0/30, 10.0.1.7\n10.0.0.1/33\n");
        write(u"none.txt"_s, "");
    }

    void answers_data();
    void answers();
    void usage_errors_data();
    void usage_errors();
    void overlaps_of_every_line_with_every_line();
    void bad_lines_beyond_those_listed_are_counted();
    void a_huawei_set_of_more_than_4096_members_is_refused();

private:
    QTemporaryDir m_dir;

    void write(const QString& name, const QByteArray& text)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(name));
    }
};

void TestSetsCommand::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("WireGuard: everything but the private ranges")
        << QStringList{u"all.txt"_s, u"minus"_s, u"private.txt"_s, u"--format"_s, u"wireguard"_s} << QByteArray() << 0
        << u"AllowedIPs = 0.0.0.0/5, 8.0.0.0/7, 11.0.0.0/8, 12.0.0.0/6, 16.0.0.0/4, 32.0.0.0/3, 64.0.0.0/2, "
           "128.0.0.0/3, 160.0.0.0/5, 168.0.0.0/6, 172.0.0.0/12, 172.32.0.0/11, 172.64.0.0/10, 172.128.0.0/9, "
           "173.0.0.0/8, 174.0.0.0/7, 176.0.0.0/4, 192.0.0.0/9, 192.128.0.0/11, 192.160.0.0/13, 192.169.0.0/16, "
           "192.170.0.0/15, 192.172.0.0/14, 192.176.0.0/12, 192.192.0.0/10, 193.0.0.0/8, 194.0.0.0/7, 196.0.0.0/6, "
           "200.0.0.0/5, 208.0.0.0/4, 224.0.0.0/3, ::/1, 8000::/2, c000::/3, e000::/4, f000::/5, f800::/6, fe00::/7\n"_s
        << QString();
    QTest::newRow("union from the standard input, one block a line")
        << QStringList{u"-"_s, u"or"_s, u"a.txt"_s} << "10.0.3.0/24\n"_ba << 0
        << u"10.0.0.0/23\n10.0.2.1/32\n10.0.3.0/24\n"_s << QString();
    QTest::newRow("xor as a comma list")
        << QStringList{u"a.txt"_s, u"xor"_s, u"b.txt"_s, u"--format=comma"_s} << QByteArray() << 1
        << u"10.0.0.0/25,10.0.1.0/30,10.0.1.4/31,10.0.1.6/32,10.0.1.8/29,10.0.1.16/28,10.0.1.32/27,10.0.1.64/26,"
           "10.0.1.128/25,10.0.2.0/32,10.0.2.2/31\n"_s
        << u"ipv4-toolkit：b.txt：第 4 行：掩码长度应为 0 到 32：10.0.0.1/33\n"_s;
    QTest::newRow("intersection as JSON: the lines that overlap, a bad line named with its file, IPv6 absent")
        << QStringList{u"a.txt"_s, u"and"_s, u"b.txt"_s, u"--json"_s} << QByteArray() << 1
        << uR"({"ipv4":{"blocks":["10.0.0.128/25","10.0.1.7/32","10.0.2.1/32"],)"
           uR"("ranges":[{"first":"10.0.0.128","last":"10.0.0.255"},{"first":"10.0.1.7","last":"10.0.1.7"},{"first":"10.0.2.1","last":"10.0.2.1"}],)"
           uR"("addresses":"130"},"ipv6":null,)"
           uR"("overlaps":[{"a_line":1,"b_line":1},{"a_line":2,"b_line":3},{"a_line":3,"b_line":3}],)"
           uR"("bad_lines":[{"file":"b.txt","line":4,"text":"10.0.0.1/33","reason":"掩码长度应为 0 到 32：10.0.0.1/33"}]})"
           "\n"_s
        << u"ipv4-toolkit：b.txt：第 4 行：掩码长度应为 0 到 32：10.0.0.1/33\n"_s;
    QTest::newRow("an IPv6 family present but empty; the whole space counted exactly")
        << QStringList{u"--not"_s, u"-"_s, u"--json"_s} << "::/0\n0.0.0.0/1\n"_ba << 0
        << uR"({"ipv4":{"blocks":["128.0.0.0/1"],"ranges":[{"first":"128.0.0.0","last":"255.255.255.255"}],"addresses":"2147483648"},)"
           uR"("ipv6":{"blocks":[],"ranges":[],"addresses":"0"},"overlaps":[],"bad_lines":[]})"
           "\n"_s
        << QString();
    QTest::newRow("IPv6 counts beyond 64 bits")
        << QStringList{u"-"_s, u"or"_s, u"all.txt"_s, u"--json"_s} << "2001:db8::/32\n"_ba << 0
        << uR"({"ipv4":{"blocks":["0.0.0.0/0"],"ranges":[{"first":"0.0.0.0","last":"255.255.255.255"}],"addresses":"4294967296"},)"
           uR"("ipv6":{"blocks":["::/0"],"ranges":[{"first":"::","last":"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"}],)"
           uR"("addresses":"340282366920938463463374607431768211456"},"overlaps":[{"a_line":1,"b_line":2}],"bad_lines":[]})"
           "\n"_s
        << QString();
    QTest::newRow("the overlapping lines as text")
        << QStringList{u"a.txt"_s, u"and"_s, u"-"_s, u"--overlaps"_s} << "10.0.1.9\n::1\n10.0.0.0/23\n"_ba << 0
        << u"a.txt 第 1 行与 标准输入 第 3 行有共同地址\na.txt 第 2 行与 标准输入 第 1 行有共同地址\n"
           "a.txt 第 2 行与 标准输入 第 3 行有共同地址\n"_s
        << QString();
    // Cisco IOS Security Configuration Guide: Securing the Data Plane,
    // Release 15.1, "Object Groups for ACLs": members "host A" and "A MASK",
    // IPv4 only; Cisco ASA 5500 Series Configuration Guide using the CLI,
    // 8.2, "Configuring Object Groups": network-object lines of both families.
    QTest::newRow("a Cisco IOS group: the IPv4 members, the IPv6 block left out and said")
        << QStringList{u"-"_s, u"or"_s, u"none.txt"_s, u"--format"_s, u"cisco"_s} << "10.0.0.0/8\n192.0.2.1\n2001:db8::/32\n"_ba << 1
        << u"object-group network RESULT\n 10.0.0.0 255.0.0.0\n host 192.0.2.1\n"_s
        << u"ipv4-toolkit：Cisco IOS 的 object-group network 只收 IPv4 地址，结果的 1 个 IPv6 块未写出\n"_s;
    QTest::newRow("a Cisco ASA group of both families")
        << QStringList{u"-"_s, u"or"_s, u"none.txt"_s, u"--format"_s, u"cisco-asa"_s, u"--name"_s, u"WEB_{1}"_s}
        << "10.0.0.0/8\n2001:db8::1\n"_ba << 0
        << u"object-group network WEB_{1}\n network-object 10.0.0.0 255.0.0.0\n network-object host 2001:db8::1\n"_s
        << QString();
    QTest::newRow("a Huawei address set named")
        << QStringList{u"a.txt"_s, u"minus"_s, u"b.txt"_s, u"--format"_s, u"huawei"_s, u"--name"_s, u"REST"_s}
        << QByteArray() << 1
        << u"ip address-set REST type object\n address 0 10.0.0.0 mask 25\n address 1 10.0.1.0 mask 30\n"
           " address 2 10.0.1.4 mask 31\n address 3 10.0.1.6 mask 32\n address 4 10.0.1.8 mask 29\n"
           " address 5 10.0.1.16 mask 28\n address 6 10.0.1.32 mask 27\n address 7 10.0.1.64 mask 26\n"
           " address 8 10.0.1.128 mask 25\n"_s
        << u"ipv4-toolkit：b.txt：第 4 行：掩码长度应为 0 到 32：10.0.0.1/33\n"_s;
}

void TestSetsCommand::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const auto run = run_program(QStringList{u"sets"_s} + arguments, input);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
}

void TestSetsCommand::usage_errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("first_err_line");
    QTest::newRow("no operator") << QStringList{u"a.txt"_s, u"b.txt"_s}
                                 << u"ipv4-toolkit：应为“A 运算 B”，运算为 or、and、minus 或 xor"_s;
    QTest::newRow("an unknown operator") << QStringList{u"a.txt"_s, u"plus"_s, u"b.txt"_s}
                                         << u"ipv4-toolkit：“plus” 应为 or、and、minus、xor 之一"_s;
    QTest::newRow("an operator first") << QStringList{u"or"_s, u"a.txt"_s, u"b.txt"_s}
                                       << u"ipv4-toolkit：“a.txt” 应为 or、and、minus、xor 之一"_s;
    QTest::newRow("--not with two lists") << QStringList{u"--not"_s, u"a.txt"_s, u"b.txt"_s}
                                          << u"ipv4-toolkit：--not 只取一个列表：ipv4-toolkit sets --not A"_s;
    QTest::newRow("--overlaps without B") << QStringList{u"--not"_s, u"a.txt"_s, u"--overlaps"_s}
                                          << u"ipv4-toolkit：--overlaps 需要两个列表：ipv4-toolkit sets A 运算 B --overlaps"_s;
    QTest::newRow("an unknown format") << QStringList{u"a.txt"_s, u"or"_s, u"b.txt"_s, u"--format"_s, u"xml"_s}
                                       << QString();
    QTest::newRow("the standard input twice") << QStringList{u"-"_s, u"or"_s, u"-"_s}
                                              << u"ipv4-toolkit：标准输入（“-”）只能作为一个输入"_s;
    QTest::newRow("an H3C group's name of 32 characters")
        << QStringList{u"a.txt"_s, u"or"_s, u"b.txt"_s, u"--format"_s, u"h3c"_s, u"--name"_s, QString(32, u'N')}
        << u"ipv4-toolkit：H3C 地址组的名称最多 31 个字符"_s;
    QTest::newRow("no such file") << QStringList{u"a.txt"_s, u"and"_s, u"missing.txt"_s}
                                  << u"ipv4-toolkit：无法读取 “missing.txt”：没有这个文件"_s;
}

void TestSetsCommand::usage_errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, first_err_line);
    const auto run = run_program(QStringList{u"sets"_s} + arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    if (!first_err_line.isEmpty())
        QCOMPARE(run.err.section(u'\n', 0, 0), first_err_line);
}

// Two lists whose every line meets every line of the other: the pairs are
// listed up to 100,000 and the cut is said, with status 1, instead of a
// list that grows with the product of the lists' lengths.
void TestSetsCommand::overlaps_of_every_line_with_every_line()
{
    write(u"any_a.txt"_s, QByteArray("any\n").repeated(317));
    write(u"any_b.txt"_s, QByteArray("0.0.0.0/0\n").repeated(316)); // 100,172 pairs
    const auto run = run_program({u"sets"_s, u"any_a.txt"_s, u"and"_s, u"any_b.txt"_s, u"--overlaps"_s});
    QCOMPARE(run.out.count(u'\n'), 100'000);
    QVERIFY(run.out.startsWith(u"any_a.txt 第 1 行与 any_b.txt 第 1 行有共同地址\n"_s));
    QCOMPARE(run.err, u"ipv4-toolkit：any_a.txt 与 any_b.txt 中有共同地址的行超过 100000 对，只列出了按地址先遇到的 100000 对\n"_s);
    QCOMPARE(run.status, 1);
}

// Bad lines past the 10,000 listed are not dropped in silence: their number
// is said after the listed ones.
void TestSetsCommand::bad_lines_beyond_those_listed_are_counted()
{
    write(u"bad.txt"_s, "10.0.0.0/8\n" + QByteArray("nonsense\n").repeated(10'003));
    const auto run = run_program({u"sets"_s, u"bad.txt"_s, u"or"_s, u"a.txt"_s});
    QCOMPARE(run.out, u"10.0.0.0/8\n"_s);
    const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(err.size(), 10'001);
    QCOMPARE(err.first(), u"ipv4-toolkit：bad.txt：第 2 行：无法识别：nonsense"_s);
    QCOMPARE(err.last(), u"ipv4-toolkit：bad.txt：另有 3 行有错，未列出"_s);
    QCOMPARE(run.status, 1);
}

// 4097 hosts apart are 4097 blocks, one more than a Huawei address set
// numbers: nothing is written, the reason is said, the status is 1.
void TestSetsCommand::a_huawei_set_of_more_than_4096_members_is_refused()
{
    QByteArray hosts;
    for (int i = 0; i < 4097; ++i)
        hosts += "10." + QByteArray::number(i / 256) + '.' + QByteArray::number(i % 256) + ".1\n";
    write(u"hosts.txt"_s, hosts);
    const auto run = run_program({u"sets"_s, u"hosts.txt"_s, u"and"_s, u"all.txt"_s, u"--format"_s, u"huawei"_s});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"ipv4-toolkit：华为地址集的成员编号为 0 到 4095，结果有 4097 个块，写不进一个地址集\n"_s);
    QCOMPARE(run.status, 1);
}

QTEST_GUILESS_MAIN(TestSetsCommand)
#include "test_sets_command.moc"
