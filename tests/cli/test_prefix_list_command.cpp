// prefix-list run as a script runs it: the JSON bytes of each mode, the
// pasted list read from a file or the standard input, the exit statuses.

#include "tests/cli/program_run.h"
#include "tests/support/test_locale.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::run_program;

class TestPrefixListCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QFile file(m_dir.filePath(u"list.txt"_s));
        const QByteArray text = "ip prefix-list A seq 10 permit 10.0.0.0/8 le 24\n"
                                "ip prefix-list A seq 5 deny 10.1.0.0/16 ge 20\n"
                                "ip prefix-list A seq 15 permit 10.0.0.0/7 ge 30 extra\n"_ba;
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("two /24s and an IPv6 route, Huawei, a bad line")
            << QStringList{u"prefix-list"_s, u"--json"_s, u"--syntax"_s, u"huawei"_s, u"--name"_s, u"R"_s} << "10.0.1.0/24\n10.0.0.0/24\n2001:db8::/48\n10.0.0.1/24\n"_ba << 1
            << uR"({"family":4,"lines":[{"action":"permit","prefix":"10.0.0.0/23","ge":24,"le":24}],"proven_minimal":true,"lower_bound":1,"routes":2,)"
               uR"("commands":["ip ip-prefix R index 10 permit 10.0.0.0 23 greater-equal 24 less-equal 24"],)"
               uR"("bad_lines":[{"line":4,"text":"10.0.0.1/24","reason":"前缀的主机位不全为零：应为 10.0.0.0/24"}]})"
               "\n"
               uR"({"family":6,"lines":[{"action":"permit","prefix":"2001:db8::/48","ge":null,"le":null}],"proven_minimal":true,"lower_bound":1,"routes":1,)"
               uR"("commands":["ip ipv6-prefix R index 10 permit 2001:db8:: 48"],"bad_lines":[]})"
               "\n"_s
            << u"ipv4-toolkit：第 4 行：“10.0.0.1/24”：前缀的主机位不全为零：应为 10.0.0.0/24\n"_s;
        QTest::newRow("mixed lengths: found and bound")
            << QStringList{u"prefix-list"_s, u"10.0.0.0/24"_s, u"10.0.1.0/24"_s, u"10.0.0.0/25"_s, u"10.0.2.0/25"_s}
            << QByteArray() << 0
            << u"IPv4 前缀列表：3 条，找到 3 条，至少需要 2 条；目标 4 条路由\npermit  10.0.0.0/23  ge 24 le 24\n"
               "permit  10.0.0.0/25\npermit  10.0.2.0/25\n"_s << QString();
        // Each length needs one line, but no one line serves both: /24 and
        // /25 cover different addresses.
        QTest::newRow("two lengths of one line each, proven two")
            << QStringList{u"prefix-list"_s, u"10.0.0.0/24"_s, u"10.0.0.0/25"_s} << QByteArray() << 0
            << u"IPv4 前缀列表：2 条，已证明最少；目标 2 条路由\npermit  10.0.0.0/24\npermit  10.0.0.0/25\n"_s << QString();
        QTest::newRow("match, from a file")
            << QStringList{u"prefix-list"_s, u"--json"_s, u"--match"_s, u"list.txt"_s, u"10.1.2.0/24"_s, u"10.2.0.0/16"_s, u"10.2.0.0/25"_s}
            << QByteArray() << 1
            << uR"({"matches":[{"route":"10.1.2.0/24","action":"deny","line":2},{"route":"10.2.0.0/16","action":"permit","line":1},)"
               uR"({"route":"10.2.0.0/25","action":"deny","line":0}],"bad_lines":[],)"
               uR"("list_bad_lines":[{"line":3,"text":"ip prefix-list A seq 15 permit 10.0.0.0/7 ge 30 extra","reason":"无法识别的词：extra"}]})"
               "\n"_s
            << u"ipv4-toolkit：list.txt：第 3 行：“ip prefix-list A seq 15 permit 10.0.0.0/7 ge 30 extra”：无法识别的词：extra\n"_s;
        QTest::newRow("shorten, from the standard input, the list's name kept")
            << QStringList{u"prefix-list"_s, u"--shorten"_s, u"-"_s, u"--syntax"_s, u"cisco"_s}
            << "ip prefix-list B seq 5 permit 10.0.0.0/24\nip prefix-list B seq 10 permit 10.0.1.0/24\nip prefix-list B seq 15 deny 10.0.0.0/23\n"_ba << 0
            << u"IPv4 前缀列表：1 条，已证明最少；目标 2 条路由\npermit  10.0.0.0/23  ge 24 le 24\n\nip prefix-list B seq 5 permit 10.0.0.0/23 ge 24 le 24\n"_s << QString();
        QTest::newRow("shorten: the pasted list is shorter than the runs of lengths, its deciding lines kept")
            << QStringList{u"prefix-list"_s, u"--shorten"_s, u"-"_s}
            << "ip prefix-list C seq 10 permit 10.0.0.0/8 le 24\nip prefix-list C seq 5 deny 10.1.0.0/16 ge 20\n"
               "ip prefix-list C seq 20 permit 10.0.0.0/9 le 12\n"_ba << 0
            << u"IPv4 前缀列表：2 条，已证明最少；目标 130575 条路由\ndeny    10.1.0.0/16  ge 20\npermit  10.0.0.0/8  le 24\n"_s << QString();
        QTest::newRow("shorten: too many routes")
            << QStringList{u"prefix-list"_s, u"--shorten"_s, u"-"_s} << "ip prefix-list B permit 0.0.0.0/0 le 32\n"_ba << 1 << QString()
            << u"ipv4-toolkit：列表允许的路由多于 1000000 条，不缩短\n"_s;
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        for (QString& argument : arguments)
            if (argument == u"list.txt")
                argument = m_dir.filePath(argument);
        const auto run = run_program(arguments, input);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, QString(err).replace(u"list.txt"_s, m_dir.filePath(u"list.txt"_s)));
        QCOMPARE(run.status, status);
    }

    void usage_errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("first_line");
        QTest::newRow("both modes") << QStringList{u"prefix-list"_s, u"--match"_s, u"a"_s, u"--shorten"_s, u"b"_s}
                                    << u"ipv4-toolkit：--match 与 --shorten 只能给出一个"_s;
        QTest::newRow("no such list") << QStringList{u"prefix-list"_s, u"--match"_s, u"/nonexistent/list"_s, u"10.0.0.0/8"_s}
                                      << u"ipv4-toolkit：无法读取 “/nonexistent/list”：没有这个文件"_s;
        QTest::newRow("name too long for Comware 5") << QStringList{u"prefix-list"_s, u"--syntax"_s, u"h3c"_s, u"--h3c-release"_s, u"5"_s,
            u"--name"_s, QString(20, u'N'), u"10.0.0.0/8"_s}
                                                     << u"ipv4-toolkit：--name：前缀列表名称至多 19 个字符"_s;
    }
    void usage_errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, first_line);
        const auto run = run_program(arguments);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err.section(u'\n', 0, 0), first_line);
    }

    // Bad routes past the 10,000 listed are counted after the listed ones.
    void bad_lines_beyond_those_listed_are_counted()
    {
        const auto run = run_program({u"prefix-list"_s}, "10.0.0.0/24\n" + QByteArray("nonsense\n").repeated(10'004));
        QCOMPARE(run.status, 1);
        const QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 10'001);
        QVERIFY2(err.first().startsWith(u"ipv4-toolkit：第 2 行：“nonsense”："_s), qPrintable(err.first()));
        QCOMPARE(err.last(), u"ipv4-toolkit：另有 4 行有错，未列出"_s);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestPrefixListCommand)
#include "test_prefix_list_command.moc"
