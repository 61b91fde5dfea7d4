#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using netcalc::test::Run;
using netcalc::test::run_program;

class TestSubcommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Known answers, worked out with Python's ipaddress and the window's
    // class table: the JSON line of each, byte for byte, keys in order.
    void subnet_json_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("class A without a length: the class's default") << QStringList{u"subnet"_s, u"10.1.2.3"_s}
            << uR"({"address":"10.1.2.3","mask_length":8,"mask":"255.0.0.0","class":"A 类地址","subnet_bits":0,"subnet_count":1,"host_bits":24,"host_count":16777214,"remark":"Subnetting","warning":null,"network":"10.0.0.0","broadcast":"10.255.255.255","first_host":"10.0.0.1","last_host":"10.255.255.254","bits":{"host":["00001010","00000001","00000010","00000011"],"mask":["11111111","00000000","00000000","00000000"],"network":["00001010","00000000","00000000","00000000"],"broadcast":["00001010","11111111","11111111","11111111"]}})"_s;
        QTest::newRow("class B with a mask") << QStringList{u"subnet"_s, u"172.16.5.4"_s, u"255.255.255.0"_s}
            << uR"({"address":"172.16.5.4","mask_length":24,"mask":"255.255.255.0","class":"B 类地址","subnet_bits":8,"subnet_count":256,"host_bits":8,"host_count":254,"remark":"Subnetting","warning":null,"network":"172.16.5.0","broadcast":"172.16.5.255","first_host":"172.16.5.1","last_host":"172.16.5.254","bits":{"host":["10101100","00010000","00000101","00000100"],"mask":["11111111","11111111","11111111","00000000"],"network":["10101100","00010000","00000101","00000000"],"broadcast":["10101100","00010000","00000101","11111111"]}})"_s;
        QTest::newRow("/31 is two hosts") << QStringList{u"subnet"_s, u"192.168.1.1/31"_s}
            << uR"({"address":"192.168.1.1","mask_length":31,"mask":"255.255.255.254","class":"C 类地址","subnet_bits":7,"subnet_count":128,"host_bits":1,"host_count":2,"remark":"Subnetting","warning":"警告!子网 - 全为0","network":"192.168.1.0","broadcast":"192.168.1.1","first_host":"192.168.1.0","last_host":"192.168.1.1","bits":{"host":["11000000","10101000","00000001","00000001"],"mask":["11111111","11111111","11111111","11111110"],"network":["11000000","10101000","00000001","00000000"],"broadcast":["11000000","10101000","00000001","00000001"]}})"_s;
        QTest::newRow("/32 is one host") << QStringList{u"subnet"_s, u"192.168.1.1/32"_s}
            << uR"({"address":"192.168.1.1","mask_length":32,"mask":"255.255.255.255","class":"C 类地址","subnet_bits":8,"subnet_count":256,"host_bits":0,"host_count":1,"remark":"Subnetting","warning":null,"network":"192.168.1.1","broadcast":"192.168.1.1","first_host":"192.168.1.1","last_host":"192.168.1.1","bits":{"host":["11000000","10101000","00000001","00000001"],"mask":["11111111","11111111","11111111","11111111"],"network":["11000000","10101000","00000001","00000001"],"broadcast":["11000000","10101000","00000001","00000001"]}})"_s;
        QTest::newRow("supernetting shows no counts") << QStringList{u"subnet"_s, u"192.168.1.1/16"_s}
            << uR"({"address":"192.168.1.1","mask_length":16,"mask":"255.255.0.0","class":"C 类地址","subnet_bits":null,"subnet_count":null,"host_bits":null,"host_count":null,"remark":"Supernetting","warning":null,"network":"192.168.0.0","broadcast":"192.168.255.255","first_host":"192.168.0.1","last_host":"192.168.255.254","bits":{"host":["11000000","10101000","00000001","00000001"],"mask":["11111111","11111111","00000000","00000000"],"network":["11000000","10101000","00000000","00000000"],"broadcast":["11000000","10101000","11111111","11111111"]}})"_s;
        QTest::newRow("all-ones subnet field") << QStringList{u"subnet"_s, u"192.168.1.255/26"_s}
            << uR"({"address":"192.168.1.255","mask_length":26,"mask":"255.255.255.192","class":"C 类地址","subnet_bits":2,"subnet_count":4,"host_bits":6,"host_count":62,"remark":"Subnetting","warning":"无效子网 - 全为1","network":"192.168.1.192","broadcast":"192.168.1.255","first_host":"192.168.1.193","last_host":"192.168.1.254","bits":{"host":["11000000","10101000","00000001","11111111"],"mask":["11111111","11111111","11111111","11000000"],"network":["11000000","10101000","00000001","11000000"],"broadcast":["11000000","10101000","00000001","11111111"]}})"_s;
        QTest::newRow("all-zeros subnet field") << QStringList{u"subnet"_s, u"192.168.1.5/26"_s}
            << uR"({"address":"192.168.1.5","mask_length":26,"mask":"255.255.255.192","class":"C 类地址","subnet_bits":2,"subnet_count":4,"host_bits":6,"host_count":62,"remark":"Subnetting","warning":"警告!子网 - 全为0","network":"192.168.1.0","broadcast":"192.168.1.63","first_host":"192.168.1.1","last_host":"192.168.1.62","bits":{"host":["11000000","10101000","00000001","00000101"],"mask":["11111111","11111111","11111111","11000000"],"network":["11000000","10101000","00000001","00000000"],"broadcast":["11000000","10101000","00000001","00111111"]}})"_s;
        QTest::newRow("loopback") << QStringList{u"subnet"_s, u"127.0.0.1"_s}
            << uR"({"address":"127.0.0.1","mask_length":16,"mask":"255.255.0.0","class":"回环地址","subnet_bits":0,"subnet_count":1,"host_bits":16,"host_count":65534,"remark":"Subnetting","warning":null,"network":"127.0.0.0","broadcast":"127.0.255.255","first_host":"127.0.0.1","last_host":"127.0.255.254","bits":{"host":["01111111","00000000","00000000","00000001"],"mask":["11111111","11111111","00000000","00000000"],"network":["01111111","00000000","00000000","00000000"],"broadcast":["01111111","00000000","11111111","11111111"]}})"_s;
        QTest::newRow("beyond class C") << QStringList{u"subnet"_s, u"240.1.2.3"_s}
            << uR"({"address":"240.1.2.3","mask_length":24,"mask":"255.255.255.0","class":"无效的 IP 地址","subnet_bits":0,"subnet_count":1,"host_bits":8,"host_count":254,"remark":"Subnetting","warning":null,"network":"240.1.2.0","broadcast":"240.1.2.255","first_host":"240.1.2.1","last_host":"240.1.2.254","bits":{"host":["11110000","00000001","00000010","00000011"],"mask":["11111111","11111111","11111111","00000000"],"network":["11110000","00000001","00000010","00000000"],"broadcast":["11110000","00000001","00000010","11111111"]}})"_s;
        QTest::newRow("/1") << QStringList{u"subnet"_s, u"128.0.0.1/1"_s}
            << uR"({"address":"128.0.0.1","mask_length":1,"mask":"128.0.0.0","class":"B 类地址","subnet_bits":null,"subnet_count":null,"host_bits":null,"host_count":null,"remark":"Supernetting","warning":null,"network":"128.0.0.0","broadcast":"255.255.255.255","first_host":"128.0.0.1","last_host":"255.255.255.254","bits":{"host":["10000000","00000000","00000000","00000001"],"mask":["10000000","00000000","00000000","00000000"],"network":["10000000","00000000","00000000","00000000"],"broadcast":["11111111","11111111","11111111","11111111"]}})"_s;
        QTest::newRow("full-width digits, Chinese full stops and slash") << QStringList{u"subnet"_s, u"１７２。１６．５｡４／２４"_s}
            << uR"({"address":"172.16.5.4","mask_length":24,"mask":"255.255.255.0","class":"B 类地址","subnet_bits":8,"subnet_count":256,"host_bits":8,"host_count":254,"remark":"Subnetting","warning":null,"network":"172.16.5.0","broadcast":"172.16.5.255","first_host":"172.16.5.1","last_host":"172.16.5.254","bits":{"host":["10101100","00010000","00000101","00000100"],"mask":["11111111","11111111","11111111","00000000"],"network":["10101100","00010000","00000101","00000000"],"broadcast":["10101100","00010000","00000101","11111111"]}})"_s;    }

    void subnet_json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        const Run run = run_program(arguments << u"--json"_s);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, line + u'\n');
    }

    void text_and_json_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");

        QTest::newRow("subnet reads like the window") << QStringList{u"subnet"_s, u"192.168.1.77/26"_s}
            << u"主机 IP         192.168.1.77\n"
               "地址类别        C 类地址\n"
               "掩码位          26\n"
               "子网掩码        255.255.255.192\n"
               "子网位          2\n"
               "子网最多        4\n"
               "主机位          6\n"
               "主机最多        62\n"
               "掩码说明        Subnetting\n"
               "当前网络        192.168.1.64\n"
               "广播地址        192.168.1.127\n"
               "当前主机范围    192.168.1.65  到 192.168.1.126\n"
               "主机二进制      11000000 10101000 00000001 01001101\n"
               "掩码二进制      11111111 11111111 11111111 11000000\n"
               "子网二进制      11000000 10101000 00000001 01000000\n"
               "广播地址二进制  11000000 10101000 00000001 01111111\n"_s;
        QTest::newRow("supernetting leaves the counts empty")
            << QStringList{u"subnet"_s, u"192.168.1.1/16"_s}
            << u"主机 IP         192.168.1.1\n"
               "地址类别        C 类地址\n"
               "掩码位          16\n"
               "子网掩码        255.255.0.0\n"
               "子网位\n"
               "子网最多\n"
               "主机位\n"
               "主机最多\n"
               "掩码说明        Supernetting\n"
               "当前网络        192.168.0.0\n"
               "广播地址        192.168.255.255\n"
               "当前主机范围    192.168.0.1  到 192.168.255.254\n"
               "主机二进制      11000000 10101000 00000001 00000001\n"
               "掩码二进制      11111111 11111111 00000000 00000000\n"
               "子网二进制      11000000 10101000 00000000 00000000\n"
               "广播地址二进制  11000000 10101000 11111111 11111111\n"_s;
        QTest::newRow("wildcard: the report")
            << QStringList{u"wildcard"_s, u"172.16.0.0"_s, u"0.0.15.255"_s}
            << u"ipv4-toolkit 通配符掩码检测器\n\n\nIP 地址:172.16.0.0\n通配符掩码:0.0.15.255\n \n"
               "第一个 8 位组匹配\n 172\n\n \n第二个 8 位组匹配\n 16\n\n \n"
               "第三个 8 位组匹配\n 0- 15\n\n \n第四个 8 位组匹配\n 0- 255\n\n \n"_s;
        QTest::newRow("wildcard --json: runs of a mask with gaps")
            << QStringList{u"wildcard"_s, u"--json"_s, u"192.168.1.0"_s, u"0.0.0.5"_s}
            << uR"({"address":"192.168.1.0","wildcard":"0.0.0.5","octets":[[[192,192]],[[168,168]],[[1,1]],[[0,1],[4,5]]],"report":"ipv4-toolkit 通配符掩码检测器\n\n\nIP 地址:192.168.1.0\n通配符掩码:0.0.0.5\n \n第一个 8 位组匹配\n 192\n\n \n第二个 8 位组匹配\n 168\n\n \n第三个 8 位组匹配\n 1\n\n \n第四个 8 位组匹配\n 0- 1\n 4- 5\n\n \n"})"_s
                   + u'\n';
        QTest::newRow("decimal: dotted to number") << QStringList{u"decimal"_s, u"192.168.1.1"_s}
                                                  << u"3232235777\n"_s;
        QTest::newRow("decimal: number to dotted") << QStringList{u"decimal"_s, u"16909060"_s}
                                                  << u"1.2.3.4\n"_s;
        QTest::newRow("decimal --json: the largest")
            << QStringList{u"decimal"_s, u"4294967295"_s, u"--json"_s}
            << uR"({"dotted":"255.255.255.255","decimal":4294967295})"_s + u'\n';
        QTest::newRow("decimal --json: zero") << QStringList{u"decimal"_s, u"--json"_s, u"0.0.0.0"_s}
                                             << uR"({"dotted":"0.0.0.0","decimal":0})"_s + u'\n';
    }

    void text_and_json()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Run run = run_program(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, output);
    }

    // The list: the header, then twenty rows from the current subnet on,
    // as the window writes them; a class change on the way resets the
    // mask length as the window's boxes do.
    void subnet_list_data()
    {
        QTest::addColumn<QString>("operand");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("line");

        const QString header = u"子网              ,   有效的主机                             ,   广播地址            "_s;
        QTest::newRow("header") << u"192.168.1.77/26"_s << 0 << header;
        QTest::newRow("the current subnet first")
            << u"192.168.1.77/26"_s << 1
            << u"192.168.1.64    ,   192.168.1.65到192.168.1.126        ,   192.168.1.127   "_s;
        QTest::newRow("a carry into the third octet")
            << u"192.168.1.77/26"_s << 4
            << u"192.168.2.0     ,   192.168.2.1到192.168.2.62          ,   192.168.2.63    "_s;
        QTest::newRow("the twentieth") << u"192.168.1.77/26"_s << 20
                                       << u"192.168.6.0     ,   192.168.6.1到192.168.6.62          ,   192.168.6.63    "_s;
        QTest::newRow("into the loopback class: its /16")
            << u"126.0.0.0/8"_s << 3
            << u"127.1.0.0       ,   127.1.0.1到127.1.255.254           ,   127.1.255.255   "_s;
        QTest::newRow("/32 lists one host twenty times")
            << u"10.0.0.1/32"_s << 20
            << u"10.0.0.1        ,   10.0.0.1到10.0.0.1                 ,   10.0.0.1        "_s;
    }

    void subnet_list()
    {
        QFETCH(QString, operand);
        QFETCH(int, row);
        QFETCH(QString, line);
        const Run run = run_program({u"subnet"_s, u"--list"_s, operand});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.size(), 22); // 21 lines and the empty rest after the last line end
        QCOMPARE(lines[row], line);
    }

    // A bad operand: one Chinese line quoting it, nothing on the output,
    // status 2; so is every usage error.
    void bad_input_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");

        // Every usage error ends with the way to the help.
        const auto hint = [](const char16_t* command) {
            return u"\n请用 “ipv4-toolkit %1 --help” 查看用法。\n"_s.arg(QStringView(command));
        };
        const QString subnet_hint = hint(u"subnet");
        QTest::newRow("octet above 255") << QStringList{u"subnet"_s, u"300.1.1.1"_s}
                                         << u"ipv4-toolkit：“300.1.1.1”：第 1 段 300 超出 0–255"_s + hint(u"subnet");
        QTest::newRow("a fifth part") << QStringList{u"subnet"_s, u"1.2.3.4.5"_s}
                                      << u"ipv4-toolkit：“1.2.3.4.5”：多出第 5 段，IPv4 地址只有 4 段"_s + hint(u"subnet");
        QTest::newRow("three parts") << QStringList{u"decimal"_s, u"1.2.3"_s}
                                     << u"ipv4-toolkit：“1.2.3”：只有 3 段，IPv4 地址应有 4 段"_s + hint(u"decimal");
        QTest::newRow("an empty part") << QStringList{u"wildcard"_s, u"1..2.3"_s, u"0.0.0.255"_s}
                                       << u"ipv4-toolkit：“1..2.3”：第 2 段为空"_s + hint(u"wildcard");
        QTest::newRow("length 33") << QStringList{u"subnet"_s, u"10.0.0.1/33"_s}
                                   << u"ipv4-toolkit：“10.0.0.1/33”：掩码长度 33 超出 1–32"_s + hint(u"subnet");
        QTest::newRow("length 0") << QStringList{u"subnet"_s, u"10.0.0.1/0"_s}
                                  << u"ipv4-toolkit：“10.0.0.1/0”：掩码长度 0 超出 1–32"_s + hint(u"subnet");
        QTest::newRow("a mask with gaps") << QStringList{u"subnet"_s, u"10.0.0.1"_s, u"255.0.255.0"_s}
                                          << u"ipv4-toolkit：“255.0.255.0”：子网掩码的 1 位不连续"_s + hint(u"subnet");
        QTest::newRow("an empty mask") << QStringList{u"subnet"_s, u"10.0.0.1"_s, u"0.0.0.0"_s}
                                       << u"ipv4-toolkit：“0.0.0.0”：子网掩码长度 0 超出 1–32"_s + hint(u"subnet");
        QTest::newRow("decimal beyond 32 bits") << QStringList{u"decimal"_s, u"4294967296"_s}
                                                << u"ipv4-toolkit：“4294967296”：超出 0–4294967295"_s + hint(u"decimal");
        QTest::newRow("trailing junk") << QStringList{u"subnet"_s, u"10.0.0.1x"_s}
                                       << u"ipv4-toolkit：“10.0.0.1x”：第 4 段 “1x” 不是十进制数"_s + hint(u"subnet");
        QTest::newRow("a leading zero, octal to some") << QStringList{u"subnet"_s, u"010.0.0.1"_s}
            << u"ipv4-toolkit：“010.0.0.1”：第 1 段 010 有前导 0（有的程序按八进制读），请去掉"_s + hint(u"subnet");
        QTest::newRow("a leading zero in the last part") << QStringList{u"decimal"_s, u"10.0.0.01"_s}
            << u"ipv4-toolkit：“10.0.0.01”：第 4 段 01 有前导 0（有的程序按八进制读），请去掉"_s + hint(u"decimal");
        QTest::newRow("an empty operand") << QStringList{u"decimal"_s, u""_s}
                                          << u"ipv4-toolkit：“”：数值为空"_s + hint(u"decimal");
        QTest::newRow("unknown option") << QStringList{u"subnet"_s, u"--colour"_s, u"10.0.0.1"_s}
                                        << u"ipv4-toolkit：未知的选项 “--colour”"_s + subnet_hint;
        QTest::newRow("too many operands") << QStringList{u"subnet"_s, u"1.1.1.1"_s, u"2.2.2.2"_s, u"3"_s}
                                           << u"ipv4-toolkit：应有 1 到 2 个操作数，给了 3 个"_s + subnet_hint;
        QTest::newRow("an unknown subcommand, with no display")
            << QStringList{u"subnets"_s, u"10.0.0.1"_s}
            << u"ipv4-toolkit：未知的子命令 “subnets”\n请用 “ipv4-toolkit --help” 查看可用的子命令和选项。\n"_s;
        QTest::newRow("--list is subnet's alone")
            << QStringList{u"decimal"_s, u"--list"_s, u"1"_s}
            << u"ipv4-toolkit：未知的选项 “--list”\n请用 “ipv4-toolkit decimal --help” 查看用法。\n"_s;
    }

    void bad_input()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run run = run_program(arguments);
        QCOMPARE(run.err, error);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.status, 2);
    }

    // A batch goes on past its bad lines, names each by its number and
    // ends with status 1; lines that no terminal could show never crash it.
    void batch_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");

        QTest::newRow("good lines, piped") << QStringList{u"decimal"_s} << "1.2.3.4\n4294967295\r\n"_ba << 0
                                           << u"16909060\n\n255.255.255.255\n"_s << QString();
        QTest::newRow("bad lines among good ones, --json and -")
            << QStringList{u"decimal"_s, u"--json"_s, u"-"_s} << "0\n1.2.3.400\n\n  7  \n8 9\n"_ba << 1
            << u"{\"dotted\":\"0.0.0.0\",\"decimal\":0}\n{\"dotted\":\"0.0.0.7\",\"decimal\":7}\n"_s
            << u"ipv4-toolkit：第 2 行：“1.2.3.400”：第 4 段 400 超出 0–255\n"
               "ipv4-toolkit：第 5 行：“8 9”：应有 1 个操作数，给了 2 个\n"_s;
        QTest::newRow("subnet lines of both forms")
            << QStringList{u"subnet"_s, u"--json"_s} << "10.0.0.1 255.255.255.252\n10.0.0.1/30\n"_ba << 0
            << QString() << QString();
        // Enough lines for several threads and blocks: the results and the
        // complaints come out in the input's order all the same.
        QByteArray many;
        QString many_out;
        QString many_err;
        for (int n = 1; n <= 40000; ++n) {
            if (n % 997 == 0) {
                many += "1.2.3\n";
                many_err += u"ipv4-toolkit：第 %1 行：“1.2.3”：只有 3 段，IPv4 地址应有 4 段\n"_s.arg(n);
                continue;
            }
            many += QByteArray::number(n) + '\n';
            many_out += (many_out.isEmpty() ? u""_s : u"\n"_s)
                + u"0.0.%1.%2\n"_s.arg(n / 256).arg(n % 256);
        }
        QTest::newRow("many lines, in order") << QStringList{u"decimal"_s} << many << 1 << many_out << many_err;
        QByteArray binary;
        for (int i = 0; i < 256; ++i)
            binary.append(char(i == '\n' ? 0 : i));
        QTest::newRow("binary, a megabyte, right to left")
            << QStringList{u"decimal"_s} << binary + "\n"_ba + QByteArray(1 << 20, '7') + "\n"_ba
                   + u"\u202e1.2.3.4\u05d0\n1\n"_s.toUtf8()
            << 1 << u"0.0.0.1\n"_s
            << u"ipv4-toolkit：第 2 行：超过 4096 字节\n"_s;
    }

    void batch()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const Run run = run_program(arguments, input);
        QCOMPARE(run.status, status);
        if (!output.isEmpty() || status == 0)
            QVERIFY2(output.isEmpty() ? !run.out.isEmpty() : run.out == output, qPrintable(run.out.left(2000)));
        QVERIFY2(run.err.contains(error), qPrintable(run.err.left(2000)));
        // Every complaint is one line that names its line.
        for (const QString& line : run.err.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(u"ipv4-toolkit：第 "_s), qPrintable(line));
    }

    // Each help's option table: the descriptions start in one column, two
    // blanks at least after the longest option.
    // Every subcommand the program's own table holds, as the completion
    // asks for them.
    static QStringList subcommand_names()
    {
        QStringList names;
        for (const QString& line : run_program({u"--list-subcommands"_s}).out.split(u'\n', Qt::SkipEmptyParts))
            names.append(line.section(u' ', 0, 0));
        return names;
    }

    void help_option_column_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the program") << QStringList{u"--help"_s};
        QTest::newRow("wildcard, -h") << QStringList{u"wildcard"_s, u"-h"_s};
        const QStringList names = subcommand_names();
        QVERIFY(names.size() >= 6);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << QStringList{name, u"--help"_s};
    }

    void help_option_column()
    {
        QFETCH(QStringList, arguments);
        const Run run = run_program(arguments);
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        const qsizetype table = lines.indexOf(u"选项："_s);
        QVERIFY(table >= 0);
        qsizetype column = -1;
        // A terminal gives a Chinese character two columns.
        const auto columns = [](QStringView text) {
            qsizetype width = 0;
            for (const QChar c : text)
                width += c.unicode() >= 0x2e80 ? 2 : 1;
            return width;
        };
        for (qsizetype i = table + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
            const QString& line = lines[i];
            QVERIFY2(line.startsWith(u"  -"_s), qPrintable(line));
            // The names ("-h, --help", "--max N") hold single blanks only.
            qsizetype description = line.indexOf(u"  "_s, 2);
            QVERIFY2(description > 0, qPrintable(line));
            while (description < line.size() && line[description] == u' ')
                ++description;
            if (column < 0)
                column = columns(QStringView(line).first(description));
            QVERIFY2(columns(QStringView(line).first(description)) == column, qPrintable(line));
        }
        QVERIFY(column > 0);
    }

    // The program's help lists every subcommand of the table with its
    // summary, and each subcommand's help says how much JSON it writes:
    // a line per input for a batch, one object for a whole input.
    void help_names_every_subcommand()
    {
        const QString help = run_program({u"--help"_s}).out;
        for (const QString& name : subcommand_names()) {
            QVERIFY2(help.contains(u"\n  "_s + name + u"  "_s), qPrintable(name));
            const Run own = run_program({name, u"--help"_s});
            QCOMPARE(own.status, 0);
            const bool batch = own.out.contains(u"每行一个输入"_s);
            QVERIFY2(own.out.contains(u"JSON Lines"_s) == batch, qPrintable(name));
        }
        QCOMPARE(run_program({u"summarise"_s, u"--help"_s}).out.contains(u"JSON Lines"_s), false);
    }

    // The values an option takes are the frame's to check and the help's
    // to list; numbers in an option read like operands, full-width too.
    void option_values_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("a word not in the list")
            << QStringList{u"acl"_s, u"--extended"_s, u"both"_s, u"10.0.0.1"_s} << 2
            << u"ipv4-toolkit：--extended 应为 source 或 destination：“both”\n请用 “ipv4-toolkit acl --help” 查看用法。\n"_s;
        QTest::newRow("a full-width --max")
            << QStringList{u"summarise"_s, u"--max"_s, u"２"_s, u"10.0.0.1"_s, u"10.0.0.3"_s, u"10.0.0.5"_s} << 0
            << u"汇总为 2 条"_s;
        QTest::newRow("a full-width --growth")
            << QStringList{u"vlsm"_s, u"--growth=５０"_s, u"10.0.0.0/24"_s, u"a=50"_s} << 0 << u"10.0.0.0/25"_s;
        QTest::newRow("a switch given a value")
            << QStringList{u"subnet"_s, u"--list=3"_s, u"10.0.0.1"_s} << 2
            << u"ipv4-toolkit：选项 “--list” 不带值\n请用 “ipv4-toolkit subnet --help” 查看用法。\n"_s;
    }

    void option_values()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, says);
        const Run run = run_program(arguments);
        QCOMPARE(run.status, status);
        if (status == 2) {
            QCOMPARE(run.err, says);
            QCOMPARE(run.out, QString());
        } else {
            QVERIFY2(run.out.contains(says), qPrintable(run.out));
        }
    }

    void help_lists_option_values()
    {
        const QString help = run_program({u"acl"_s, u"--help"_s}).out;
        QVERIFY2(help.contains(u"另给出设备命令（cisco、cisco-named、huawei 或 h3c）"_s), qPrintable(help));
        QVERIFY2(run_program({u"vlsm"_s, u"--help"_s}).out.contains(u"（0 到 1000）"_s), "the growth's range");
    }

