#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::run_program;
using netcalc::test::Run;

namespace {

const QString header = u"网络/前缀           掩码             通配符               地址数        加入\n"_s;

} // namespace

class TestSummariseCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void text_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        QTest::newRow("operands, each one line")
            << QStringList{u"summarise"_s, u"10.1.0.0 255.255.255.0"_s, u"10.1.1.0/24"_s} << QByteArray() << 0
            << header + u"10.1.0.0/23         255.255.254.0    0.0.1.255               512           0\n\n"
                        u"输入 2 项，集合中 512 个地址；汇总为 1 条，加入 0 个地址。\n"_s
            << u""_s;
        QTest::newRow("standard input, a bad line and a note: status 1")
            << QStringList{u"summarize"_s, u"--single"_s} << QByteArray("10.1.1.0/24\nrouter\n10.1.3.9/24\n") << 1
            << header + u"10.1.0.0/22         255.255.252.0    0.0.3.255              1024         512\n"
                        u"  加入 10.1.0.0/24\n  加入 10.1.2.0/24\n\n"
                        u"输入 2 项，集合中 512 个地址；汇总为 1 条，加入 512 个地址。\n"_s
            << u"ipv4-toolkit：第 2 行：无法识别：router\nipv4-toolkit：第 3 行：10.1.3.9/24 含主机位，按 10.1.3.0/24 计\n"_s;
        // A bad item among good ones: the line (which adds nothing) is quoted
        // before the reason that names the item, which alone would not say
        // where it stood.
        QTest::newRow("a bad item among good ones: the line quoted")
            << QStringList{u"summarize"_s, u"--single"_s} << QByteArray("10.1.1.0/24 router\n") << 1
            << header + u"\n输入 0 项，集合中 0 个地址；汇总为 0 条，加入 0 个地址。\n"_s
            << u"ipv4-toolkit：第 1 行：“10.1.1.0/24 router”：无法识别：router\n"_s;
        QTest::newRow("at most 2, with Cisco commands")
            << QStringList{u"summarise"_s, u"--max=2"_s, u"--commands"_s, u"cisco"_s, u"--name"_s, u"OUT"_s}
            << QByteArray("10.0.0.0/24 10.0.2.0/24\n10.9.0.0/24\n") << 0
            << header + u"10.0.0.0/22         255.255.252.0    0.0.3.255              1024         512\n"
                        u"  加入 10.0.1.0/24\n  加入 10.0.3.0/24\n"
                        u"10.9.0.0/24         255.255.255.0    0.0.0.255               256           0\n\n"
                        u"输入 3 项，集合中 768 个地址；汇总为 2 条，加入 512 个地址。\n\n"
                        u"! 静态路由\nip route 10.0.0.0 255.255.252.0 Null0\nip route 10.9.0.0 255.255.255.0 Null0\n\n"
                        u"! 前缀列表\nip prefix-list OUT seq 5 permit 10.0.0.0/22\nip prefix-list OUT seq 10 permit 10.9.0.0/24\n\n"
                        u"! OSPF 区域汇总\nrouter ospf 1\n area 0 range 10.0.0.0 255.255.252.0\n area 0 range 10.9.0.0 255.255.255.0\n\n"
                        u"! EIGRP 汇总\ninterface GigabitEthernet0/0\n ip summary-address eigrp 100 10.0.0.0 255.255.252.0\n"
                        u" ip summary-address eigrp 100 10.9.0.0 255.255.255.0\n"_s
            << u""_s;
        QTest::newRow("control bytes of the input masked in its messages")
            << QStringList{u"summarise"_s} << QByteArray("10.0.0.1\n\x1b[31mred\0x\n", 20) << 1
            << header + u"10.0.0.1/32         255.255.255.255  0.0.0.0                   1           0\n\n"
                        u"输入 1 项，集合中 1 个地址；汇总为 1 条，加入 0 个地址。\n"_s
            << u"ipv4-toolkit：第 2 行：无法识别：\uFFFD[31mred\uFFFDx\n"_s;
        QTest::newRow("a line too long: a bad line, the rest summarised")
            << QStringList{u"summarise"_s} << QByteArray("10.0.0.0\n" + QByteArray(4097, '1') + "\n10.0.0.1\n") << 1
            << header + u"10.0.0.0/31         255.255.255.254  0.0.0.1                   2           0\n\n"
                        u"输入 2 项，集合中 2 个地址；汇总为 1 条，加入 0 个地址。\n"_s
            << u"ipv4-toolkit：第 2 行：超过 4096 字节\n"_s;
        const QString header6 = u"网络/前缀"_s + QString(70, u' ') + u"地址数"_s + QString(36, u' ') + u"加入\n"_s;
        QTest::newRow("both families: IPv4 first, each titled, IPv6 commands")
            << QStringList{u"summarise"_s, u"--syntax=cisco"_s} << QByteArray("2001:db8:1::/48 10.0.0.0/24\n2001:db8::/48\n") << 0
            << u"IPv4\n"_s + header + u"10.0.0.0/24         255.255.255.0    0.0.0.255               256           0\n\n"
                        u"输入 1 项，集合中 256 个地址；汇总为 1 条，加入 0 个地址。\n\n"
                        u"! 静态路由\nip route 10.0.0.0 255.255.255.0 Null0\n\n"
                        u"! 前缀列表\nip prefix-list SUMMARY seq 5 permit 10.0.0.0/24\n\n"
                        u"! OSPF 区域汇总\nrouter ospf 1\n area 0 range 10.0.0.0 255.255.255.0\n\n"
                        u"! EIGRP 汇总\ninterface GigabitEthernet0/0\n ip summary-address eigrp 100 10.0.0.0 255.255.255.0\n"
                        u"\nIPv6\n"_s + header6
                + u"2001:db8::/47"_s + QString(47, u' ') + u"2417851639229258349412352"_s + QString(39, u' ') + u"0\n\n"_s
                + u"输入 2 项，集合中 2417851639229258349412352 个地址；汇总为 1 条，加入 0 个地址。\n\n"
                  u"! 静态路由\nipv6 route 2001:db8::/47 Null0\n\n"
                  u"! 前缀列表\nipv6 prefix-list SUMMARY seq 5 permit 2001:db8::/47\n\n"
                  u"! OSPF 区域汇总\nipv6 router ospf 1\n area 0 range 2001:db8::/47\n\n"
                  u"! EIGRP 汇总\ninterface GigabitEthernet0/0\n ipv6 summary-address eigrp 100 2001:db8::/47\n"_s
            << u""_s;
        QTest::newRow("empty input") << QStringList{u"summarise"_s} << QByteArray("# nothing\n") << 0
                                     << header + u"\n输入 0 项，集合中 0 个地址；汇总为 0 条，加入 0 个地址。\n"_s << u""_s;
        const QString usage = u"\n请用 “ipv4-toolkit summarise --help” 查看用法。\n"_s;
        QTest::newRow("two modes") << QStringList{u"summarise"_s, u"--single"_s, u"--max"_s, u"3"_s} << QByteArray() << 2
                                   << u""_s << u"ipv4-toolkit：--exact、--single 和 --max 只能选一个"_s + usage;
        QTest::newRow("max 0") << QStringList{u"summarise"_s, u"--max"_s, u"0"_s} << QByteArray() << 2 << u""_s
                               << u"ipv4-toolkit：--max 应为 1 到 1000000 的整数：“0”"_s + usage;
        QTest::newRow("max without its value") << QStringList{u"summarise"_s, u"--max"_s} << QByteArray() << 2 << u""_s
                                               << u"ipv4-toolkit：选项 “--max” 缺少 N"_s + usage;
        QTest::newRow("unknown vendor") << QStringList{u"summarise"_s, u"--commands"_s, u"juniper"_s} << QByteArray()
                                        << 2 << u""_s
                                        << u"ipv4-toolkit：--commands 应为 cisco、huawei 或 h3c：“juniper”"_s + usage;
        QTest::newRow("the vendor's one documented name")
            << QStringList{u"summarise"_s, u"--syntax=juniper"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：--syntax 应为 cisco、huawei 或 h3c：“juniper”"_s + usage;
        // Device fields are checked before anything is computed; the ranges
        // are pinned with their references in test_device_commands.
        const auto refused = [&](const char* name, QStringList arguments, const QString& reason) {
            QTest::newRow(name) << (QStringList{u"summarise"_s} + arguments) << QByteArray("10.1.0.0/24\n") << 2 << u""_s
                                << u"ipv4-toolkit："_s + reason + usage;
        };
        refused("interface with a second command", {u"--commands=cisco"_s, u"--interface"_s, u"Gi0/0; reload"_s},
            u"接口应写成设备上的接口名，类型加编号，如 GigabitEthernet0/0、Gi0/1 或 Serial0/0/0.100"_s);
        refused("name of two words", {u"--commands=huawei"_s, u"--name"_s, u"my list"_s},
            u"前缀列表名称应为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s);
        refused("number of letters", {u"--commands=cisco"_s, u"--number"_s, u"abc"_s},
            u"编号应为 1–65535 的整数（OSPF 进程号、EIGRP 自治系统号）"_s);
        refused("ospf process 0", {u"--commands=huawei"_s, u"--number=0"_s}, u"编号应为 1–65535 的整数（OSPF 进程号）"_s);
        refused("ospf process 70000", {u"--commands=h3c"_s, u"--number=70000"_s},
            u"编号应为 1–65535 的整数（OSPF 进程号）"_s);
        refused("area -1", {u"--commands=cisco"_s, u"--area=-1"_s},
            u"OSPF 区域应为 0–4294967295 的整数或点分十进制（如 0.0.0.1）"_s);
        refused("comware 6", {u"--commands=h3c"_s, u"--h3c-release=6"_s}, u"--h3c-release 应为 5 或 7：“6”"_s);
        QTest::newRow("h3c comware 5, full-width fields")
            << QStringList{u"summarise"_s, u"--commands=h3c"_s, u"--h3c-release"_s, u"5"_s, u"--number"_s, u"１０"_s,
                   u"--name"_s, u"ＯＵＴ"_s}
            << QByteArray("10.1.0.0/24\n") << 0
            << header + u"10.1.0.0/24         255.255.255.0    0.0.0.255               256           0\n\n"
                        u"输入 1 项，集合中 256 个地址；汇总为 1 条，加入 0 个地址。\n\n"
                        u"# 静态路由\nip route-static 10.1.0.0 24 NULL 0\n\n"
                        u"# 前缀列表\nip ip-prefix OUT index 10 permit 10.1.0.0 24\n\n"
                        u"# OSPF 区域汇总\nospf 10\n area 0\n  abr-summary 10.1.0.0 255.255.255.0\n"_s
            << u""_s;
    }

    void text()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = run_program(arguments, input);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
    }

    void json()
    {
        const Run run = run_program({u"summarise"_s, u"--json"_s, u"--max"_s, u"1"_s, u"10.1.1.0/24"_s,
            u"10.1.3.0/24"_s, u"10.1.1.300"_s});
        QCOMPARE(run.status, 1);
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // The documented order, as written: Qt's keys() would sort them.
        QCOMPARE(netcalc::test::json_keys_in_order(run.out, 1),
            (QStringList{u"family"_s, u"mode"_s, u"max_blocks"_s, u"blocks"_s, u"input_items"_s, u"addresses_in_set"_s,
                u"addresses_added"_s, u"bad_lines"_s, u"bad_line_count"_s}));
        QCOMPARE(netcalc::test::json_keys_in_order(run.out, 3).mid(0, 7),
            (QStringList{u"network"_s, u"prefix_length"_s, u"mask"_s, u"wildcard"_s, u"addresses"_s, u"added"_s,
                u"added_blocks"_s}));
        QCOMPARE(object[u"mode"_s].toString(), u"max"_s);
        QCOMPARE(object[u"addresses_in_set"_s].toInteger(), 512);
        QCOMPARE(object[u"addresses_added"_s].toInteger(), 512);
        const QJsonObject block = object[u"blocks"_s].toArray().at(0).toObject();
        QCOMPARE(block[u"network"_s].toString(), u"10.1.0.0"_s);
        QCOMPARE(block[u"prefix_length"_s].toInt(), 22);
        QCOMPARE(block[u"mask"_s].toString(), u"255.255.252.0"_s);
        QCOMPARE(block[u"wildcard"_s].toString(), u"0.0.3.255"_s);
        QCOMPARE(block[u"addresses"_s].toInteger(), 1024);
        QCOMPARE(block[u"added"_s].toInteger(), 512);
        QCOMPARE(block[u"added_blocks"_s].toArray().at(1).toString(), u"10.1.2.0/24"_s);
        const QJsonObject bad = object[u"bad_lines"_s].toArray().at(0).toObject();
        QCOMPARE(bad[u"line"_s].toInt(), 3);
        QCOMPARE(bad[u"text"_s].toString(), u"10.1.1.300"_s);
        QCOMPARE(bad[u"reason"_s].toString(), u"无法识别：10.1.1.300"_s);
        QCOMPARE(object[u"family"_s].toInt(), 4);
    }

    // A list of both families: one object per family, IPv4 first, IPv6's
    // counts as decimal strings (the whole space is 2^128).
    void json_of_both_families()
    {
        const Run run = run_program({u"summarise"_s, u"--json"_s, u"--single"_s, u"::/1"_s, u"10.0.0.1"_s,
            u"ffff::1"_s});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QJsonObject v4 = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        const QJsonObject v6 = QJsonDocument::fromJson(lines[1].toUtf8()).object();
        QCOMPARE(v4[u"family"_s].toInt(), 4);
        QCOMPARE(v4[u"input_items"_s].toInt(), 1);
        QCOMPARE(v6[u"family"_s].toInt(), 6);
        QCOMPARE(v6[u"input_items"_s].toInt(), 2);
        QCOMPARE(netcalc::test::json_keys_in_order(lines[1], 1),
            (QStringList{u"family"_s, u"mode"_s, u"blocks"_s, u"input_items"_s, u"addresses_in_set"_s,
                u"addresses_added"_s, u"bad_lines"_s, u"bad_line_count"_s}));
        QCOMPARE(v6[u"addresses_in_set"_s].toString(), u"170141183460469231731687303715884105729"_s);
        QCOMPARE(v6[u"addresses_added"_s].toString(), u"170141183460469231731687303715884105727"_s);
        const QJsonObject block = v6[u"blocks"_s].toArray().at(0).toObject();
        QCOMPARE(block[u"network"_s].toString(), u"::"_s);
        QCOMPARE(block[u"prefix_length"_s].toInt(), 0);
        QCOMPARE(block[u"addresses"_s].toString(), u"340282366920938463463374607431768211456"_s);
        QCOMPARE(block[u"added_blocks"_s].toArray().at(0).toString(), u"8000::/2"_s);
    }
};

QTEST_GUILESS_MAIN(TestSummariseCommand)
#include "test_summarise_command.moc"
