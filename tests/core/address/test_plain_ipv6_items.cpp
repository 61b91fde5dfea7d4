// The item reader's fast reading of plain IPv6 items against the one IPv6
// reader it stands in for (core/ipv6/address6.h): on tricky forms and on
// many random ones, well formed or broken by one change, a list line of
// one token gives exactly the range that reader's answer makes, or is bad
// exactly when that reader refuses the token.
#include "core/address/address_items.h"
#include "core/ipv6/address6.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::address::Uint128;
using Range6 = netcalc::address::Range<netcalc::address::V6>;

namespace {

// What the line reads as: its range, or "bad".
QString read_by_list(const QString& token)
{
    std::vector<netcalc::address::AddressRange> ranges;
    std::vector<Range6> ranges6;
    const auto line = netcalc::address::read_item_line(token, ranges, ranges6);
    if (!line || ranges6.size() != 1)
        return u"bad"_s;
    return netcalc::ipv6::canonical_text(ranges6[0].first) + u'-' + netcalc::ipv6::canonical_text(ranges6[0].last);
}

// What the one IPv6 reader makes of it, as a list item.
QString read_by_reader(const QString& token)
{
    const auto read = netcalc::ipv6::read_address6(token, 128);
    if (!read || !read->zone.isEmpty())
        return u"bad"_s;
    const Uint128 first = read->length_given ? netcalc::ipv6::network_of(read->address, read->length) : read->address;
    const Uint128 last = read->length_given ? netcalc::ipv6::last_of(read->address, read->length) : read->address;
    return netcalc::ipv6::canonical_text(first) + u'-' + netcalc::ipv6::canonical_text(last);
}

QString random_token(QRandomGenerator& random)
{
    QStringList groups;
    for (int g = 0; g < 8; ++g) {
        const unsigned value = random.bounded(4u) == 0 ? 0u : random.bounded(0x10000u);
        QString text = QString::number(value, 16);
        if (random.bounded(4u) == 0)
            text = text.rightJustified(4, u'0');
        if (random.bounded(3u) == 0)
            text = text.toUpper();
        groups.append(text);
    }
    QString token;
    const int cut = int(random.bounded(10u)); // 8, 9: no "::"
    if (cut < 8) {
        const int run = 1 + int(random.bounded(quint32(8 - cut)));
        token = groups.mid(0, cut).join(u':') + u"::"_s + groups.mid(cut + run).join(u':');
    } else {
        token = groups.join(u':');
    }
    if (random.bounded(2u) == 0) {
        static const QStringList lengths = {u"0"_s, u"7"_s, u"48"_s, u"64"_s, u"100"_s, u"128"_s, u"129"_s,
            u"00"_s, u"064"_s, u""_s, u"1000"_s, u"x"_s};
        token += u'/' + lengths[int(random.bounded(quint32(lengths.size())))];
    }
    if (random.bounded(3u) == 0) {
        // One change that may break it.
        static const QStringList inserts = {u":"_s, u"::"_s, u"0"_s, u"fffff"_s, u"g"_s, u"."_s, u"%"_s, u"/"_s};
        token.insert(int(random.bounded(quint32(token.size() + 1))), inserts[int(random.bounded(quint32(inserts.size())))]);
    }
    return token;
}

} // namespace

class TestPlainIpv6Items : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void as_the_ipv6_reader_reads_them_data()
    {
        QTest::addColumn<QString>("token");
        for (const char* token : {"::", "::/0", "::1", "1::", "1::/16", "2001:db8::/32", "2001:DB8:0:0:0:0:0:1",
                 "1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7::", "::2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7",
                 "1:::2", "1::2::3", ":1::2", "1::2:", "12345::", "2001:db8::/128", "2001:db8::/129", "2001:db8::/",
                 "2001:db8::/08", "2001:db8::/0", "::ffff:10.0.0.1", "fe80::1%eth0", "2001:db8::g", "0000:0000::0001/64"})
            QTest::newRow(token) << QString::fromLatin1(token);
        QRandomGenerator random(28);
        for (int i = 0; i < 3000; ++i) {
            const QString token = random_token(random);
            QTest::addRow("random %d: %s", i, qPrintable(token)) << token;
        }
    }

    void as_the_ipv6_reader_reads_them()
    {
        QFETCH(QString, token);
        QCOMPARE(read_by_list(token), read_by_reader(token));
    }
};

QTEST_GUILESS_MAIN(TestPlainIpv6Items)
#include "test_plain_ipv6_items.moc"
