#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/prefix_list/fewest_lines.h"
#include "core/prefix_list/list_reader.h"
#include "core/prefix_list/list_text.h"
#include "core/prefix_list/permitted_routes.h"
#include "core/prefix_list/route_reader.h"

#include <QTest>
#include <deque>
#include <random>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;
using namespace netcalc::prefix_list;
using address::V4;
using address::V6;

namespace {

using Route4 = address::Block<V4>;
using Route6 = address::Block<V6>;

// Every route of lengths base..top inside one small block (the block
// itself is route 0), numbered length by length.
template <class F>
struct SmallSpace {
    typename F::Bits network;
    int base;
    int top = F::width;

    std::vector<address::Block<F>> routes() const
    {
        std::vector<address::Block<F>> out;
        for (int length = base; length <= top; ++length)
            for (typename F::Bits k = 0; k < (typename F::Bits(1) << (length - base)); ++k)
                out.push_back({typename F::Bits(network + (k << (F::width - length))), length});
        return out;
    }
};

// The first-match decision, read straight from the lines: the first line
// whose prefix holds the route's first bits and whose lengths have its
// length, every test spelled out here again.
template <class F>
bool brute_permits(std::span<const PrefixListLine<F>> lines, const address::Block<F>& route)
{
    for (const PrefixListLine<F>& line : lines) {
        const int p = line.prefix.prefix_length;
        int least = p;
        int most = p;
        if (line.ge || line.le) {
            least = line.ge ? *line.ge : p;
            most = line.le ? *line.le : F::width;
        }
        if (route.prefix_length < p || route.prefix_length < least || route.prefix_length > most)
            continue;
        const typename F::Bits mask = address::netmask_of<F>(p);
        if ((route.network & mask) == (line.prefix.network & mask))
            return line.action == Action::permit;
    }
    return false;
}

// The shortest first-match prefix list for every set of the space's
// routes (bit i: route i), by breadth-first search from the empty list,
// which permits nothing: putting a line in front sets the routes it
// matches to its action. Only lines inside the space are tried: cut to
// the space (its prefix the space's block, its lengths those of the space
// it had), every line decides the same inside it, and outside it the set
// wants nothing; every such line is tried, each prefix inside the space
// with every range prefix length <= least <= most <= top.
template <class F>
std::vector<int> shortest_lists(const SmallSpace<F>& space)
{
    const auto routes = space.routes();
    std::vector<std::uint32_t> masks;
    for (const address::Block<F>& prefix : routes)
        for (int least = prefix.prefix_length; least <= space.top; ++least)
            for (int most = least; most <= space.top; ++most) {
                const PrefixListLine<F> line = scoped_line<F>(Action::permit, prefix, least, most);
                std::uint32_t mask = 0;
                for (std::size_t i = 0; i < routes.size(); ++i)
                    if (brute_permits<F>(std::span(&line, 1), routes[i]))
                        mask |= std::uint32_t(1) << i;
                masks.push_back(mask);
            }
    std::vector<int> length(std::size_t(1) << routes.size(), -1);
    std::deque<std::uint32_t> queue{0};
    length[0] = 0;
    while (!queue.empty()) {
        const std::uint32_t set = queue.front();
        queue.pop_front();
        for (const std::uint32_t mask : masks)
            for (const std::uint32_t next : {set | mask, set & ~mask})
                if (length[next] < 0) {
                    length[next] = length[set] + 1;
                    queue.push_back(next);
                }
    }
    return length;
}

// Routes around the space that every answer must deny: the blocks holding
// it, its neighbours and their routes, and its own routes longer than top.
template <class F>
std::vector<address::Block<F>> routes_outside(const SmallSpace<F>& space)
{
    std::vector<address::Block<F>> out;
    for (int length = 0; length < space.base; ++length)
        out.push_back({typename F::Bits(space.network & address::netmask_of<F>(length)), length});
    const typename F::Bits size = typename F::Bits(1) << (F::width - space.base);
    for (const typename F::Bits neighbour : {typename F::Bits(space.network - size), typename F::Bits(space.network + size)})
        for (const auto& route : SmallSpace<F>{neighbour, space.base, space.top}.routes())
            out.push_back(route);
    const SmallSpace<F> whole{space.network, space.base, F::width};
    for (const auto& route : whole.routes())
        if (route.prefix_length > space.top)
            out.push_back(route);
    return out;
}

template <class F>
std::vector<address::Block<F>> routes_of(const std::vector<address::Block<F>>& all, std::uint32_t set)
{
    std::vector<address::Block<F>> routes;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (set & (std::uint32_t(1) << i))
            routes.push_back(all[i]);
    return sorted_routes<F>(std::move(routes));
}

// Every set of the space's routes: the answer permits exactly them (read
// by brute_permits inside and around the space), is never shorter than
// the shortest list nor its lower bound longer, and is the shortest
// wherever it says so, which it says for every set of one length.
template <class F>
QStringList line_texts(std::span<const PrefixListLine<F>> lines);

template <class F>
void check_every_set(const SmallSpace<F>& space)
{
    const auto all = space.routes();
    const auto shortest = shortest_lists(space);
    const auto outside = routes_outside(space);
    int optimal = 0;
    int proven = 0;
    for (std::uint32_t set = 0; set < shortest.size(); ++set) {
        const auto routes = routes_of(all, set);
        const PrefixListAnswer<F> answer = fewest_lines<F>(routes);
        QVERIFY(answer.checked);
        const std::span<const PrefixListLine<F>> lines(answer.lines);
        // Every line as the devices take it: prefix length <= ge <= le <= width.
        for (const PrefixListLine<F>& line : lines) {
            const int p = line.prefix.prefix_length;
            QVERIFY2((!line.ge || p < *line.ge) && (!line.le || (p <= *line.le && *line.le <= F::width))
                    && (!line.ge || !line.le || *line.ge <= *line.le),
                qPrintable(u"set %1: %2"_s.arg(set).arg(line_texts<F>(std::span(&line, 1)).join(QString()))));
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            QCOMPARE(brute_permits<F>(lines, all[i]), bool(set & (std::uint32_t(1) << i)));
        for (const auto& route : outside)
            QVERIFY(!brute_permits<F>(lines, route));
        const int fewest = shortest[set];
        QVERIFY2(answer.lower_bound <= fewest && fewest <= int(answer.lines.size()),
            qPrintable(u"set %1: %2 lines, bound %3, fewest %4"_s.arg(set).arg(answer.lines.size())
                           .arg(answer.lower_bound).arg(fewest)));
        QCOMPARE(answer.proven_minimal, int(answer.lines.size()) == answer.lower_bound);
        bool one_length = true;
        for (const auto& route : routes)
            one_length = one_length && route.prefix_length == routes.front().prefix_length;
        if (one_length)
            QVERIFY(answer.proven_minimal);
        optimal += int(answer.lines.size()) == fewest;
        proven += answer.proven_minimal;
    }
    qInfo("%d of %zu sets given the fewest lines, %d proven", optimal, shortest.size(), proven);
}

Route4 route4(const char* text)
{
    RouteReader reader;
    reader.add_line(QString::fromLatin1(text));
    return reader.routes4().at(0);
}

template <class F>
QStringList line_texts(std::span<const PrefixListLine<F>> lines)
{
    return list_commands<F>(lines, {device::Vendor::cisco, device::ComwareRelease::comware7}, u"L"_s);
}

} // namespace

class TestPrefixList : public QObject
{
    Q_OBJECT

private slots:
    void every_set_of_a_small_ipv4_space() { check_every_set<V4>({0x0A000000, 29}); }
    // Routes of lengths 27-30 in a /27: every answer also denies the
    // space's /31s and /32s, which none of the routes is.
    void every_set_of_a_small_space_below_the_longest_length() { check_every_set<V4>({0x0A000040, 27, 30}); }
    void every_set_of_a_small_ipv6_space()
    {
        check_every_set<V6>({address::Uint128(0x20010DB8) << 96, 125});
    }

