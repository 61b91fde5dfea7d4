#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::run_program;

class TestAclCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The /24 without its ends in each mode, and lists read from the input.
    void json_answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("contiguous") << QStringList{u"acl"_s, u"--json"_s, u"--mode"_s, u"contiguous"_s, u"10.0.0.1-10.0.0.6"_s}
            << QByteArray() << 0
            << uR"({"mode":"contiguous","family":4,"addresses":6,"lines":[{"action":"permit","address":"10.0.0.1","wildcard":"0.0.0.0","matches":1},{"action":"permit","address":"10.0.0.2","wildcard":"0.0.0.1","matches":2},{"action":"permit","address":"10.0.0.4","wildcard":"0.0.0.1","matches":2},{"action":"permit","address":"10.0.0.6","wildcard":"0.0.0.0","matches":1}],"proven_minimal":true,"lower_bound":4,"extra_addresses":0,"extra_blocks":[],"bad_lines":[]})"_s;
        QTest::newRow("contiguous with deny") << QStringList{u"acl"_s, u"--json"_s, u"--mode"_s, u"contiguous-deny"_s, u"10.0.0.1-254"_s}
            << QByteArray() << 0
            << uR"({"mode":"contiguous-deny","family":4,"addresses":254,"lines":[{"action":"deny","address":"10.0.0.0","wildcard":"0.0.0.0","matches":1},{"action":"deny","address":"10.0.0.255","wildcard":"0.0.0.0","matches":1},{"action":"permit","address":"10.0.0.0","wildcard":"0.0.0.255","matches":256}],"proven_minimal":true,"lower_bound":3,"extra_addresses":0,"extra_blocks":[],"bad_lines":[]})"_s;
        QTest::newRow("deny first") << QStringList{u"acl"_s, u"--json"_s, u"--mode=deny"_s, u"10.0.0.1-254"_s}
            << QByteArray() << 0
            << uR"({"mode":"deny","family":4,"addresses":254,"lines":[{"action":"deny","address":"10.0.0.0","wildcard":"0.0.0.0","matches":1},{"action":"deny","address":"10.0.0.255","wildcard":"0.0.0.0","matches":1},{"action":"permit","address":"10.0.0.0","wildcard":"0.0.0.255","matches":256}],"proven_minimal":true,"lower_bound":3,"extra_addresses":0,"extra_blocks":[],"bad_lines":[]})"_s;
        QTest::newRow("single") << QStringList{u"acl"_s, u"--json"_s, u"--mode"_s, u"single"_s, u"10.0.0.1-254"_s}
            << QByteArray() << 0
            << uR"({"mode":"single","family":4,"addresses":254,"lines":[{"action":"permit","address":"10.0.0.0","wildcard":"0.0.0.255","matches":256}],"proven_minimal":true,"lower_bound":1,"extra_addresses":2,"extra_blocks":["10.0.0.0/32","10.0.0.255/32"],"bad_lines":[]})"_s;
        QTest::newRow("a pasted list from the input, with a bad line")
            << QStringList{u"acl"_s, u"--json"_s, u"--syntax"_s, u"huawei"_s, u"--number"_s, u"2001"_s}
            << "access-list 10 permit 10.1.1.0 0.0.0.255\naccess-list 10 permit 10.1.3.0 0.0.0.255\nnonsense\n"_ba << 1
            << uR"({"mode":"fewest","family":4,"addresses":512,"lines":[{"action":"permit","address":"10.1.1.0","wildcard":"0.0.2.255","matches":512}],"proven_minimal":true,"lower_bound":1,"extra_addresses":0,"extra_blocks":[],"commands":["acl number 2001"," rule 5 permit source 10.1.1.0 0.0.2.255","# 未被以上规则匹配的地址按隐含的拒绝处理（缺省动作为允许的功能中请在末尾加 rule deny）"],"bad_lines":[{"line":3,"text":"nonsense","reason":"无法识别：nonsense"}]})"_s;
        // Each family on its own, IPv4 first; IPv6 counts as decimal texts;
        // Cisco's IPv6 list ends with its neighbour-discovery permits written
        // out before the deny (Catalyst 3750 Metro Switch Command Reference,
        // "deny (IPv6 access-list configuration)": every IPv6 ACL has
        // implicit permit icmp any any nd-na, nd-ns and deny ipv6 any any).
        QTest::newRow("mixed families, IPv6 written second")
            << QStringList{u"acl"_s, u"--json"_s, u"--mode"_s, u"contiguous-deny"_s, u"--syntax"_s, u"cisco"_s}
            << "2001:db8::1-2001:db8::fffe\n10.0.0.1-10.0.0.254\n"_ba << 0
            << uR"({"mode":"contiguous-deny","family":4,"addresses":254,"lines":[{"action":"deny","address":"10.0.0.0","wildcard":"0.0.0.0","matches":1},{"action":"deny","address":"10.0.0.255","wildcard":"0.0.0.0","matches":1},{"action":"permit","address":"10.0.0.0","wildcard":"0.0.0.255","matches":256}],"proven_minimal":true,"lower_bound":3,"extra_addresses":0,"extra_blocks":[],"commands":["access-list 10 deny host 10.0.0.0","access-list 10 deny host 10.0.0.255","access-list 10 permit 10.0.0.0 0.0.0.255","! 未被以上各行匹配的地址由末尾隐含的 deny any 拒绝"],"bad_lines":[]})"
               "\n"
               uR"({"mode":"contiguous-deny","family":6,"addresses":"65534","lines":[{"action":"deny","address":"2001:db8::","wildcard":"::","prefix":"2001:db8::/128","matches":"1"},{"action":"deny","address":"2001:db8::ffff","wildcard":"::","prefix":"2001:db8::ffff/128","matches":"1"},{"action":"permit","address":"2001:db8::","wildcard":"::ffff","prefix":"2001:db8::/112","matches":"65536"}],"proven_minimal":true,"lower_bound":3,"extra_addresses":"0","extra_blocks":[],"commands":["ipv6 access-list ACL6"," deny ipv6 2001:db8::/128 any"," deny ipv6 2001:db8::ffff/128 any"," permit ipv6 2001:db8::/112 any"," permit icmp any any nd-na"," permit icmp any any nd-ns"," deny ipv6 any any"],"bad_lines":[]})"_s;
        // A pasted Cisco IPv6 list feeds the generator as a pasted IPv4 list
        // does: first match deciding, its neighbour-discovery end skipped.
        QTest::newRow("a pasted Cisco IPv6 list, written for Huawei")
            << QStringList{u"acl"_s, u"--json"_s, u"--mode"_s, u"contiguous-deny"_s, u"--syntax"_s, u"huawei"_s}
            << "ipv6 access-list EDGE6\n sequence 10 deny ipv6 host 2001:db8::1 any\n"
               " sequence 20 permit ipv6 2001:db8::/126 any\n permit icmp any any nd-na\n"
               " permit icmp any any nd-ns\n deny ipv6 any any\n"_ba
            << 0
            << uR"({"mode":"contiguous-deny","family":6,"addresses":"3","lines":[{"action":"permit","address":"2001:db8::","wildcard":"::","prefix":"2001:db8::/128","matches":"1"},{"action":"permit","address":"2001:db8::2","wildcard":"::1","prefix":"2001:db8::2/127","matches":"2"}],"proven_minimal":true,"lower_bound":2,"extra_addresses":"0","extra_blocks":[],"commands":["acl ipv6 number 2000"," rule 5 permit source 2001:db8::/128"," rule 10 permit source 2001:db8::2/127","# 未被以上规则匹配的地址按隐含的拒绝处理（缺省动作为允许的功能中请在末尾加 rule deny）"],"bad_lines":[]})"_s;
        QTest::newRow("IPv6 alone, a /48 holding a /64")
            << QStringList{u"acl"_s, u"--json"_s, u"--mode"_s, u"contiguous"_s}
            << "2001:db8::/48\n2001:db8:0:5::/64\n"_ba << 0
            << uR"({"mode":"contiguous","family":6,"addresses":"1208925819614629174706176","lines":[{"action":"permit","address":"2001:db8::","wildcard":"::ffff:ffff:ffff:ffff:ffff","prefix":"2001:db8::/48","matches":"1208925819614629174706176"}],"proven_minimal":true,"lower_bound":1,"extra_addresses":"0","extra_blocks":[],"bad_lines":[]})"_s;
    }

    // A line too long to read is a bad line of its own; the rest is used.
    void a_line_too_long()
    {
        const auto run = run_program({u"acl"_s, u"--json"_s}, "10.0.0.1\n" + QByteArray(4097, '1') + "\n10.0.0.2\n");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains(uR"("addresses":2,)"_s), qPrintable(run.out));
        QVERIFY2(run.out.endsWith(uR"("bad_lines":[{"line":2,"text":"","reason":"超过 4096 字节"}]})"
                                  "\n"_s),
            qPrintable(run.out));
        QCOMPARE(run.err, u"ipv4-toolkit：第 2 行：超过 4096 字节\n"_s);
    }

    // Bad lines past the 10,000 listed are counted, as every subcommand
    // counts them, after the listed ones.
    void bad_lines_beyond_those_listed_are_counted()
    {
        const auto run = run_program({u"acl"_s}, "10.0.0.1\n" + QByteArray("nonsense\n").repeated(10'002));
        QCOMPARE(run.status, 1);
        const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 10'001);
        QVERIFY2(err.first().startsWith(u"ipv4-toolkit：第 2 行：无法识别：nonsense"_s), qPrintable(err.first()));
        QCOMPARE(err.last(), u"ipv4-toolkit：另有 2 行有错，未列出"_s);
    }

    void json_answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, line);
        const auto run = run_program(arguments, input);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, line + u'\n');
    }

    // The issue's example as text: eight lines, proven.
    void fewest_as_text()
    {
        const auto run = run_program({u"acl"_s, u"10.0.0.1-10.0.0.254"_s});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), u"最少条数：8 条，已证明最少；目标 254 个地址"_s);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.last(), u"permit  10.0.0.128       0.0.0.111        64"_s);
        QVERIFY(run.err.isEmpty());
    }

    // An answer the search could not prove: not proven_minimal in JSON,
    // and the text gives the lines found, then the bound, never swapped.
    // Some 3,000 scattered addresses in a /18 take far more than a million steps.
    void unproven_answer()
    {
        QByteArray input;
        quint32 state = 7;
        for (int i = 0; i < 3000; ++i) {
            state = state * 1103515245u + 12345u;
            const quint32 host = (state >> 8) % 16384;
            input += "10.1." + QByteArray::number(host >> 8) + '.' + QByteArray::number(host & 255) + '\n';
        }
        const QStringList options = {u"acl"_s, u"--budget"_s, u"1"_s};
        const auto json_run = run_program(options + QStringList{u"--json"_s}, input);
        QCOMPARE(json_run.status, 0);
        const QJsonObject answer = QJsonDocument::fromJson(json_run.out.toUtf8()).object();
        QCOMPARE(answer[u"proven_minimal"_s].toBool(), false);
        const qsizetype found = answer[u"lines"_s].toArray().size();
        const int bound = answer[u"lower_bound"_s].toInt();
        QVERIFY2(bound < found, qPrintable(u"%1 < %2"_s.arg(bound).arg(found)));
        // A work budget stops at the same place every run: the text gives
        // the same answer.
        const auto text_run = run_program(options, input);
        const QStringList lines = text_run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), u"最少条数：%1 条，找到 %1 条，至少需要 %2 条；目标 %3 个地址"_s.arg(found).arg(bound)
                                    .arg(answer[u"addresses"_s].toInteger()));
        QCOMPARE(lines.size() - 1, found);
    }

    void usage_errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("mode") << QStringList{u"acl"_s, u"--mode"_s, u"least"_s, u"10.0.0.1"_s}
                              << u"--mode 应为 contiguous、contiguous-deny、fewest、deny 或 single：“least”"_s;
        QTest::newRow("syntax") << QStringList{u"acl"_s, u"--syntax=juniper"_s, u"10.0.0.1"_s}
                                << u"--syntax 应为 cisco、cisco-named、huawei 或 h3c：“juniper”"_s;
        QTest::newRow("no value") << QStringList{u"acl"_s, u"10.0.0.1"_s, u"--budget"_s} << u"选项 “--budget” 缺少 百万步数"_s;
        QTest::newRow("budget") << QStringList{u"acl"_s, u"--budget"_s, u"0"_s, u"10.0.0.1"_s}
                                << u"--budget 应为 1 到 1000000 的整数（百万步）：“0”"_s;
        QTest::newRow("name without named syntax") << QStringList{u"acl"_s, u"--name"_s, u"X"_s, u"10.0.0.1"_s}
                                                   << u"--name 只用于 --syntax cisco-named"_s;
        QTest::newRow("unknown") << QStringList{u"acl"_s, u"--fast"_s, u"10.0.0.1"_s} << u"未知的选项 “--fast”"_s;
        QTest::newRow("number without syntax") << QStringList{u"acl"_s, u"--number"_s, u"20"_s, u"10.0.0.1"_s}
                                               << u"--number 只用于 --syntax cisco、huawei 或 h3c"_s;
        QTest::newRow("number with named syntax")
            << QStringList{u"acl"_s, u"--syntax"_s, u"cisco-named"_s, u"--number"_s, u"20"_s, u"10.0.0.1"_s}
            << u"--number 只用于 --syntax cisco、huawei 或 h3c"_s;
        // A list number outside its kind's range; the ranges are pinned
        // with their references in test_acl_device_commands.
        const auto refused = [](const char* name, const QStringList& options, const QString& reason) {
            QTest::newRow(name) << (QStringList{u"acl"_s} + options + QStringList{u"10.0.0.1"_s}) << reason;
        };
        refused("cisco standard 100", {u"--syntax=cisco"_s, u"--number=100"_s}, u"Cisco 标准 ACL 编号应为 1–99 或 1300–1999"_s);
        refused("cisco standard 2000", {u"--syntax=cisco"_s, u"--number=2000"_s}, u"Cisco 标准 ACL 编号应为 1–99 或 1300–1999"_s);
        refused("cisco extended 10", {u"--syntax=cisco"_s, u"--extended=source"_s, u"--number=10"_s},
            u"Cisco 扩展 ACL 编号应为 100–199 或 2000–2699"_s);
        refused("huawei basic 1999", {u"--syntax=huawei"_s, u"--number=1999"_s}, u"华为基本 ACL 编号应为 2000–2999"_s);
        refused("huawei basic 3000", {u"--syntax=huawei"_s, u"--number=3000"_s}, u"华为基本 ACL 编号应为 2000–2999"_s);
        refused("cisco number of letters", {u"--syntax=cisco"_s, u"--number=abc"_s},
            u"Cisco 标准 ACL 编号应为 1–99 或 1300–1999"_s);
        refused("cisco name of a digit first", {u"--syntax=cisco-named"_s, u"--name=1X"_s},
            u"ACL 名字应以字母开头，为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s);
        refused("comware 6", {u"--syntax=h3c"_s, u"--h3c-release=6"_s}, u"--h3c-release 应为 5 或 7：“6”"_s);
    }

    // The number and the name reach the list's header line.
    void device_header_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("header");
        QTest::newRow("cisco 20") << QStringList{u"--syntax"_s, u"cisco"_s, u"--number"_s, u"20"_s}
                                  << u"access-list 20 permit host 10.0.0.1"_s;
        QTest::newRow("full-width 20") << QStringList{u"--syntax=cisco"_s, u"--number=２０"_s}
                                       << u"access-list 20 permit host 10.0.0.1"_s;
        QTest::newRow("cisco named X") << QStringList{u"--syntax=cisco-named"_s, u"--name=X"_s}
                                       << u"ip access-list standard X"_s;
        QTest::newRow("h3c comware 7") << QStringList{u"--syntax=h3c"_s, u"--number=2001"_s} << u"acl basic 2001"_s;
        QTest::newRow("h3c comware 5") << QStringList{u"--syntax=h3c"_s, u"--number=2001"_s, u"--h3c-release=5"_s}
                                       << u"acl number 2001"_s;
        QTest::newRow("a full-width number") << QStringList{u"--syntax=cisco"_s, u"--number=２０"_s}
                                             << u"access-list 20 permit host 10.0.0.1"_s;
    }

    void device_header()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, header);
        const auto run = run_program(QStringList{u"acl"_s} + options + QStringList{u"10.0.0.1"_s});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        const qsizetype blank = lines.indexOf(QString());
        QVERIFY(blank >= 0 && blank + 1 < lines.size());
        QCOMPARE(lines[blank + 1], header);
    }

    void usage_errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, complaint);
        const auto run = run_program(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.split(u'\n').first(), u"ipv4-toolkit："_s + complaint);
    }
};

QTEST_GUILESS_MAIN(TestAclCommand)
#include "test_acl_command.moc"
