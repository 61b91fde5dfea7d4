// The routing-table readers against pasted tables in each vendor's
// documented output format, and the traffic diff against a brute-force
// longest-match lookup of every address of small spaces.
//
// The fixtures follow the formats of:
//   huawei_ipv4.txt  Huawei S Series Switches Command Reference, "display ip routing-table"
//   h3c_ipv4.txt     H3C Layer 3—IP Routing Configuration Guide, "Routing table information"
//                    ("display ip routing-table" example)
//   cisco_ipv4.txt   Cisco IOS IP Routing: Protocol-Independent Command Reference, "show ip route"
//   cisco_ipv6.txt   Cisco IOS IPv6 Command Reference, "show ipv6 route"
//   huawei_ipv6.txt  Huawei S Series Switches Command Reference, "display ipv6 routing-table"
//   h3c_ipv6.txt     H3C Layer 3—IP Routing Command Reference, "display ipv6 routing-table"
//                    (Comware 7)

#include "core/address/block_count.h"
#include "core/route_table/diff_report.h"
#include "core/route_table/route_diff.h"
#include "core/route_table/table_reader.h"
#include "tests/support/test_locale.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;
using namespace netcalc::route_table;

namespace {

QString fixture(const QString& name)
{
    QFile file(u":/fixtures/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

QString optional_text(std::optional<qint64> value) { return value ? QString::number(*value) : u"-"_s; }

// One route a line: "PREFIX HOP,HOP PROTOCOL PREFERENCE METRIC".
template <class F>
QString routes_text(const std::vector<Route<F>>& routes)
{
    QStringList lines;
    for (const Route<F>& route : routes) {
        lines.append(u"%1 %2 %3 %4 %5"_s.arg(prefix_text(route.prefix), route.next_hops.join(u','),
            route.protocol.isEmpty() ? u"-"_s : route.protocol, optional_text(route.preference),
            optional_text(route.metric)));
    }
    return lines.join(u'\n');
}

QString bad_text(const std::vector<address::BadLine>& lines)
{
    QStringList numbers;
    for (const address::BadLine& bad : lines) {
        if (bad.reason.isEmpty())
            return u"no reason for line %1"_s.arg(bad.line);
        numbers.append(QString::number(bad.line));
    }
    return numbers.join(u' ');
}

} // namespace

class TestRouteTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::pin_locale(); }

    void reads_each_format_data();
    void reads_each_format();
    void diff_lists_added_removed_changed();
    void traffic_matches_brute_force_v4();
    void traffic_matches_brute_force_v6();
    void falling_to_the_default_is_lost();
    void a_gateway_is_its_address();
    void an_ipv6_host_below_a_subnetted_network();
    void bad_lines_past_those_listed_are_counted();
};