    void examples_data()
    {
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QStringList>("lines");
        QStringList every24;
        for (int i = 0; i < 256; ++i)
            every24 << u"10.0.%1.0/24"_s.arg(i);
        QStringList but5 = every24;
        but5.removeAt(5);
        QStringList every64;
        for (int i = 0; i < 256; ++i)
            every64 << u"2001:db8:0:1%1::/64"_s.arg(i, 2, 16, QChar(u'0'));
        QStringList two_apart = every64;
        two_apart.removeAt(200);
        two_apart.removeAt(3);
        QStringList one63 = every64;
        one63.removeAt(7);
        one63.removeAt(6);
        QTest::newRow("every /24 of a /16") << every24 << QStringList{u"ip prefix-list L seq 5 permit 10.0.0.0/16 ge 24 le 24"_s};
        QTest::newRow("all but one, the deny first") << but5
            << QStringList{u"ip prefix-list L seq 5 deny 10.0.5.0/24"_s, u"ip prefix-list L seq 10 permit 10.0.0.0/16 ge 24 le 24"_s};
        QTest::newRow("254 of the /64s of a /56") << two_apart
            << QStringList{u"ipv6 prefix-list L seq 5 deny 2001:db8:0:103::/64"_s, u"ipv6 prefix-list L seq 10 deny 2001:db8:0:1c8::/64"_s,
                   u"ipv6 prefix-list L seq 15 permit 2001:db8:0:100::/56 ge 64 le 64"_s};
        QTest::newRow("the two missing one /63") << one63
            << QStringList{u"ipv6 prefix-list L seq 5 deny 2001:db8:0:106::/63 ge 64 le 64"_s,
                   u"ipv6 prefix-list L seq 10 permit 2001:db8:0:100::/56 ge 64 le 64"_s};
        QTest::newRow("two lengths over the same addresses") << QStringList{u"10.0.0.0/25"_s, u"10.0.0.128/25"_s, u"10.0.0.0/26"_s,
            u"10.0.0.64/26"_s, u"10.0.0.128/26"_s, u"10.0.0.192/26"_s}
            << QStringList{u"ip prefix-list L seq 5 permit 10.0.0.0/24 ge 25 le 26"_s};
        QStringList two_lengths_but_one;
        for (int i = 0; i < 256; ++i) {
            two_lengths_but_one << u"10.0.%1.0/24"_s.arg(i) << u"10.0.%1.0/25"_s.arg(i);
            if (i != 9)
                two_lengths_but_one << u"10.0.%1.128/25"_s.arg(i);
        }
        QTest::newRow("one length's lines for the run, after what they get wrong") << two_lengths_but_one
            << QStringList{u"ip prefix-list L seq 5 deny 10.0.9.128/25"_s, u"ip prefix-list L seq 10 permit 10.0.0.0/16 ge 24 le 25"_s};
        QTest::newRow("one route") << QStringList{u"192.0.2.0/24"_s} << QStringList{u"ip prefix-list L seq 5 permit 192.0.2.0/24"_s};
    }
    void examples()
    {
        QFETCH(QStringList, routes);
        QFETCH(QStringList, lines);
        RouteReader reader;
        for (const QString& route : routes)
            reader.add_line(route);
        QCOMPARE(reader.bad_line_count(), 0);
        if (!reader.routes4().empty()) {
            const auto sorted = sorted_routes<V4>(reader.routes4());
            const auto answer = fewest_lines<V4>(sorted);
            QVERIFY(answer.checked);
            QVERIFY(answer.proven_minimal);
            QCOMPARE(line_texts<V4>(answer.lines), lines);
        } else {
            const auto sorted = sorted_routes<V6>(reader.routes6());
            const auto answer = fewest_lines<V6>(sorted);
            QVERIFY(answer.checked);
            QVERIFY(answer.proven_minimal);
            QCOMPARE(line_texts<V6>(answer.lines), lines);
        }
    }

