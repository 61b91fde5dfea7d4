// route-diff run as a script runs it: the JSON bytes, the bad lines named
// with their files, the exit statuses.

#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::run_program;

class TestRouteDiffCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void answers_data();
    void answers();
    void usage_errors_data();
    void usage_errors();
    void text_report();
    void bad_lines_beyond_those_listed_are_counted();

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& text)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(name));
        return name;
    }
};

void TestRouteDiffCommand::answers_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("after_from_input"); // AFTER given as "-"
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("plain lists: a changed, a removed route; IPv6 absent is null")
        << "10.0.0.0/8 192.0.2.1\n10.1.0.0/16 192.0.2.2\n10.2.0.0/16 192.0.2.2\n"_ba
        << "10.0.0.0/8 192.0.2.1\n10.1.0.0/16 192.0.2.3\n"_ba << false << 0
        << uR"({"ipv4":{"added":[],"removed":[{"prefix":"10.2.0.0/16","next_hops":["192.0.2.2"],"protocol":null,"preference":null,"metric":null}],)"
           uR"("changed":[{"prefix":"10.1.0.0/16","before":{"prefix":"10.1.0.0/16","next_hops":["192.0.2.2"],"protocol":null,"preference":null,"metric":null},)"
           uR"("after":{"prefix":"10.1.0.0/16","next_hops":["192.0.2.3"],"protocol":null,"preference":null,"metric":null}}],)"
           uR"("traffic":{"moved":[{"block":"10.1.0.0/16","addresses":"65536","before":["192.0.2.2"],"after":["192.0.2.3"]},)"
           uR"({"block":"10.2.0.0/16","addresses":"65536","before":["192.0.2.2"],"after":["192.0.2.1"]}],"lost":[]}},)"
           uR"("ipv6":null,"bad_lines":[]})"
           "\n"_s
        << QString();
    QTest::newRow("Huawei before, Cisco after from the input: the same gateway on a renamed interface stays, an added route takes a /24; a stray line, IPv6 still absent")
        << "<HUAWEI> display ip routing-table\n"
           "Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface\n"
           "       10.0.0.0/8   OSPF    10   2           D   10.0.0.1        Vlanif10\n"
           "2001:db8::/32 fe80::1\n"_ba
        << "O        10.0.0.0/8 [110/2] via 10.0.0.1, 00:05:43, Vlan10\n"
           "S        10.2.0.0/24 [1/0] via 10.0.0.9\n"_ba
        << true << 1
        << uR"({"ipv4":{"added":[{"prefix":"10.2.0.0/24","next_hops":["10.0.0.9"],"protocol":"S","preference":1,"metric":0}],)"
           uR"("removed":[],"changed":[{"prefix":"10.0.0.0/8","before":{"prefix":"10.0.0.0/8","next_hops":["10.0.0.1 Vlanif10"],"protocol":"OSPF","preference":10,"metric":2},)"
           uR"("after":{"prefix":"10.0.0.0/8","next_hops":["10.0.0.1 Vlan10"],"protocol":"O","preference":110,"metric":2}}],)"
           uR"("traffic":{"moved":[{"block":"10.2.0.0/24","addresses":"256","before":["10.0.0.1 Vlanif10"],"after":["10.0.0.9"]}],"lost":[]}},)"
           uR"("ipv6":null,)"
           uR"("bad_lines":[{"file":"before.txt","line":4,"text":"2001:db8::/32 fe80::1","reason":"读不懂这一行（本输入是华为/H3C 路由表）"}]})"
           "\n"_s
        << u"ipv4-toolkit：before.txt：第 4 行：“2001:db8::/32 fe80::1”：读不懂这一行（本输入是华为/H3C 路由表）\n"_s;
    QTest::newRow("IPv6 only: a /127 narrowed to one address loses the other; IPv4 null")
        << "2001:db8::/127 fe80::1\n"_ba << "2001:DB8::1/128 fe80::1\n"_ba << false << 0
        << uR"({"ipv4":null,"ipv6":{"added":[{"prefix":"2001:db8::1/128","next_hops":["fe80::1"],"protocol":null,"preference":null,"metric":null}],)"
           uR"("removed":[{"prefix":"2001:db8::/127","next_hops":["fe80::1"],"protocol":null,"preference":null,"metric":null}],"changed":[],)"
           uR"("traffic":{"moved":[],"lost":[{"block":"2001:db8::/128","addresses":"1","before":["fe80::1"]}]}},"bad_lines":[]})"
           "\n"_s
        << QString();
    QTest::newRow("a bad line of the second input named with its file; an empty IPv6 table is present")
        << "display ipv6 routing-table\n10.0.0.0/8 a\n"_ba << "10.0.0.0/8 a\n10.1.0.0/33 b\n"_ba << false << 1
        << uR"({"ipv4":{"added":[],"removed":[],"changed":[],"traffic":{"moved":[],"lost":[]}},)"
           uR"("ipv6":{"added":[],"removed":[],"changed":[],"traffic":{"moved":[],"lost":[]}},)"
           uR"("bad_lines":[{"file":"after.txt","line":2,"text":"10.1.0.0/33 b","reason":"读不懂这一行（本输入是前缀列表）"}]})"
           "\n"_s
        << u"ipv4-toolkit：after.txt：第 2 行：“10.1.0.0/33 b”：读不懂这一行（本输入是前缀列表）\n"_s;
}