void TestRouteTable::reads_each_format_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("v4");
    QTest::addColumn<QString>("v6");
    QTest::addColumn<QString>("bad"); // line numbers

    QTest::newRow("huawei ipv4: ECMP row without destination, bad mask and next hop, the prompt after")
        << u"huawei_ipv4.txt"_s << int(Format::vrp_rows)
        << u"0.0.0.0/0 10.1.1.254 Vlanif10 Static 60 0\n"
           "10.1.1.0/24 10.1.1.1 Vlanif10 Direct 0 0\n"
           "10.1.1.1/32 127.0.0.1 Vlanif10 Direct 0 0\n"
           "10.2.0.0/16 10.1.1.2 Vlanif10,10.1.2.2 Vlanif20 OSPF 10 2\n"
           "10.3.0.0/16 10.1.1.2 Vlanif10 O_ASE 150 1\n"
           "127.0.0.0/8 127.0.0.1 InLoopBack0 Direct 0 0\n"
           "127.0.0.1/32 127.0.0.1 InLoopBack0 Direct 0 0"_s
        << QString() << u"15 16"_s;
    QTest::newRow("h3c ipv4: no flags column, a stray line")
        << u"h3c_ipv4.txt"_s << int(Format::vrp_rows)
        << u"0.0.0.0/32 127.0.0.1 InLoop0 Direct 0 0\n"
           "1.1.1.0/24 1.1.1.1 Vlan11 Direct 0 0\n"
           "2.2.2.0/24 12.2.2.2 Vlan12 Static 60 0\n"
           "80.1.1.0/24 80.1.1.1 Vlan13,80.1.2.1 Vlan14 OSPF 10 2\n"
           "127.0.0.0/8 127.0.0.1 InLoop0 Direct 0 0"_s
        << QString() << u"11"_s;
    QTest::newRow("cisco ipv4: legend, subnetted and classful lines, ECMP, wrapped prefix, a candidate default, an EIGRP summary, the prompt after")
        << u"cisco_ipv4.txt"_s << int(Format::cisco)
        << u"0.0.0.0/0 10.0.0.1 S 1 0\n"
           "10.0.0.0/8 Null0 D - -\n"
           "10.0.0.0/30 GigabitEthernet0/0 C - -\n"
           "10.0.0.2/32 GigabitEthernet0/0 L - -\n"
           "10.20.0.0/16 10.0.0.1 GigabitEthernet0/0,10.0.0.5 GigabitEthernet0/1 O 110 20\n"
           "10.99.0.0/16 10.0.0.1 GigabitEthernet0/0 O E2 110 1\n"
           "172.16.1.0/24 10.0.0.1 GigabitEthernet0/0 D 90 156160\n"
           "172.16.2.0/24 10.0.0.1 GigabitEthernet0/0 D EX 170 2816\n"
           "192.168.5.0/24 10.0.0.1 GigabitEthernet0/0 R 120 1\n"
           "192.168.100.0/24 10.0.0.1 GigabitEthernet0/0 O E2 110 20\n"
           "198.51.100.0/24 Null0 S - -\n"
           "203.0.113.0/24 192.0.2.1 B 20 0"_s
        << QString() << u"19"_s;
    QTest::newRow("cisco ipv6: via lines, ECMP, a bad next hop leaves its route without one")
        << u"cisco_ipv6.txt"_s << int(Format::cisco) << QString()
        << u"::/0 2001:db8:1::1 S 1 0\n"
           "2001:db8:1::/64 GigabitEthernet0/0 C 0 0\n"
           "2001:db8:1::2/128 GigabitEthernet0/0 L 0 0\n"
           "2001:db8:2::/64 fe80::2 GigabitEthernet0/0,fe80::3 GigabitEthernet0/1 O 110 2\n"
           "2001:db8:3::/48 fe80::2 GigabitEthernet0/0 OE2 110 20\n"
           "ff00::/8 Null0 L 0 0"_s
        << u"20 21"_s;
    QTest::newRow("huawei ipv6: key-value blocks, ECMP as two blocks, a bad destination")
        << u"huawei_ipv6.txt"_s << int(Format::vrp_entries) << QString()
        << u"::1/128 ::1 InLoopBack0 Direct 0 0\n"
           "2001:db8:1::/64 2001:db8:1::1 Vlanif10 Direct 0 0\n"
           "2001:db8:2::/64 fe80::2 Vlanif10,fe80::3 Vlanif20 OSPFv3 10 2"_s
        << u"29"_s;
    QTest::newRow("h3c ipv6: key-value blocks with the length in the destination, the prompt after")
        << u"h3c_ipv6.txt"_s << int(Format::vrp_entries) << QString()
        << u"::1/128 ::1 InLoop0 Direct 0 0\n"
           "2001:db8:10::/64 2001:db8:1::2 GE1/0/1 Static 60 0\n"
           "fe80::/10 :: NULL0 Direct 0 0"_s
        << QString();
    QTest::newRow("plain list: both families, several next hops, a repeated prefix joined")
        << u"plain.txt"_s << int(Format::plain)
        << u"10.0.0.0/8 192.0.2.1 - - -\n"
           "10.1.0.0/16 192.0.2.2,192.0.2.3,192.0.2.4 - - -\n"
           "10.9.0.0/16 eth0 - - -\n"
           "192.168.0.1/32  - - -"_s
        << u"2001:db8::/32 2001:db8::1 - - -"_s << u"7"_s;
}

void TestRouteTable::reads_each_format()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    QFETCH(QString, v4);
    QFETCH(QString, v6);
    QFETCH(QString, bad);
    TableReader reader;
    for (const QString& line : fixture(file).split(u'\n'))
        reader.add_line(line);
    QCOMPARE(int(reader.format()), format);
    const Table table = reader.finish();
    QCOMPARE(routes_text(table.v4), v4);
    QCOMPARE(routes_text(table.v6), v6);
    QCOMPARE(bad_text(table.bad_lines), bad);
}

