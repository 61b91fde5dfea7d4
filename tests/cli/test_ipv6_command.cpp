// The ipv6 subcommand as a script runs it: its JSON lines key by key, its
// forms (an address, --split, --mac, --nat64, --ula), batches from the
// standard input and the exit statuses. The computations themselves are
// the core's tests (tests/core/ipv6).

#include "cli/ipv6_command.h"
#include "cli/result_writer.h"
#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using netcalc::test::Run;
using netcalc::test::run_program;

class TestIpv6Command : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void address_json()
    {
        const Run run = run_program({u"ipv6"_s, u"--json"_s, u"2001:DB8::1%eth0/47"_s});
        QCOMPARE(run.out,
            uR"({"address":"2001:db8::1","expanded":"2001:0db8:0000:0000:0000:0000:0000:0001","zone":"eth0","prefix_length":47,"network":"2001:db8::","last_address":"2001:db8:1:ffff:ffff:ffff:ffff:ffff","address_count":"2417851639229258349412352","address_count_log2":81,"count_64":"131072","ptr":"1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa","reverse_zones":["0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa","1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"],"type":"文档","type_block":"2001:db8::/32","type_rfc":"RFC 3849","globally_reachable":false,"embedded_ipv4":null})"
            "\n"_s);
        QCOMPARE(run.status, 0);
    }

    void address_json_fields_data()
    {
        QTest::addColumn<QString>("operand");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("json");
        QTest::newRow("no length is /64") << u"2001:db8::1"_s << u"prefix_length"_s << u"64"_s;
        QTest::newRow("no zone") << u"2001:db8::1"_s << u"zone"_s << u"null"_s;
        QTest::newRow("::/0 count") << u"::/0"_s << u"address_count"_s << u"\"340282366920938463463374607431768211456\""_s;
        QTest::newRow("::/0 /64s") << u"::/0"_s << u"count_64"_s << u"\"18446744073709551616\""_s;
        QTest::newRow("::/0 zone") << u"::/0"_s << u"reverse_zones"_s << u"[\"ip6.arpa\"]"_s;
        QTest::newRow("no /64s above /64") << u"2001:db8::/65"_s << u"count_64"_s << u"null"_s;
        QTest::newRow("reachable") << u"2001:1::1/128"_s << u"globally_reachable"_s << u"true"_s;
        QTest::newRow("not applicable") << u"2002:c000:201::/48"_s << u"globally_reachable"_s << u"null"_s;
        QTest::newRow("6to4") << u"2002:c000:201::/48"_s << u"embedded_ipv4"_s
                              << u"{\"kind\":\"6to4\",\"ipv4\":\"192.0.2.1\"}"_s;
        QTest::newRow("Teredo") << u"2001:0:4136:e378:8000:63bf:3fff:fdd2/128"_s << u"embedded_ipv4"_s
                                << u"{\"kind\":\"teredo\",\"ipv4\":\"192.0.2.45\",\"server\":\"65.54.227.120\",\"port\":40000}"_s;
        QTest::newRow("mapped in dotted form") << u"::ffff:c000:201/128"_s << u"address"_s << u"\"::ffff:192.0.2.1\""_s;
        QTest::newRow("multicast") << u"ff02::1:ff00:1"_s << u"type"_s << u"\"组播（范围：链路本地，永久分配）\""_s;
        QTest::newRow("full width") << u"２００１：ｄｂ８：：１／４８"_s << u"network"_s << u"\"2001:db8::\""_s;
    }
    void address_json_fields()
    {
        QFETCH(QString, operand);
        QFETCH(QString, field);
        QFETCH(QString, json);
        const Run run = run_program({u"ipv6"_s, u"--json"_s, operand});
        QCOMPARE(run.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QVERIFY2(object.contains(field), qPrintable(run.out));
        const QJsonValue expected = QJsonDocument::fromJson((u"["_s + json + u"]"_s).toUtf8()).array().at(0);
        QCOMPARE(object.value(field), expected);
        // The raw line keeps the object's keys in their order.
        if (expected.isObject())
            QVERIFY2(run.out.contains(json), qPrintable(run.out));
    }

    void address_text()
    {
        const Run run = run_program({u"ipv6"_s, u"2001:db8::1/47"_s});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith(u"地址        2001:db8::1\n完整形式    2001:0db8:0000:0000:0000:0000:0000:0001\n"_s));
        QVERIFY2(run.out.contains(u"地址数      2^81 = 2417851639229258349412352\n"_s), qPrintable(run.out));
        QVERIFY2(run.out.contains(u"反向区域    0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa\n"
                                  "            1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa\n"
                                  "            （/47 不在 4 位边界上，由以上 2 个区域委派）\n"_s),
            qPrintable(run.out));
        QVERIFY2(run.out.contains(u"类型地址块  2001:db8::/32\n"_s), qPrintable(run.out));
    }

    void split_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        const QString head = uR"({"prefix":"2001:db8::/32","new_length":64,"total":"4294967296",)"_s;
        QTest::newRow("K = 0") << QStringList{u"--count"_s, u"2"_s}
                               << head + uR"("from":"0","subnets":[{"index":"0","prefix":"2001:db8::/64"},{"index":"1","prefix":"2001:db8:0:1::/64"}]})"_s;
        QTest::newRow("K = 2^32 - 1, the last") << QStringList{u"--from"_s, u"4294967295"_s}
                               << head + uR"("from":"4294967295","subnets":[{"index":"4294967295","prefix":"2001:db8:ffff:ffff::/64"}]})"_s;
        QTest::newRow("the 4,000th") << QStringList{u"--from=3999"_s, u"--count=1"_s}
                               << head + uR"("from":"3999","subnets":[{"index":"3999","prefix":"2001:db8:0:f9f::/64"}]})"_s;
    }
    void split()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const Run run = run_program(QStringList{u"ipv6"_s, u"--json"_s, u"2001:db8::/32"_s, u"--split"_s, u"64"_s} + arguments);
        QCOMPARE(run.out, out + u'\n');
        QCOMPARE(run.status, 0);
    }

    void split_of_everything()
    {
        // K beyond 2^64 of ::/0 split into /128s, and the count 2^128.
        const Run run = run_program({u"ipv6"_s, u"--json"_s, u"::/0"_s, u"--split"_s, u"128"_s, u"--from"_s,
            u"340282366920938463463374607431768211455"_s});
        QCOMPARE(run.out,
            uR"({"prefix":"::/0","new_length":128,"total":"340282366920938463463374607431768211456","from":"340282366920938463463374607431768211455","subnets":[{"index":"340282366920938463463374607431768211455","prefix":"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"}]})"
            "\n"_s);
    }

    void split_text_pages()
    {
        const Run run = run_program({u"ipv6"_s, u"2001:db8::/32"_s, u"--split"_s, u"64"_s, u"--from"_s, u"40"_s});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(u"  40  2001:db8:0:28::/64\n"_s), qPrintable(run.out));
        QVERIFY2(run.out.contains(u"  59  2001:db8:0:3b::/64\n上一页：--from 20\n下一页：--from 60\n"_s), qPrintable(run.out));
    }

    void mac()
    {
        const Run run = run_program({u"ipv6"_s, u"--json"_s, u"--mac"_s, u"001a-2b3c-4d5e"_s, u"2001:db8:1:2::/64"_s});
        QCOMPARE(run.out,
            uR"({"mac":"00:1a:2b:3c:4d:5e","interface_id":"021a:2bff:fe3c:4d5e","link_local":"fe80::21a:2bff:fe3c:4d5e","address":"2001:db8:1:2:21a:2bff:fe3c:4d5e","solicited_node":"ff02::1:ff3c:4d5e","multicast_mac":"33:33:ff:3c:4d:5e"})"
            "\n"_s);
        const Run alone = run_program({u"ipv6"_s, u"--json"_s, u"--mac"_s, u"02:00:5e:10:00:01"_s});
        QVERIFY2(alone.out.contains(uR"("interface_id":"0000:5eff:fe10:0001","link_local":"fe80::5eff:fe10:1","address":null)"_s),
            qPrintable(alone.out));
        const Run steps = run_program({u"ipv6"_s, u"--mac"_s, u"02:00:5e:10:00:01"_s});
        QVERIFY2(steps.out.contains(u"3. U/L 位取反      00:00:5e:ff:fe:10:00:01（U/L 位 1 → 0；MAC 为本地管理地址）\n"_s),
            qPrintable(steps.out));
    }

    void nat64_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("IPv4 in") << QStringList{u"2001:db8:122:344::/64"_s, u"192.0.2.33"_s}
                                 << uR"({"prefix":"2001:db8:122:344::/64","ipv4":"192.0.2.33","ipv6":"2001:db8:122:344:c0:2:2100:0"})"_s;
        QTest::newRow("IPv6 in") << QStringList{u"2001:db8:100::/40"_s, u"2001:db8:1c0:2:21::"_s}
                                 << uR"({"prefix":"2001:db8:100::/40","ipv4":"192.0.2.33","ipv6":"2001:db8:1c0:2:21::"})"_s;
        QTest::newRow("well-known") << QStringList{u"64:ff9b::/96"_s, u"198.51.100.7"_s}
                                    << uR"({"prefix":"64:ff9b::/96","ipv4":"198.51.100.7","ipv6":"64:ff9b::c633:6407"})"_s;
    }
    void nat64()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const Run run = run_program(QStringList{u"ipv6"_s, u"--json"_s, u"--nat64"_s} + arguments);
        QCOMPARE(run.out, out + u'\n');
        QCOMPARE(run.status, 0);
    }

    void unique_local()
    {
        // Run as a script runs it: the standard input is no terminal, and
        // --ula alone is still one input, not an empty batch.
        const Run run = run_program({u"ipv6"_s, u"--json"_s, u"--ula"_s}, QByteArray());
        QCOMPARE(run.status, 0);
        const QString line = run.out;
        const QRegularExpression shape(uR"re(^\{"prefix":"fd([0-9a-f]{2}):([0-9a-f]{1,4}):([0-9a-f]{1,4})::/48","global_id":"([0-9a-f]{10})"\}\n$)re"_s);
        const QRegularExpressionMatch match = shape.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // The prefix is fd followed by the global ID.
        const QString id = match.captured(4);
        QCOMPARE(match.captured(1), id.left(2));
        QCOMPARE(match.captured(2).toUInt(nullptr, 16), id.mid(2, 4).toUInt(nullptr, 16));
        QCOMPARE(match.captured(3).toUInt(nullptr, 16), id.mid(6, 4).toUInt(nullptr, 16));
    }

    void batch()
    {
        const Run run = run_program({u"ipv6"_s, u"--json"_s},
            "2001:db8::1/128\n2001::db8::1\n\n::1\n");
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(uR"({"address":"2001:db8::1",)"_s));
        QVERIFY(lines[1].startsWith(uR"({"address":"::1",)"_s));
        QVERIFY2(run.err.contains(u"第 2 行"_s) && run.err.contains(u"“::” 只能出现一次"_s), qPrintable(run.err));
    }

    void bad_operands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("bad address") << QStringList{u"::ffff:01.2.3.4"_s} << u"不是有效的点分地址"_s;
        QTest::newRow("K = 2^32 of a /32 into /64s")
            << QStringList{u"2001:db8::/32"_s, u"--split"_s, u"64"_s, u"--from"_s, u"4294967296"_s}
            << u"“4294967296”：子网序号须为 0 到 4294967296 减 1 的整数"_s;
        QTest::newRow("split not longer") << QStringList{u"2001:db8::/32"_s, u"--split"_s, u"32"_s} << u"须大于 32"_s;
        QTest::newRow("count 0") << QStringList{u"2001:db8::/32"_s, u"--split"_s, u"64"_s, u"--count"_s, u"0"_s}
                                 << u"子网个数"_s;
        QTest::newRow("from without split") << QStringList{u"2001:db8::/32"_s, u"--from"_s, u"1"_s} << u"只用于 --split"_s;
        QTest::newRow("two modes") << QStringList{u"--ula"_s, u"--mac"_s, u"00:1a:2b:3c:4d:5e"_s} << u"只能选用一个"_s;
        QTest::newRow("bad MAC") << QStringList{u"--mac"_s, u"00:1a:2b:3c:4d"_s} << u"不是 MAC 地址"_s;
        QTest::newRow("MAC into a /48") << QStringList{u"--mac"_s, u"00:1a:2b:3c:4d:5e"_s, u"2001:db8::/48"_s}
                                        << u"/64"_s;
        QTest::newRow("NAT64 length") << QStringList{u"--nat64"_s, u"2001:db8::/60"_s, u"192.0.2.1"_s}
                                      << u"32、40、48、56、64 或 96"_s;
        QTest::newRow("NAT64 u octet") << QStringList{u"--nat64"_s, u"2001:db8:0:0:100::/96"_s, u"192.0.2.1"_s}
                                       << u"第 64 到 71 位须为 0"_s;
        QTest::newRow("NAT64 outside") << QStringList{u"--nat64"_s, u"64:ff9b::/96"_s, u"2001:db8::1"_s}
                                       << u"不是前缀 64:ff9b::/96 下按 NAT64 构造的地址"_s;
        QTest::newRow("two operands") << QStringList{u"::1"_s, u"::2"_s} << u""_s;
    }
    void bad_operands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        const Run run = run_program(QStringList{u"ipv6"_s} + arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(u"ipv4-toolkit"_s) && run.err.contains(err), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestIpv6Command)
#include "test_ipv6_command.moc"