    // Random sets of mixed lengths in a /16, expanded: the answer always
    // permits exactly them, and says how often it is proven.
    void random_sets_are_checked()
    {
        std::mt19937 random(7);
        int proven = 0;
        constexpr int sets = 200;
        for (int round = 0; round < sets; ++round) {
            std::vector<Route4> routes;
            const int count = 1 + int(random() % 300);
            const int lengths = 1 + int(random() % 3);
            for (int i = 0; i < count; ++i) {
                const int length = 22 + int(random() % std::uint32_t(lengths));
                const std::uint32_t network = (0x0A000000 | (random() & 0xFFFF)) & address::netmask_of(length);
                routes.push_back({network, length});
            }
            const auto sorted = sorted_routes<V4>(routes);
            const auto answer = fewest_lines<V4>(sorted);
            QVERIFY(answer.checked);
            for (const Route4& route : sorted)
                QVERIFY(brute_permits<V4>(answer.lines, route));
            proven += answer.proven_minimal;
        }
        qInfo("%d of %d random sets proven the fewest", proven, sets);
    }

    // The check says no to a list permitting one route too many or too few.
    void the_check_refuses_a_wrong_list()
    {
        const std::vector<Route4> routes{route4("10.0.0.0/24"), route4("10.0.1.0/24")};
        const std::vector<PrefixListLine<V4>> right{{Action::permit, route4("10.0.0.0/23"), 24, 24}};
        const std::vector<PrefixListLine<V4>> wide{{Action::permit, route4("10.0.0.0/23"), std::nullopt, 24}};
        const std::vector<PrefixListLine<V4>> narrow{{Action::permit, route4("10.0.0.0/24"), std::nullopt, std::nullopt}};
        QVERIFY(permits_exactly<V4>(right, routes));
        QVERIFY(!permits_exactly<V4>(wide, routes));
        QVERIFY(!permits_exactly<V4>(narrow, routes));
    }

