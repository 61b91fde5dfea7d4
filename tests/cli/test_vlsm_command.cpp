// The vlsm subcommand as a script runs it: the JSON line byte for byte,
// CSV, requirements from the standard input, the options and the exit
// statuses. The plans themselves are the core's tests.

#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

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

    void runs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out_starts");
        QTest::addColumn<QString>("err");

        const QString header = u"名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址\n"_s;
        QTest::newRow("CSV with growth")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"--growth"_s, u"20"_s, u"10.0.0.0/24"_s, u"a=52"_s} << QByteArray()
            << 0 << header + u"a,52,126,10.0.0.0/25,255.255.255.128,0.0.0.127,10.0.0.1,10.0.0.126,10.0.0.127\n"_s
            << u""_s;
        QTest::newRow("requirements from the standard input, a line each")
            << QStringList{u"vlsm"_s, u"--csv"_s, u"--growth=0"_s, u"10.0.0.0/24"_s}
            << QByteArray("\xe4\xba\x8c\xe6\xa5\xbc \xe4\xbc\x9a\xe8\xae\xae\xe5\xae\xa4 12\n\nb\t20\n") << 0
            << header + u"b,20,30,10.0.0.0/27,255.255.255.224,0.0.0.31,10.0.0.1,10.0.0.30,10.0.0.31\n"
                        u"二楼 会议室,12,14,10.0.0.32/28,255.255.255.240,0.0.0.15,10.0.0.33,10.0.0.46,10.0.0.47\n"_s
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
            << 1 << header + u"a,2,2,10.0.0.0/30,255.255.255.252,0.0.0.3,10.0.0.1,10.0.0.2,10.0.0.3\n"
                             u"b,2,2,10.0.0.4/30,255.255.255.252,0.0.0.3,10.0.0.5,10.0.0.6,10.0.0.7\n"_s
            << u"ipv4-toolkit：标准输入第 2 行：超过 4096 字节\n"_s;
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
        QVERIFY2(run.raw_out.startsWith("\xEF\xBB\xBF\xE5\x90\x8D\xE7\xA7\xB0,"), run.raw_out.constData());
        QVERIFY2(run.raw_out.endsWith(",10.0.0.1,10.0.0.2,10.0.0.3\r\n"), run.raw_out.constData());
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