void TestRouteTable::diff_lists_added_removed_changed()
{
    const Table before = read_table(u"10.0.0.0/8 192.0.2.1\n10.1.0.0/16 192.0.2.2\n10.2.0.0/16 192.0.2.2\n"_s);
    const Table after = read_table(u"10.0.0.0/8 192.0.2.1\n10.1.0.0/16 192.0.2.3\n10.3.0.0/16 192.0.2.3\n"_s);
    const TableDiff diff = diff_tables(before, after);
    QVERIFY(diff.v4);
    QVERIFY(!diff.v6);
    QCOMPARE(routes_text(diff.v4->added), u"10.3.0.0/16 192.0.2.3 - - -"_s);
    QCOMPARE(routes_text(diff.v4->removed), u"10.2.0.0/16 192.0.2.2 - - -"_s);
    QCOMPARE(diff.v4->changed.size(), 1u);
    QCOMPARE(prefix_text(diff.v4->changed[0].before.prefix), u"10.1.0.0/16"_s);
    QCOMPARE(diff.v4->changed[0].after.next_hops, QStringList{u"192.0.2.3"_s});
    // 10.1/16 moved to .3; 10.2/16 falls back to 10/8's 192.0.2.1 (moved);
    // 10.3/16 had 10/8's hop and now has its own (moved).
    QCOMPARE(diff.v4->moved.size(), 3u);
    QCOMPARE(diff.v4->lost.size(), 0u);
}

namespace {

// The longest matching route of `address`: its next hops and length, or
// "none" and -1.
struct Match {
    QString hops = u"none"_s;
    int length = -1;
};

template <class F>
Match brute_lookup(const std::vector<Route<F>>& routes, typename F::Bits address)
{
    Match best;
    for (const Route<F>& route : routes) {
        const auto mask = address::netmask_of<F>(route.prefix.prefix_length);
        if ((address & mask) == route.prefix.network && route.prefix.prefix_length > best.length)
            best = {route.next_hops.join(u','), route.prefix.prefix_length};
    }
    return best;
}

// What the change does to an address by its two matches: nothing (""),
// "FROM -> TO" when its next hops moved, "FROM -> lost TO" when it lost
// its route (had one of its own and now falls to the default route's TO
// or to "none", or had the default and now none).
QString expected_change(const Match& from, const Match& to)
{
    if (from.length < 0)
        return QString();
    if (to.length < 0 || (to.length == 0 && from.length > 0))
        return from.hops + u" -> lost "_s + to.hops;
    return from.hops == to.hops ? QString() : from.hops + u" -> "_s + to.hops;
}

// A random table of prefixes inside base/(width - 8), with next hops
// drawn from three, sometimes with a default route.
template <class F>
QString random_table(QRandomGenerator& random, typename F::Bits base, bool v6)
{
    QStringList lines;
    const int count = random.bounded(1, 12);
    for (int i = 0; i < count; ++i) {
        const int length = F::width - random.bounded(0, 9);
        const auto offset = typename F::Bits(random.bounded(256)) & ~address::netmask_of<F>(F::width - 8);
        const auto network = (base | offset) & address::netmask_of<F>(length);
        const QString hop = u"nh%1"_s.arg(random.bounded(3));
        lines.append(prefix_text(address::Block<F>{network, length}) + u' ' + hop);
    }
    if (random.bounded(3) == 0)
        lines.append((v6 ? u"::/0 nh"_s : u"0.0.0.0/0 nh"_s) + QString::number(random.bounded(3)));
    return lines.join(u'\n');
}

// The blocks in address order, disjoint, the fewest (no two siblings of
// one before → after), each with its count.
template <class F>
void check_blocks(const std::vector<TrafficBlock<F>>& blocks, bool lost)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TrafficBlock<F>& block = blocks[i];
        if (!lost)
            QVERIFY(!block.after.isEmpty());
        QCOMPARE(address::block_count_text(block.block),
            address::power_of_two_text(F::width - block.block.prefix_length));
        if (i == 0)
            continue;
        const TrafficBlock<F>& previous = blocks[i - 1];
        QVERIFY(previous.block.last() < block.block.network);
        const int length = previous.block.prefix_length;
        const bool siblings = length == block.block.prefix_length && length > 0
            && previous.block.last() + 1 == block.block.network
            && (previous.block.network & ~address::netmask_of<F>(length - 1)) == 0;
        QVERIFY(!(siblings && previous.before == block.before && previous.after == block.after));
    }
}

template <class F>
const std::vector<Route<F>>& routes_of(const Table& table)
{
    if constexpr (F::width == 32)
        return table.v4;
    else
        return table.v6;
}