    void route_reader_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("route"); // empty: a bad line
        QTest::addColumn<QString>("reason");
        QTest::newRow("IPv4") << u" 10.1.0.0/24 "_s << u"10.1.0.0/24"_s << QString();
        QTest::newRow("full-width") << u"１０．１．０．０／２４"_s << u"10.1.0.0/24"_s << QString();
        QTest::newRow("IPv6") << u"2001:DB8::/48"_s << u"2001:db8::/48"_s << QString();
        QTest::newRow("host bits") << u"10.1.0.1/24"_s << QString() << u"前缀的主机位不全为零：应为 10.1.0.0/24"_s;
        QTest::newRow("no length") << u"10.1.0.0"_s << QString() << u"缺少前缀长度：路由应写成 前缀/长度，如 10.1.0.0/24 或 2001:db8::/48"_s;
        QTest::newRow("long") << u"10.1.0.0/33"_s << QString() << u"IPv4 前缀长度应为 0–32 的整数"_s;
        QTest::newRow("IPv6 long") << u"::/129"_s << QString() << u"IPv6 前缀长度应为 0–128 的整数"_s;
    }
    void route_reader()
    {
        QFETCH(QString, line);
        QFETCH(QString, route);
        QFETCH(QString, reason);
        RouteReader reader;
        reader.add_line(u""_s);
        reader.add_line(line);
        if (route.isEmpty()) {
            QCOMPARE(reader.bad_line_count(), 1);
            QCOMPARE(reader.bad_lines().at(0).line, 2);
            QCOMPARE(reader.bad_lines().at(0).reason, reason);
            return;
        }
        QCOMPARE(reader.bad_line_count(), 0);
        const QString read = reader.routes4().empty() ? prefix_text(reader.routes6().at(0)) : prefix_text(reader.routes4().at(0));
        QCOMPARE(read, route);
    }

