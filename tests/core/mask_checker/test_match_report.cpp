#include "core/mask_checker/match_report.h"
#include "forms/text_file.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestMatchReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The octet texts go in as typed and the lists as they stand, one entry
    // each, CR LF and all.
    void eighteen_lines_from_the_boxes()
    {
        const QStringList lines = netcalc::mask_checker::match_report_lines(
            {u"017"_s, u"12abc"_s, u""_s, u"0"_s, u"0"_s, u"00"_s, u"1.5"_s, u"256"_s},
            {u" 172\r\n"_s, u" 0- 1\r\n 4- 5\r\n"_s, QString(), u"typed"_s});
        const QStringList expected = {
            u"ipv4-toolkit 通配符掩码检测器"_s,
            QString(),
            QString(),
            u"IP 地址:017.12abc..0"_s,
            u"通配符掩码:0.00.1.5.256"_s,
            u" "_s,
            u"第一个 8 位组匹配"_s,
            u" 172\r\n"_s,
            u" "_s,
            u"第二个 8 位组匹配"_s,
            u" 0- 1\r\n 4- 5\r\n"_s,
            u" "_s,
            u"第三个 8 位组匹配"_s,
            QString(),
            u" "_s,
            u"第四个 8 位组匹配"_s,
            u"typed"_s,
            u" "_s,
        };
        QCOMPARE(lines, expected);
    }

    // Each list keeps its own line ends and gains exactly one more: an empty
    // line behind it, none doubled, none lost.
    void a_list_leaves_one_empty_line_behind_it_in_the_file()
    {
        const QStringList lines
            = netcalc::mask_checker::match_report_lines({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s},
                {u" 1\r\n"_s, u" 2\r\n"_s, u" 3\r\n"_s, u" 0- 1\r\n 4- 5\r\n"_s});
        const QByteArray bytes = netcalc::encode_lines(lines, netcalc::FileEncoding::named("UTF-8"));
        QVERIFY(bytes.endsWith(
            "\xe7\xac\xac\xe5\x9b\x9b\xe4\xb8\xaa 8 \xe4\xbd\x8d\xe7\xbb\x84\xe5\x8c\xb9\xe9\x85\x8d"
            "\r\n 0- 1\r\n 4- 5\r\n\r\n \r\n"));
        QCOMPARE(bytes.count("\r\n"), qsizetype(18 + 5));
        QVERIFY(!bytes.contains("\r\r"));
        QVERIFY(!bytes.contains("\n\n"));
    }
};

QTEST_GUILESS_MAIN(TestMatchReport)
#include "test_match_report.moc"