void TestRouteDiffCommand::answers()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, after_from_input);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    const QString first = write(u"before.txt"_s, before);
    const QString second = after_from_input ? u"-"_s : write(u"after.txt"_s, after);
    const auto run = run_program({u"route-diff"_s, u"--json"_s, first, second}, after_from_input ? after : QByteArray());
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
}

void TestRouteDiffCommand::usage_errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("first_err_line");
    QTest::newRow("one operand") << QStringList{u"route-diff"_s, u"a.txt"_s}
                                 << u"ipv4-toolkit：应有 2 个操作数，给了 1 个"_s;
    QTest::newRow("no such file") << QStringList{u"route-diff"_s, u"a.txt"_s, u"missing.txt"_s}
                                  << u"ipv4-toolkit：无法读取 “missing.txt”：没有这个文件"_s;
    QTest::newRow("the standard input twice") << QStringList{u"route-diff"_s, u"-"_s, u"-"_s}
                                              << u"ipv4-toolkit：标准输入（“-”）只能作为一个输入"_s;
}

void TestRouteDiffCommand::usage_errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, first_err_line);
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    write(u"a.txt"_s, "10.0.0.0/8 a\n");
    const auto run = run_program(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.section(u'\n', 0, 0), first_err_line);
}

// The report without --json, line by line as it is written out: every
// section of both families, an ECMP route's next hops joined, two moved
// blocks of different next hops one after the other, a lost block.
void TestRouteDiffCommand::text_report()
{
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    write(u"before.txt"_s, "O  10.1.0.0/16 [110/2] via 10.0.0.1, 00:05:43, Vlan10\n"
                          "                [110/2] via 10.0.0.5, 00:05:43, Vlan20\n"
                          "S 10.1.0.0/17 [1/0] via 10.0.0.9\n"
                          "S 192.168.0.0/30 [1/0] via 10.0.0.9\n");
    write(u"after.txt"_s, "10.1.0.0/16 10.0.0.2\n192.168.0.0/31 10.0.0.9\n2001:db8::/32 fe80::1\n");
    const auto run = run_program({u"route-diff"_s, u"before.txt"_s, u"after.txt"_s});
    QCOMPARE(run.out, u"IPv4：\n"
                      "  新增路由 1 条：\n"
                      "    + 192.168.0.0/31 经 10.0.0.9\n"
                      "  删除路由 2 条：\n"
                      "    - 10.1.0.0/17 经 10.0.0.9（S，优先级 1，开销 0）\n"
                      "    - 192.168.0.0/30 经 10.0.0.9（S，优先级 1，开销 0）\n"
                      "  变化的路由 1 条：\n"
                      "    10.1.0.0/16 经 10.0.0.1 Vlan10、10.0.0.5 Vlan20（O，优先级 110，开销 2）\n"
                      "    → 10.1.0.0/16 经 10.0.0.2\n"
                      "  流量改走别处 2 块：\n"
                      "    10.1.0.0/17（32768 个地址）：10.0.0.9 → 10.0.0.2\n"
                      "    10.1.128.0/17（32768 个地址）：10.0.0.1 Vlan10、10.0.0.5 Vlan20 → 10.0.0.2\n"
                      "  流量失去路由 1 块：\n"
                      "    192.168.0.2/31（2 个地址）：10.0.0.9 → 无路由\n"
                      "IPv6：\n"
                      "  新增路由 1 条：\n"
                      "    + 2001:db8::/32 经 fe80::1\n"
                      "  删除路由：无\n"
                      "  变化的路由：无\n"
                      "  流量改走别处：无\n"
                      "  流量失去路由：无\n"_s);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
}

// A garbage table lists its first 10,000 bad lines and says how many more
// there are, after them and before the other input's, with status 1.
void TestRouteDiffCommand::bad_lines_beyond_those_listed_are_counted()
{
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    write(u"garbage.txt"_s, "10.0.0.0/8 192.0.2.1\n" + QByteArray("nonsense\n").repeated(10'003));
    write(u"after.txt"_s, "10.0.0.0/8 192.0.2.1\n10.1.0.0/33 192.0.2.1\n");
    const auto run = run_program({u"route-diff"_s, u"garbage.txt"_s, u"after.txt"_s});
    const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(err.size(), 10'002);
    QVERIFY2(err.first().startsWith(u"ipv4-toolkit：garbage.txt：第 2 行：“nonsense”："_s), qPrintable(err.first()));
    QVERIFY2(err[9'999].startsWith(u"ipv4-toolkit：garbage.txt：第 10001 行："_s), qPrintable(err[9'999]));
    QCOMPARE(err[10'000], u"ipv4-toolkit：garbage.txt：另有 3 行有错，未列出"_s);
    QVERIFY2(err.last().startsWith(u"ipv4-toolkit：after.txt：第 2 行："_s), qPrintable(err.last()));
    QCOMPARE(run.status, 1);
}

QTEST_GUILESS_MAIN(TestRouteDiffCommand)
#include "test_route_diff_command.moc"
