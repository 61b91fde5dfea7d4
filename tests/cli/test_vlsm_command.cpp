// The vlsm subcommand as a script runs it: the JSON line byte for byte,
// CSV, requirements from the standard input, the options and the exit
// statuses. The plans themselves are the core's tests.

#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using netcalc::test::Run;
using netcalc::test::run_program;

class TestVlsmCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void json_line()
    {
        const Run run = run_program({u"vlsm"_s, u"--json"_s, u"--p2p"_s, u"10.0.0.1/30 10.0.0.0/31"_s, u"link=2"_s,
            u"big 9"_s, u"x y"_s});
        QCOMPARE(run.out,
            uR"({"pool":["10.0.0.0/30"],"subnets":[{"name":"link","hosts":2,"usable":2,"network":"10.0.0.0","prefix_length":31,"mask":"255.255.255.254","wildcard":"0.0.0.1","first_host":"10.0.0.0","last_host":"10.0.0.1","broadcast":null}],"free":["10.0.0.2/31"],"addresses_allocated":2,"addresses_free":2,"unplaced":[{"name":"big","hosts":9,"needed_prefix_length":28}],"pool_notes":["第 1 行：“10.0.0.1/30” 含主机位，按 10.0.0.0/30 计算"],"pool_problems":["第 1 行：10.0.0.0/31 与第 1 行的 10.0.0.0/30 重叠，未计入"],"requirement_problems":["第 3 行：主机数必须是正整数"]})"
            "\n"_s);
        QCOMPARE(run.err,
            u"ipv4-toolkit：地址池第 1 行：10.0.0.0/31 与第 1 行的 10.0.0.0/30 重叠，未计入\n"
            u"ipv4-toolkit：需求第 3 行：主机数必须是正整数\n"
            u"ipv4-toolkit：“big” 需要 /28，剩余最大空闲块为 /31\n"_s);
        QCOMPARE(run.status, 1);
    }

    // Counted by hand: twelve /64s and a /60 make a /59, nibble-aligned a
    // /56 of 2^72 addresses; the pool's free count 2^80 - 2^72, and the
    // free blocks and zones as Python's ipaddress gives them
    // (address_exclude, reverse_pointer).
    void ipv6_tree_json_line()
    {
        const Run run = run_program({u"vlsm"_s, u"--json"_s, u"2001:db8::/48"_s, u"北京/销售部=12"_s, u"北京/人事部=/60"_s});
        QCOMPARE(run.out,
            uR"({"pool":["2001:db8::/48"],"subnets":[{"name":"北京","path":"北京","parent":null,"level":0,"hosts":null,"usable":"4722366482869645213696","network":"2001:db8::","prefix_length":56,"mask":"ffff:ffff:ffff:ff00::","wildcard":"::ff:ffff:ffff:ffff:ffff","first_host":"2001:db8::","last_host":"2001:db8:0:ff:ffff:ffff:ffff:ffff","broadcast":null,"unaligned_prefix_length":59,"can_double":8,"count_64":"256","reverse_zones":["0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"]},{"name":"销售部","path":"北京/销售部","parent":"北京","level":1,"hosts":"12","usable":"295147905179352825856","network":"2001:db8::","prefix_length":60,"mask":"ffff:ffff:ffff:fff0::","wildcard":"::f:ffff:ffff:ffff:ffff","first_host":"2001:db8::","last_host":"2001:db8:0:f:ffff:ffff:ffff:ffff","broadcast":null,"unaligned_prefix_length":60,"can_double":0,"count_64":"16","reverse_zones":["0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"]},{"name":"人事部","path":"北京/人事部","parent":"北京","level":1,"hosts":null,"usable":"295147905179352825856","network":"2001:db8:0:10::","prefix_length":60,"mask":"ffff:ffff:ffff:fff0::","wildcard":"::f:ffff:ffff:ffff:ffff","first_host":"2001:db8:0:10::","last_host":"2001:db8:0:1f:ffff:ffff:ffff:ffff","broadcast":null,"unaligned_prefix_length":60,"can_double":0,"count_64":"16","reverse_zones":["1.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"]}],"free":["2001:db8:0:100::/56","2001:db8:0:200::/55","2001:db8:0:400::/54","2001:db8:0:800::/53","2001:db8:0:1000::/52","2001:db8:0:2000::/51","2001:db8:0:4000::/50","2001:db8:0:8000::/49"],"addresses_allocated":"4722366482869645213696","addresses_free":"1204203453131759529492480","unplaced":[],"pool_notes":[],"pool_problems":[],"requirement_problems":[]})"
            "\n"_s);
        QCOMPARE(run.status, 0);
    }

    // A plan's CSV read back by --check gives the same CSV; a sheet with
    // faults gives each on the standard error with its line and status 1.
    void check_reads_a_sheet_back_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("overlap, GBK tab sheet")
            << QByteArray("\xc3\xfb\xb3\xc6\t\xd7\xd3\xcd\xf8\nA\t10.0.0.0/25\nB\t10.0.0.64/26\n")
            << QStringList{u"10.0.0.0/24"_s} << 1 << u"ipv4-toolkit：第 3 行：10.0.0.64/26 与第 2 行的 10.0.0.0/25 重叠\n"_s;
        QTest::newRow("misaligned in an IPv6 pool unless --no-align")
            << QByteArray("名称,子网\nA,2001:db8::/62\n") << QStringList{u"2001:db8::/48"_s} << 1
            << u"ipv4-toolkit：第 2 行：2001:db8::/62 不在半字节边界上（前缀长度应为 4 的倍数）\n"_s;
        QTest::newRow("the flat planner's sheet, two links of one name")
            << QByteArray("\xEF\xBB\xBF名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址\r\n"
                          "链路,2,2,10.0.0.0/30,255.255.255.252,0.0.0.3,10.0.0.1,10.0.0.2,10.0.0.3\r\n"
                          "链路,2,2,10.0.0.4/30,255.255.255.252,0.0.0.3,10.0.0.5,10.0.0.6,10.0.0.7\r\n")
            << QStringList{u"10.0.0.0/24"_s} << 0 << QString();
        QTest::newRow("the flat planner's sheet, a block outside the pool")
            << QByteArray("名称,需求主机数,可用主机数,网络/前缀\nA,2,2,10.0.0.0/30\nB,2,2,10.9.0.0/30\n")
            << QStringList{u"10.0.0.0/24"_s} << 1 << u"ipv4-toolkit：第 3 行：10.9.0.0/30 不在地址池内\n"_s;
        QTest::newRow("clean with --no-align") << QByteArray("名称,子网\nA,2001:db8::/62\n")
                                               << QStringList{u"--no-align"_s, u"2001:db8::/48"_s} << 0 << QString();
    }

    void check_reads_a_sheet_back()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        QTemporaryDir folder;
        QFile file(folder.filePath(u"plan.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sheet) == sheet.size());
        file.close();
        const Run run = run_program(QStringList{u"vlsm"_s, u"--check"_s, file.fileName()} + arguments);
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
    }

    // A script's standard input is no terminal and may hold anything:
    // --check reads the sheet and the pool it is given, never that input.
    void check_leaves_a_piped_standard_input_alone()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(u"plan.csv"_s));
        const QByteArray sheet("名称,子网\nA,10.0.0.0/25\n");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(sheet) == sheet.size());
        file.close();
        const Run run = run_program({u"vlsm"_s, u"--check"_s, file.fileName(), u"10.0.0.0/24"_s}, "B=10\n");
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
    }

    void check_round_trip()
    {
        const QStringList plan{u"vlsm"_s, u"--csv"_s, u"--sparse"_s, u"2001:db8::/32"_s, u"华北/北京=/48"_s,
            u"华北/北京/销售部=12"_s, u"华北/北京/人事部=/60"_s, u"华北/天津/仓库=300"_s, u"华南=/40"_s};
        const Run first = run_program(plan);
        QCOMPARE(first.status, 0);
        QTemporaryDir folder;
        QFile file(folder.filePath(u"plan.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(first.raw_out) == first.raw_out.size());
        file.close();
        const Run again = run_program({u"vlsm"_s, u"--check"_s, file.fileName(), u"--csv"_s, u"2001:db8::/32"_s});
        QCOMPARE(again.err, QString());
        QCOMPARE(again.status, 0);
        QCOMPARE(again.raw_out, first.raw_out);
    }

    void runs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out_starts");
        QTest::addColumn<QString>("err");

        // A flat list's sheet is the tree sheet of one level, as the window
        // writes it.
        const QString header
            = u"层级,路径,名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址,可原地扩大次数\n"_s;
        QTest::newRow("CSV with growth")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"--growth"_s, u"20"_s, u"10.0.0.0/24"_s, u"a=52"_s} << QByteArray()
            << 0 << header + u"0,a,a,52,126,10.0.0.0/25,255.255.255.128,0.0.0.127,10.0.0.1,10.0.0.126,10.0.0.127,1\n"_s
            << u""_s;
        QTest::newRow("requirements from the standard input, a line each")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"--growth=0"_s, u"10.0.0.0/24"_s}
            << QByteArray("\xe4\xba\x8c\xe6\xa5\xbc \xe4\xbc\x9a\xe8\xae\xae\xe5\xae\xa4 12\n\nb\t20\n") << 0
            << header + u"0,b,b,20,30,10.0.0.0/27,255.255.255.224,0.0.0.31,10.0.0.1,10.0.0.30,10.0.0.31,0\n"
                        u"0,二楼 会议室,二楼 会议室,12,14,10.0.0.32/28,255.255.255.240,0.0.0.15,10.0.0.33,10.0.0.46,10.0.0.47,1\n"_s
            << u""_s;
        QTest::newRow("a bad standard input line counts by its line")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"10.0.0.0/30"_s, u"-"_s} << QByteArray("1\n\nzero 0\n") << 1
            << header << u"ipv4-toolkit：需求第 3 行：主机数必须是正整数\n"_s;
        QTest::newRow("the text report, something left out")
            << QStringList{u"vlsm"_s, u"10.0.0.0/30"_s, u"a 2"_s, u"b 2"_s} << QByteArray() << 1
            << u"VLSM 子网规划\n地址池：10.0.0.0/30\n选项：无\n"_s << u""_s;
        QTest::newRow("no requirement") << QStringList{u"vlsm"_s, u"--csv"_s, u"10.0.0.0/24"_s} << QByteArray() << 0
            << header << u""_s;
        QTest::newRow("growth not a whole number")
            << QStringList{u"vlsm"_s, u"--growth"_s, u"1.5"_s, u"10.0.0.0/24"_s, u"1"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：--growth 应为 0 到 1000 的整数：“1.5”\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("growth above 1000")
            << QStringList{u"vlsm"_s, u"--growth=1001"_s, u"10.0.0.0/24"_s, u"1"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：--growth 应为 0 到 1000 的整数：“1001”\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("growth without its value")
            << QStringList{u"vlsm"_s, u"10.0.0.0/24"_s, u"--growth"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：选项 “--growth” 缺少 百分比\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("a bad pool: a usage error, worded as elsewhere")
            << QStringList{u"vlsm"_s, u"192.168.1.300/24"_s, u"a=10"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：地址池 “192.168.1.300”：第 4 段 300 超出 0–255\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("a bad second block of the pool")
            << QStringList{u"vlsm"_s, u"10.0.0.0/24, 10.1.0.0 255.0.255.0"_s, u"a=10"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：地址池 “255.0.255.0”：子网掩码的 1 位不连续\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("a pool block without its length")
            << QStringList{u"vlsm"_s, u"10.0.0.0"_s, u"a=10"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：地址池 “10.0.0.0”：缺少掩码长度或子网掩码\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("a line too long: named, the rest planned")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"10.0.0.0/24"_s} << QByteArray("a 2\n" + QByteArray(5000, 'x') + "\nb 2\n")
            << 1 << header + u"0,a,a,2,2,10.0.0.0/30,255.255.255.252,0.0.0.3,10.0.0.1,10.0.0.2,10.0.0.3,0\n"
                             u"0,b,b,2,2,10.0.0.4/30,255.255.255.252,0.0.0.3,10.0.0.5,10.0.0.6,10.0.0.7,0\n"_s
            << u"ipv4-toolkit：标准输入第 2 行：超过 4096 字节\n"_s;
        QTest::newRow("a dotted mask in an IPv6 pool is a bad line")
            << QStringList{u"vlsm"_s, u"2001:db8::/48"_s, u"机房=255.255.255.0"_s, u"a=1"_s} << QByteArray() << 1
            << u"地址池：2001:db8::/48\n"_s << u""_s;
        QTest::newRow("explicit sizes in an IPv4 pool, octet alignment")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"--align"_s, u"10.0.0.0/16"_s, u"机房=/26"_s, u"办公/一楼=30"_s} << QByteArray() << 0
            << u"层级,路径,名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址,可原地扩大次数\n"
               u"0,机房,机房,/26,254,10.0.0.0/24,255.255.255.0,0.0.0.255,10.0.0.1,10.0.0.254,10.0.0.255,0\n"
               u"0,办公,办公,,254,10.0.1.0/24,255.255.255.0,0.0.0.255,10.0.1.1,10.0.1.254,10.0.1.255,0\n"
               u"1,办公/一楼,一楼,30,254,10.0.1.0/24,255.255.255.0,0.0.0.255,10.0.1.1,10.0.1.254,10.0.1.255,0\n"_s
            << u""_s;
        // The counts of the JSON line above: 32 of the parent's 256 /64s
        // given to its children, 12 of 16 asked of 销售部.
        QTest::newRow("an IPv6 sheet: /64s, utilisation, reverse zones")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"2001:db8::/48"_s, u"北京/销售部=12"_s, u"北京/人事部=/60"_s} << QByteArray() << 0
            << u"层级,路径,名称,需求,子网,/64 数,利用率,可原地扩大次数,反向区域\n"
               u"0,北京,北京,,2001:db8::/56,256,12.5%,8,0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa\n"
               u"1,北京/销售部,销售部,12,2001:db8::/60,16,75.0%,0,0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa\n"
               u"1,北京/人事部,人事部,/60,2001:db8:0:10::/60,16,,0,1.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa\n"_s
            << u""_s;
        QTest::newRow("IPv6 names with digits, a parent and its LANs from the standard input")
            << QStringList{u"vlsm"_s, u"2001:db8::/48"_s} << u"1号楼\n  销售部 12\n  3F会议室 /60\n"_s.toUtf8() << 0
            << u"地址池：2001:db8::/48\n分配方式：紧凑分配（从大到小，放在最低地址）\n"
               u"对齐：前缀长度取 4 的倍数（半字节，每块一个反向区域）\n\n"
               u"1号楼       2001:db8::/56       256 个 /64  可原地扩大 8 次  （对齐前 /59）\n"
               u"  销售部    2001:db8::/60       16 个 /64  可原地扩大 0 次\n"
               u"  3F会议室  2001:db8:0:10::/60  16 个 /64  可原地扩大 0 次\n"_s
            << u""_s;
        // Three /61s would fill a /59; aligned they take three /60s in a
        // /56: 256 - 32 /64s, counted once, as the window's summary does.
        QTest::newRow("the alignment's cost in the parent sized by its children")
            << QStringList{u"vlsm"_s, u"2001:db8::/48"_s} << u"北京\n  甲 8\n  乙 8\n  丙 8\n"_s.toUtf8() << 0
            << u"地址池：2001:db8::/48\n分配方式：紧凑分配（从大到小，放在最低地址）\n"
               u"对齐：前缀长度取 4 的倍数（半字节，每块一个反向区域）\n\n"
               u"北京  2001:db8::/56       256 个 /64  可原地扩大 8 次  （对齐前 /59）\n"
               u"  甲  2001:db8::/60       16 个 /64  可原地扩大 0 次  （对齐前 /61）\n"
               u"  乙  2001:db8:0:10::/60  16 个 /64  可原地扩大 0 次  （对齐前 /61）\n"
               u"  丙  2001:db8:0:20::/60  16 个 /64  可原地扩大 1 次  （对齐前 /61）\n\n"
               u"地址池空闲：2001:db8:0:100::/56, 2001:db8:0:200::/55, 2001:db8:0:400::/54, 2001:db8:0:800::/53, "
               u"2001:db8:0:1000::/52, 2001:db8:0:2000::/51, 2001:db8:0:4000::/50, 2001:db8:0:8000::/49\n"
               u"已分配：256 个 /64\n对齐多占：224 个 /64\n"_s
            << u""_s;
        // 楼's /25 and /27 fit a /24, aligned a /16: 65536 - 256; 丙's /28
        // a /24: 256 - 16.
        QTest::newRow("the alignment's cost on octets")
            << QStringList{u"vlsm"_s, u"--align"_s, u"10.0.0.0/8"_s} << u"楼\n  甲 100\n  乙 20\n丙 10\n"_s.toUtf8() << 0
            << u"地址池：10.0.0.0/8\n分配方式：紧凑分配（从大到小，放在最低地址）\n对齐：前缀长度取 8 的倍数（整字节）\n\n"
               u"楼    10.0.0.0/16  65536 个地址  可原地扩大 0 次  （对齐前 /24）\n"
               u"  甲  10.0.0.0/24  256 个地址  可原地扩大 0 次  （对齐前 /25）\n"
               u"  乙  10.0.1.0/24  256 个地址  可原地扩大 0 次  （对齐前 /27）\n"
               u"丙    10.1.0.0/24  256 个地址  可原地扩大 8 次  （对齐前 /28）\n\n"
               u"地址池空闲：10.1.1.0/24, 10.1.2.0/23, 10.1.4.0/22, 10.1.8.0/21, 10.1.16.0/20, 10.1.32.0/19, "
               u"10.1.64.0/18, 10.1.128.0/17, 10.2.0.0/15, 10.4.0.0/14, 10.8.0.0/13, 10.16.0.0/12, 10.32.0.0/11, "
               u"10.64.0.0/10, 10.128.0.0/9\n"
               u"已分配：65792 个地址\n对齐多占：65520 个地址\n"_s
            << u""_s;
        QTest::newRow("IPv4 names with digits at every depth, as paths")
            << QStringList{u"vlsm"_s, u"10.0.0.0/24"_s, u"1号楼/3F"_s, u"1号楼/3F/2号机房=50"_s, u"1号楼/B1层 /28"_s} << QByteArray() << 0
            << u"地址池：10.0.0.0/24\n分配方式：紧凑分配（从大到小，放在最低地址）\n对齐：不对齐\n\n"
               u"1号楼        10.0.0.0/25   128 个地址  可原地扩大 1 次\n"
               u"  3F         10.0.0.0/26   64 个地址  可原地扩大 0 次\n"
               u"    2号机房  10.0.0.0/26   64 个地址  可原地扩大 0 次\n"
               u"  B1层       10.0.0.64/28  16 个地址  可原地扩大 2 次\n"_s
            << u""_s;
        QTest::newRow("a malformed size after a name is still refused")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"2001:db8::/48"_s, u"1号楼"_s, u"  销售部 1.5"_s} << QByteArray() << 1
            << u""_s
            << u"ipv4-toolkit：需求第 1 行：缺少 /64 网络数或 /前缀长度\nipv4-toolkit：需求第 2 行：/64 网络数必须是正整数\n"_s;
        QTest::newRow("--align with --no-align")
            << QStringList{u"vlsm"_s, u"--align"_s, u"--no-align"_s, u"10.0.0.0/24"_s, u"a=1"_s} << QByteArray() << 2
            << u""_s << u"ipv4-toolkit：--align 与 --no-align 只能选一个\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("--check of a file that is not there, worded as elsewhere")
            << QStringList{u"vlsm"_s, u"--check"_s, u"/nonexistent/plan.csv"_s, u"10.0.0.0/24"_s} << QByteArray() << 2
            << u""_s
            << u"ipv4-toolkit：无法读取 “/nonexistent/plan.csv”：没有这个文件\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
        QTest::newRow("JSON and CSV at once")
            << QStringList{u"vlsm"_s, u"--json"_s, u"--csv"_s, u"10.0.0.0/24"_s, u"1"_s} << QByteArray() << 2 << u""_s
            << u"ipv4-toolkit：--json 与 --csv 只能选一个\n请用 “ipv4-toolkit vlsm --help” 查看用法。\n"_s;
    }

    // The same bytes as the window's export: a byte order mark for Excel,
    // CR LF after every row.
    void csv_is_the_windows_file()
    {
        const Run run = run_program({u"vlsm"_s, u"--csv"_s, u"10.0.0.0/30"_s, u"=cmd 2"_s});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.raw_out.startsWith("\xEF\xBB\xBF\xE5\xB1\x82\xE7\xBA\xA7,"), run.raw_out.constData());
        QVERIFY2(run.raw_out.endsWith(",10.0.0.1,10.0.0.2,10.0.0.3,0\r\n"), run.raw_out.constData());
        QCOMPARE(run.raw_out.count("\r\n"), 2);
    }

    void runs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, out_starts);
        QFETCH(QString, err);
        const Run run = run_program(arguments, input);
        QCOMPARE(run.out.left(out_starts.size()), out_starts);
        QCOMPARE(run.err, err);
        QCOMPARE(run.status, status);
    }
};

QTEST_GUILESS_MAIN(TestVlsmCommand)
#include "test_vlsm_command.moc"
