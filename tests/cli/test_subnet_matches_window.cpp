#include "tests/calculators/subnet/subnetter_fixture.h"
#include "tests/support/test_locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::Subnetter;

namespace {

QJsonObject subcommand_json(const QString& operand)
{
    QProcess program;
    program.start(QStringLiteral(IPV4_PROGRAM), {u"subnet"_s, u"--json"_s, operand});
    program.closeWriteChannel();
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(program.readAllStandardOutput()).object();
}

QString number_or_empty(const QJsonValue& value)
{
    return value.isNull() ? QString() : QString::number(value.toInteger());
}

} // namespace

// The subcommand and the window, given the same address and mask length,
// show the same texts: both come from the core's computation, and this
// holds them to it.
class TestSubnetMatchesWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void same_texts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("length");
        QTest::newRow("class A, its /8") << u"10.20.30.40"_s << 8;
        QTest::newRow("class A subnetted") << u"10.20.30.40"_s << 20;
        QTest::newRow("loopback") << u"127.0.0.1"_s << 16;
        QTest::newRow("class B") << u"172.16.200.3"_s << 23;
        QTest::newRow("class C") << u"192.168.1.77"_s << 26;
        QTest::newRow("beyond class C") << u"230.1.2.3"_s << 28;
        QTest::newRow("/1 supernetting") << u"200.1.2.3"_s << 1;
        QTest::newRow("class B supernetting") << u"150.1.2.3"_s << 12;
        QTest::newRow("/31") << u"192.168.1.9"_s << 31;
        QTest::newRow("/32") << u"8.8.4.4"_s << 32;
        QTest::newRow("all-ones subnet field") << u"192.168.1.255"_s << 27;
        QTest::newRow("all-zeros subnet field") << u"172.16.0.9"_s << 20;
    }

    void same_texts()
    {
        QFETCH(QString, address);
        QFETCH(int, length);
        Subnetter window;
        window.enter(address, length);
        const QJsonObject json = subcommand_json(address + u'/' + QString::number(length));
        QVERIFY(!json.isEmpty());

        const QString remark = json[u"warning"].isNull() ? json[u"remark"].toString() : json[u"warning"].toString();
        const QList<std::pair<QString, QString>> shown = {
            {u"sub_class"_s, json[u"class"].toString()},
            {u"lbl_mask_bits"_s, QString::number(json[u"mask_length"].toInt())},
            {u"lbl_subnet_mask"_s, json[u"mask"].toString()},
            {u"lbl_info(0)"_s, number_or_empty(json[u"subnet_bits"])},
            {u"lbl_info(1)"_s, number_or_empty(json[u"subnet_count"])},
            {u"lbl_info(2)"_s, number_or_empty(json[u"host_count"])},
            {u"lbl_info(3)"_s, number_or_empty(json[u"host_bits"])},
            {u"lbl_sub2"_s, remark},
            {u"lbl_the_subnet"_s, json[u"network"].toString()},
            {u"lbl_the_broad"_s, json[u"broadcast"].toString()},
            {u"txt_hosts"_s, json[u"first_host"].toString() + u"  到 "_s + json[u"last_host"].toString()},
        };
        for (const auto& [name, text] : shown)
            QVERIFY2(window.shown(name) == text,
                qPrintable(u"%1: the window shows \"%2\", the subcommand \"%3\""_s.arg(name, window.shown(name), text)));
        const QJsonObject bits = json[u"bits"].toObject();
        const std::pair<QString, QString> rows[] = {{u"host"_s, u"sub_host_bin"_s}, {u"mask"_s, u"sub_mask_bin"_s},
            {u"network"_s, u"txt_act_subnet"_s}, {u"broadcast"_s, u"txt_broad_bin"_s}};
        for (const auto& [key, boxes] : rows) {
            for (int i = 0; i < 4; ++i) {
                const QString box = u"%1(%2)"_s.arg(boxes).arg(i);
                QCOMPARE(window.shown(box), bits[key].toArray()[i].toString());
            }
        }
    }
};

QTEST_MAIN(TestSubnetMatchesWindow)
#include "test_subnet_matches_window.moc"