template <class F>
void traffic_against_brute_force(typename F::Bits base, bool v6)
{
    QRandomGenerator random(20270104);
    for (int round = 0; round < 400; ++round) {
        const Table before = read_table(random_table<F>(random, base, v6));
        const Table after = read_table(random_table<F>(random, base, v6));
        QVERIFY(before.bad_lines.empty() && after.bad_lines.empty());
        const std::vector<Route<F>>& was = routes_of<F>(before);
        const std::vector<Route<F>>& is = routes_of<F>(after);
        const FamilyDiff<F> diff = diff_routes<F>(was, is);
        // The diff that moves the routes out of spent tables says the same.
        QCOMPARE(diff_report_lines(diff_tables(Table(before), Table(after))), diff_report_lines(diff_tables(before, after)));
        // What the blocks say of each address of base/(width-8)…
        QHash<typename F::Bits, QString> said;
        auto collect = [&](const std::vector<TrafficBlock<F>>& blocks, bool lost) {
            for (const TrafficBlock<F>& block : blocks) {
                const QString after = block.after.isEmpty() ? u"none"_s : block.after.join(u',');
                const QString change = block.before.join(u',') + (lost ? u" -> lost "_s : u" -> "_s) + after;
                for (int offset = 0; offset < 256; ++offset) {
                    const auto a = base | typename F::Bits(offset);
                    if (a >= block.block.network && a <= block.block.last())
                        said.insert(a, change);
                }
            }
        };
        collect(diff.moved, false);
        collect(diff.lost, true);
        check_blocks(diff.moved, false);
        check_blocks(diff.lost, true);
        // …against a lookup of each address in both tables.
        for (int offset = 0; offset < 256; ++offset) {
            const auto a = base | typename F::Bits(offset);
            const QString expected = expected_change(brute_lookup(was, a), brute_lookup(is, a));
            if (said.value(a) != expected)
                qFatal("round %d offset %d: %s, expected %s", round, offset, qPrintable(said.value(a)),
                    qPrintable(expected));
        }
        // The addresses outside the small space follow the default routes.
        const auto outside = v6 ? typename F::Bits(0) : typename F::Bits(0xffffffffu);
        const QString expected = expected_change(brute_lookup(was, outside), brute_lookup(is, outside));
        bool listed = false;
        for (const auto* list : {&diff.moved, &diff.lost}) {
            for (const TrafficBlock<F>& block : *list)
                listed = listed || (outside >= block.block.network && outside <= block.block.last());
        }
        QCOMPARE(listed, !expected.isEmpty());
    }
}

} // namespace

void TestRouteTable::traffic_matches_brute_force_v4()
{
    traffic_against_brute_force<address::V4>(0x0A000000u, false); // 10.0.0.0/24
}

void TestRouteTable::traffic_matches_brute_force_v6()
{
    traffic_against_brute_force<address::V6>(address::Uint128(0x20010db8u) << 96, true); // 2001:db8::/120
}

void TestRouteTable::falling_to_the_default_is_lost()
{
    // The default's next hop changes and 10/8 is withdrawn: 10/8 lost its
    // route and falls to the default, now c; the rest of the space moves
    // from a to c, 0.0.0.0/0 less 10/8 in 8 blocks.
    const TableDiff moved = diff_tables(read_table(u"0.0.0.0/0 a\n10.0.0.0/8 a\n"_s), read_table(u"0.0.0.0/0 c\n"_s));
    QCOMPARE(moved.v4->lost.size(), 1u);
    QCOMPARE(prefix_text(moved.v4->lost[0].block), u"10.0.0.0/8"_s);
    QCOMPARE(moved.v4->lost[0].before, QStringList{u"a"_s});
    QCOMPARE(moved.v4->lost[0].after, QStringList{u"c"_s});
    QCOMPARE(moved.v4->moved.size(), 8u);
    QCOMPARE(prefix_text(moved.v4->moved.front().block), u"0.0.0.0/5"_s);
    QCOMPARE(prefix_text(moved.v4->moved.back().block), u"128.0.0.0/1"_s);
    QVERIFY(diff_report_lines(moved).contains(u"    10.0.0.0/8（16777216 个地址）：a → 默认路由 经 c"_s));
    // Lost though the default has the same next hop (10/8's traffic still
    // goes to a); 11/8, kept, is untouched and nothing moves.
    const TableDiff same = diff_tables(read_table(u"0.0.0.0/0 a\n10.0.0.0/8 a\n11.0.0.0/8 b\n"_s),
        read_table(u"0.0.0.0/0 a\n11.0.0.0/8 b\n"_s));
    QCOMPARE(same.v4->lost.size(), 1u);
    QCOMPARE(prefix_text(same.v4->lost[0].block), u"10.0.0.0/8"_s);
    QCOMPARE(same.v4->moved.size(), 0u);
    // The default withdrawn: all of ::/0 is lost but the /32 that stays, as
    // Python's ipaddress gives ::/0 address_exclude 2001:db8::/32: 32 blocks,
    // ::/3 (42535295865117307932921825928971026432 addresses) first, 8000::/1 last.
    const TableDiff lost = diff_tables(read_table(u"::/0 a\n2001:db8::/32 a\n"_s), read_table(u"2001:db8::/32 a\n"_s));
    QCOMPARE(lost.v6->lost.size(), 32u);
    QCOMPARE(prefix_text(lost.v6->lost.front().block), u"::/3"_s);
    QCOMPARE(address::block_count_text(lost.v6->lost.front().block), u"42535295865117307932921825928971026432"_s);
    QCOMPARE(prefix_text(lost.v6->lost.back().block), u"8000::/1"_s);
    QVERIFY(!lost.v4);
}