#ifdef Q_OS_LINUX
    // A full disk or a closed standard output is said on the error stream,
    // in Chinese, with a non-zero status, as coreutils do: never a silent 0.
    void write_errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QByteArray lines;
        for (int i = 0; i < 100000; ++i)
            lines += QByteArray::number(i) + '\n';
        QTest::newRow("--help") << QStringList{u"--help"_s} << QByteArray();
        QTest::newRow("--version") << QStringList{u"--version"_s} << QByteArray();
        QTest::newRow("a subcommand's help") << QStringList{u"acl"_s, u"--help"_s} << QByteArray();
        QTest::newRow("a 100,000-line batch") << QStringList{u"decimal"_s} << lines;
        QTest::newRow("subnet") << QStringList{u"subnet"_s, u"10.0.0.1/8"_s} << QByteArray();
        QTest::newRow("wildcard") << QStringList{u"wildcard"_s, u"10.0.0.1"_s, u"0.0.0.255"_s} << QByteArray();
        QTest::newRow("decimal") << QStringList{u"decimal"_s, u"1"_s} << QByteArray();
        QTest::newRow("vlsm") << QStringList{u"vlsm"_s, u"10.0.0.0/24"_s, u"a=3"_s} << QByteArray();
        QTest::newRow("summarise --json") << QStringList{u"summarise"_s, u"--json"_s, u"10.0.0.1"_s} << QByteArray();
        QTest::newRow("acl") << QStringList{u"acl"_s, u"10.0.0.1"_s} << QByteArray();
    }

    void write_errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const QString sh = QStandardPaths::findExecutable(u"sh"_s);
        const QStringList redirects = {u">/dev/full"_s, u">&-"_s};
        for (const QString& redirect : redirects) {
            const Run run = run_program(
                QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + redirect, QStringLiteral(IPV4_PROGRAM)} + arguments,
                input, sh);
            QVERIFY2(run.status == 1, qPrintable(redirect + u": status "_s + QString::number(run.status)));
            const QString said = redirect == u">&-"_s ? u"标准输出已关闭"_s : u"设备上没有空间"_s;
            QCOMPARE(run.err.right(said.size() + 1), said + u'\n');
            QVERIFY2(run.err.contains(u"ipv4-toolkit：无法写入标准输出："_s), qPrintable(run.err));
        }
    }

    // No operand and a terminal for input: a usage error at once, not a
    // batch waiting for the user to type. script(1) gives the terminal.
    void no_operand_on_a_terminal()
    {
        const QString script = QStandardPaths::findExecutable(u"script"_s);
        if (script.isEmpty())
            QSKIP("no script(1) to run the program on a terminal");
        const Run run = run_program(
            {u"-q"_s, u"-e"_s, u"-c"_s, QStringLiteral(IPV4_PROGRAM) + u" decimal"_s, u"/dev/null"_s}, {}, script);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.out.contains(u"应有 1 个操作数，给了 0 个"_s), qPrintable(run.out));
    }

    // While a subcommand runs, its process maps Qt Core and neither Qt Gui
    // nor Qt Widgets, with no display to be had.
    void no_gui_library_is_loaded()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(IPV4_PROGRAM), {u"subnet"_s, u"-"_s});
        QVERIFY(program.waitForStarted());
        program.write("10.0.0.1/8\n");
        // The first result is out: the subcommand is running, waiting for the next line.
        while (!program.canReadLine())
            QVERIFY(program.waitForReadyRead(60000));
        QFile maps(u"/proc/%1/maps"_s.arg(program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(mapped.contains("libQt6Core"));
        QVERIFY(!mapped.contains("libQt6Gui"));
        QVERIFY(!mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("ipv4-toolkit-windows"));
    }
#endif
};

QTEST_GUILESS_MAIN(TestSubcommands)
#include "test_subcommands.moc"