    // The commands as the vendors' references write them: for Cisco, the
    // "Cisco 300 Series Command Line Interface Reference Guide"
    // (OL-32830-01), IPv6 Prefix List Commands: "ipv6 prefix-list NAME
    // [seq N] permit|deny P/L [ge G] [le L]", an exact match without ge
    // or le, ge greater than the prefix length (so none is written when
    // the range starts at it), and IOS's "ip prefix-list" the same for
    // IPv4; Huawei "CX320 Switch Module V100R001 Command Reference", "ip
    // ip-prefix NAME [index N] permit|deny A L [greater-equal G]
    // [less-equal L]" (and "ip ipv6-prefix"); "HP MSR Router Series Layer
    // 3 - IP Routing Command Reference (V7)", "ipv6 prefix-list NAME
    // [index N] ... greater-equal ... less-equal" (and "ip prefix-list")
    // for Comware 7; the H3C S7500E Series Switches manual, "ip ip-prefix"
    // and "ip ipv6-prefix" for Comware 5.
    void device_commands_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("release");
        QTest::addColumn<QStringList>("ipv4");
        QTest::addColumn<QStringList>("ipv6");
        QTest::newRow("cisco") << int(device::Vendor::cisco) << 7
            << QStringList{u"ip prefix-list R seq 5 deny 10.0.5.0/24"_s, u"ip prefix-list R seq 10 permit 10.0.0.0/16 ge 24 le 24"_s,
                   u"ip prefix-list R seq 15 permit 10.1.0.0/16 le 24"_s}
            << QStringList{u"ipv6 prefix-list R seq 5 permit 2001:db8::/32 ge 48 le 48"_s};
        QTest::newRow("huawei") << int(device::Vendor::huawei) << 7
            << QStringList{u"ip ip-prefix R index 10 deny 10.0.5.0 24"_s,
                   u"ip ip-prefix R index 20 permit 10.0.0.0 16 greater-equal 24 less-equal 24"_s,
                   u"ip ip-prefix R index 30 permit 10.1.0.0 16 less-equal 24"_s}
            << QStringList{u"ip ipv6-prefix R index 10 permit 2001:db8:: 32 greater-equal 48 less-equal 48"_s};
        QTest::newRow("comware 7") << int(device::Vendor::h3c) << 7
            << QStringList{u"ip prefix-list R index 10 deny 10.0.5.0 24"_s,
                   u"ip prefix-list R index 20 permit 10.0.0.0 16 greater-equal 24 less-equal 24"_s,
                   u"ip prefix-list R index 30 permit 10.1.0.0 16 less-equal 24"_s}
            << QStringList{u"ipv6 prefix-list R index 10 permit 2001:db8:: 32 greater-equal 48 less-equal 48"_s};
        QTest::newRow("comware 5") << int(device::Vendor::h3c) << 5
            << QStringList{u"ip ip-prefix R index 10 deny 10.0.5.0 24"_s,
                   u"ip ip-prefix R index 20 permit 10.0.0.0 16 greater-equal 24 less-equal 24"_s,
                   u"ip ip-prefix R index 30 permit 10.1.0.0 16 less-equal 24"_s}
            << QStringList{u"ip ipv6-prefix R index 10 permit 2001:db8:: 32 greater-equal 48 less-equal 48"_s};
    }
    void device_commands()
    {
        QFETCH(int, vendor);
        QFETCH(int, release);
        QFETCH(QStringList, ipv4);
        QFETCH(QStringList, ipv6);
        const device::Dialect dialect{device::Vendor(vendor),
            release == 5 ? device::ComwareRelease::comware5 : device::ComwareRelease::comware7};
        const std::vector<PrefixListLine<V4>> lines4{{Action::deny, route4("10.0.5.0/24"), std::nullopt, std::nullopt},
            {Action::permit, route4("10.0.0.0/16"), 24, 24}, {Action::permit, route4("10.1.0.0/16"), std::nullopt, 24}};
        const std::vector<PrefixListLine<V6>> lines6{
            {Action::permit, ipv6::block_of(address::Uint128(0x20010DB8) << 96, 32), 48, 48}};
        QCOMPARE(list_commands<V4>(lines4, dialect, u"R"_s), ipv4);
        QCOMPARE(list_commands<V6>(lines6, dialect, u"R"_s), ipv6);

        // What is written reads back as the same lines.
        ListReader reader;
        for (const QString& line : ipv4 + ipv6)
            reader.add_line(line);
        QCOMPARE(reader.bad_line_count(), 0);
        QCOMPARE(reader.list4().lines, lines4);
        QCOMPARE(reader.list6().lines, lines6);
    }

    void no_lines_deny_every_route()
    {
        const QStringList commands = list_commands<V4>({}, {device::Vendor::huawei, device::ComwareRelease::comware7}, u"R"_s);
        QCOMPARE(commands, QStringList{u"ip ip-prefix R index 10 deny 0.0.0.0 0 less-equal 32"_s});
    }

    void list_name_is_checked()
    {
        QCOMPARE(checked_list_name({device::Vendor::cisco, device::ComwareRelease::comware7}, u""_s).value(), u"ROUTES"_s);
        QVERIFY(!checked_list_name({device::Vendor::h3c, device::ComwareRelease::comware5}, QString(20, u'A')));
        QVERIFY(checked_list_name({device::Vendor::h3c, device::ComwareRelease::comware7}, QString(20, u'A')));
        QVERIFY(!checked_list_name({device::Vendor::cisco, device::ComwareRelease::comware7}, u"a b"_s));
    }

    // A pasted list decides each route by its first matching line in the
    // order of the sequence numbers; 0 is the implicit deny.
    void pasted_list_decides_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<int>("line");
        const QStringList cisco{u"ip prefix-list A seq 10 permit 10.0.0.0/8 le 24"_s, u"ip prefix-list A seq 5 deny 10.1.0.0/16 ge 20"_s,
            u"ip prefix-list A description test"_s};
        QTest::newRow("seq order: the deny first") << cisco << u"10.1.2.0/24"_s << false << 2;
        QTest::newRow("under le") << cisco << u"10.2.0.0/16"_s << true << 1;
        QTest::newRow("past le") << cisco << u"10.2.0.0/25"_s << false << 0;
        QTest::newRow("shorter than the prefix") << cisco << u"10.0.0.0/7"_s << false << 0;
        QTest::newRow("deny's ge not reached") << cisco << u"10.1.0.0/16"_s << true << 1;
        const QStringList huawei{u"[HUAWEI] ip ip-prefix B index 10 permit 10.0.0.0 8"_s,
            u"ip ip-prefix B index 20 permit 0.0.0.0 0 greater-equal 30"_s};
        QTest::newRow("exact length only") << huawei << u"10.0.0.0/8"_s << true << 1;
        QTest::newRow("not longer") << huawei << u"10.0.0.0/9"_s << false << 0;
        QTest::newRow("ge alone up to 32") << huawei << u"192.0.2.4/30"_s << true << 2;
        const QStringList comware{u"ipv6 prefix-list C index 5 deny 2001:db8:: 32 less-equal 47"_s,
            u"ipv6 prefix-list C permit :: 0 less-equal 128"_s};
        QTest::newRow("IPv6 deny") << comware << u"2001:db8::/40"_s << false << 1;
        QTest::newRow("IPv6 permit, no index after 5") << comware << u"2001:db8::/48"_s << true << 2;
        QTest::newRow("replaced by the same seq") << QStringList{u"ip prefix-list D seq 5 deny 10.0.0.0/8"_s,
            u"ip prefix-list D seq 5 permit 10.0.0.0/8"_s} << u"10.0.0.0/8"_s << true << 2;
    }
    void pasted_list_decides()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, route);
        QFETCH(bool, permitted);
        QFETCH(int, line);
        ListReader reader;
        for (const QString& text : list)
            reader.add_line(text);
        QCOMPARE(reader.bad_line_count(), 0);
        RouteReader routes;
        routes.add_line(route);
        qint64 decided = 0;
        bool permits = false;
        if (!routes.routes4().empty()) {
            const auto pasted = reader.list4();
            ListDecisions<V4> decisions(pasted.lines);
            const auto index = decisions.deciding_line(routes.routes4().at(0));
            QCOMPARE(brute_permits<V4>(pasted.lines, routes.routes4().at(0)), permitted);
            decided = index ? pasted.input_lines[*index] : 0;
            permits = decisions.permits(routes.routes4().at(0));
        } else {
            const auto pasted = reader.list6();
            ListDecisions<V6> decisions(pasted.lines);
            const auto index = decisions.deciding_line(routes.routes6().at(0));
            decided = index ? pasted.input_lines[*index] : 0;
            permits = decisions.permits(routes.routes6().at(0));
        }
        QCOMPARE(permits, permitted);
        QCOMPARE(decided, qint64(line));
    }

    void pasted_bad_lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another command") << u"ip route 10.0.0.0 255.0.0.0 Null0"_s
            << u"不是前缀列表的行：应以 ip prefix-list、ipv6 prefix-list、ip ip-prefix 或 ip ipv6-prefix 开头"_s;
        QTest::newRow("another list") << u"ip prefix-list OTHER permit 10.0.0.0/8"_s << u"另一个前缀列表的行（OTHER）：只读第一个列表 A"_s;
        QTest::newRow("ge below the length") << u"ip prefix-list A permit 10.0.0.0/16 ge 8"_s
            << u"前缀长度范围应满足 前缀长度 ≤ ge ≤ le ≤ 32"_s;
        QTest::newRow("ge past le") << u"ip ip-prefix A index 5 permit 10.0.0.0 8 greater-equal 24 less-equal 16"_s
            << u"前缀长度范围应满足 前缀长度 ≤ ge ≤ le ≤ 32"_s;
        QTest::newRow("IPv6 prefix in an IPv4 list") << u"ip prefix-list A permit 2001:db8::/32"_s << u"不是 IPv4 前缀：2001:db8::"_s;
        QTest::newRow("no action") << u"ip prefix-list A seq 5 allow 10.0.0.0/8"_s << u"缺少动作：应为 permit 或 deny"_s;
        QTest::newRow("seq 0") << u"ip prefix-list A seq 0 permit 10.0.0.0/8"_s << u"seq 后应为 1–4294967295 的整数"_s;
        QTest::newRow("stray word") << u"ip prefix-list A permit 10.0.0.0/8 eq 9"_s << u"无法识别的词：eq"_s;
    }
    void pasted_bad_lines()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        ListReader reader;
        reader.add_line(u"ip prefix-list A seq 5 permit 10.0.0.0/8"_s);
        reader.add_line(line);
        QCOMPARE(reader.bad_line_count(), 1);
        QCOMPARE(reader.bad_lines().at(0).line, 2);
        QCOMPARE(reader.bad_lines().at(0).reason, reason);
        QCOMPARE(reader.list4().lines.size(), std::size_t(1));
    }

    void permitted_routes_listed()
    {
        const std::vector<PrefixListLine<V4>> lines{{Action::deny, route4("10.0.0.0/24"), std::nullopt, std::nullopt},
            {Action::permit, route4("10.0.0.0/23"), std::nullopt, 24}};
        const auto routes = permitted_routes<V4>(lines, 10);
        QVERIFY(routes);
        QStringList texts;
        for (const Route4& route : *routes)
            texts << prefix_text(route);
        QCOMPARE(texts, (QStringList{u"10.0.0.0/23"_s, u"10.0.1.0/24"_s}));
        QVERIFY(!permitted_routes<V4>(lines, 1));
        // Every route of every length: 2^33 - 1, no count of 32 bits.
        const std::vector<PrefixListLine<V4>> all{{Action::permit, route4("0.0.0.0/0"), std::nullopt, 32}};
        QVERIFY(!permitted_routes<V4>(all, 1'000'000));
        const std::vector<PrefixListLine<V6>> all6{{Action::permit, {0, 0}, std::nullopt, 128}};
        QVERIFY(!permitted_routes<V6>(all6, 1'000'000));
    }
};

QTEST_GUILESS_MAIN(TestPrefixList)
#include "test_prefix_list.moc"