void TestRouteTable::a_gateway_is_its_address()
{
    // The same gateway behind an interface each vendor names its own way:
    // the route changed (protocol, preference), its traffic did not move.
    const Table huawei = read_table(u"10.1.0.0/16  OSPF 10 2 D 10.0.0.1 Vlanif10\n"_s);
    const Table cisco = read_table(u"O  10.1.0.0/16 [110/2] via 10.0.0.1, 00:05:43, Vlan10\n"_s);
    const TableDiff diff = diff_tables(huawei, cisco);
    QCOMPARE(diff.v4->changed.size(), 1u);
    QCOMPARE(diff.v4->moved.size(), 0u);
    // Another gateway on the same interface moves it, both texts kept.
    const TableDiff moved = diff_tables(huawei, read_table(u"O  10.1.0.0/16 [110/2] via 10.0.0.5, 00:05:43, Vlan10\n"_s));
    QCOMPARE(moved.v4->moved.size(), 1u);
    QCOMPARE(moved.v4->moved[0].before, QStringList{u"10.0.0.1 Vlanif10"_s});
    QCOMPARE(moved.v4->moved[0].after, QStringList{u"10.0.0.5 Vlan10"_s});
}

void TestRouteTable::an_ipv6_host_below_a_subnetted_network()
{
    // The subnetted network's length is for its IPv4 subnets only (a fuzzer
    // found this one).
    const Table table = read_table(u"      172.16.0.0/24 is subnetted, 2 subnets\n"
                                   "C        172.16.1.0 is directly connected, Gi0/0\n"
                                   "S        2001:db8::1 [1/0] via 2001:db8::2\n"_s);
    QCOMPARE(routes_text(table.v4), u"172.16.1.0/24 Gi0/0 C - -"_s);
    QCOMPARE(routes_text(table.v6), u"2001:db8::1/128 2001:db8::2 S 1 0"_s);
}

// A garbage table keeps the first listed_limit bad lines by line number and
// counts the rest: each route below has a bad "via", so both its lines are
// refused (the route's for its missing path).
void TestRouteTable::bad_lines_past_those_listed_are_counted()
{
    constexpr qint64 routes = qint64(Table::listed_limit) + 7; // twice as many bad lines, and more
    TableReader reader;
    reader.add_line(u"Router# show ipv6 route"_s);
    for (qint64 i = 0; i < routes; ++i) {
        reader.add_line(u"S   2001:DB8:9::/64 [1/0]"_s);
        reader.add_line(u"     via 2001:DB8:1::ZZ"_s);
    }
    const Table table = reader.finish();
    QCOMPARE(table.bad_line_count, 2 * routes);
    QCOMPARE(table.bad_lines.size(), Table::listed_limit);
    for (std::size_t i = 0; i < table.bad_lines.size(); ++i)
        QCOMPARE(table.bad_lines[i].line, qint64(i) + 2); // lines 2, 3, … with none left out
    QVERIFY(table.v6.empty());
}

QTEST_GUILESS_MAIN(TestRouteTable)
#include "test_route_table.moc"
