// The planner's sizing and allocation: known plans worked out by hand (the
// free lists checked with Python's ipaddress, the ipcalc row against the
// network addresses `ipcalc -s` gives), and random plans held to
// invariants computed another way, address by address.

#include "core/vlsm/plan_cells.h"
#include "core/vlsm/planner.h"
#include "tests/support/test_locale.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

// The longest prefix whose block holds `hosts`, found by trying every
// prefix from the longest.
std::optional<int> smallest_holding_prefix(quint64 hosts, bool point_to_point)
{
    for (int prefix = 32; prefix >= 0; --prefix) {
        const quint64 addresses = quint64(1) << (32 - prefix);
        const quint64 holds = prefix == 32 ? 1 : prefix == 31 ? 2 : addresses - 2;
        if ((prefix <= 30 || point_to_point) && holds >= hosts)
            return prefix;
    }
    return std::nullopt;
}

// The plan's subnets as "name network/prefix", in the plan's order.
QStringList placed_texts(const netcalc::vlsm::Plan& plan)
{
    QStringList texts;
    for (const netcalc::vlsm::PlannedSubnet& subnet : plan.subnets)
        texts.append(plan.requirements[subnet.requirement].name + u' ' + netcalc::address::cidr_text(subnet.block));
    return texts;
}

QStringList free_texts(const netcalc::vlsm::Plan& plan)
{
    QStringList texts;
    for (const netcalc::address::CidrBlock& block : plan.free)
        texts.append(netcalc::address::cidr_text(block));
    return texts;
}

// Who holds each address of a small pool: -1 nobody yet, -2 free, else the
// subnet's row.
using AddressOwners = std::map<quint64, int>;

AddressOwners pool_addresses(const std::vector<netcalc::address::CidrBlock>& pool)
{
    AddressOwners owners;
    for (const netcalc::address::CidrBlock& block : pool) {
        for (quint64 a = block.network; a < block.end(); ++a)
            owners[a] = -1;
    }
    return owners;
}

// Places the requirements the slow way: largest first, ties in input
// order, trying every aligned address of every pool block in pool order
// and taking the first whose addresses are all unowned.
std::vector<std::optional<quint32>> brute_force_networks(const std::vector<netcalc::address::CidrBlock>& pool,
    const std::vector<netcalc::vlsm::Requirement>& requirements, netcalc::vlsm::PlanOptions options)
{
    std::vector<std::size_t> order(requirements.size());
    std::vector<std::optional<int>> prefix(requirements.size());
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        order[i] = i;
        const quint64 hosts = requirements[i].hosts
            + (quint64(requirements[i].hosts) * quint64(options.growth_percent) + 99) / 100;
        prefix[i] = smallest_holding_prefix(hosts, options.point_to_point);
    }
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return prefix[a].value_or(99) < prefix[b].value_or(99); });

    AddressOwners owners = pool_addresses(pool);
    std::vector<std::optional<quint32>> networks(requirements.size());
    for (const std::size_t i : order) {
        if (!prefix[i])
            continue;
        const quint64 size = quint64(1) << (32 - *prefix[i]);
        for (const netcalc::address::CidrBlock& block : pool) {
            for (quint64 at = block.network; at + size <= block.end() && !networks[i]; at += size) {
                bool unowned = true;
                for (quint64 a = at; a < at + size && unowned; ++a)
                    unowned = owners[a] == -1;
                if (!unowned)
                    continue;
                for (quint64 a = at; a < at + size; ++a)
                    owners[a] = int(i);
                networks[i] = quint32(at);
            }
        }
    }
    return networks;
}

} // namespace

class TestVlsmPlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void sizing_data()
    {
        QTest::addColumn<quint32>("hosts");
        QTest::addColumn<bool>("point_to_point");
        QTest::addColumn<int>("growth_percent");
        QTest::addColumn<int>("prefix_length"); // -1: none

        QTest::newRow("1 host without /31 takes a /30") << 1u << false << 0 << 30;
        QTest::newRow("2 hosts without /31 take a /30") << 2u << false << 0 << 30;
        QTest::newRow("3 hosts take a /29") << 3u << false << 0 << 29;
        QTest::newRow("6 hosts fill a /29") << 6u << false << 0 << 29;
        QTest::newRow("7 hosts take a /28") << 7u << false << 0 << 28;
        QTest::newRow("50 hosts take a /26, not a /27") << 50u << false << 0 << 26;
        QTest::newRow("62 hosts fill a /26") << 62u << false << 0 << 26;
        QTest::newRow("63 hosts take a /25") << 63u << false << 0 << 25;
        QTest::newRow("1 host on a link is a /32") << 1u << true << 0 << 32;
        QTest::newRow("2 hosts on a link are a /31") << 2u << true << 0 << 31;
        QTest::newRow("3 hosts with links still a /29") << 3u << true << 0 << 29;
        QTest::newRow("20% on 50 is 60: /26") << 50u << false << 20 << 26;
        QTest::newRow("20% on 52 is 62.4, rounded up to 63: /25") << 52u << false << 20 << 25;
        QTest::newRow("20% on a 2-host link is 3: /29") << 2u << true << 20 << 29;
        QTest::newRow("1% on 1 rounds up to 2: /31") << 1u << true << 1 << 31;
        QTest::newRow("the whole space") << 4294967294u << false << 0 << 0;
        QTest::newRow("one host past /1") << 2147483647u << false << 0 << 0;
        QTest::newRow("growth beyond the whole space") << 4294967294u << false << 1 << -1;
        QTest::newRow("the largest growth on the largest count") << 4294967294u << true << 1000 << -1;
    }

    void sizing()
    {
        QFETCH(quint32, hosts);
        QFETCH(bool, point_to_point);
        QFETCH(int, growth_percent);
        QFETCH(int, prefix_length);
        const auto needed
            = netcalc::vlsm::needed_prefix_length(netcalc::vlsm::hosts_with_growth(hosts, growth_percent), point_to_point);
        QCOMPARE(needed.value_or(-1), prefix_length);
    }

    void known_plans_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<bool>("point_to_point");
        QTest::addColumn<int>("growth_percent");
        QTest::addColumn<QStringList>("placed");
        QTest::addColumn<QStringList>("free");
        QTest::addColumn<QStringList>("unplaced");

        const QStringList none;
        // `ipcalc -s 60 25 12 2 50` prints /27s for the 60 and the 50 and a
        // /31 for the 2 while it reserves a /26, /26, /28 and /30 at the
        // networks below; its free list agrees.
        QTest::newRow("the networks ipcalc -s reserves")
            << u"192.168.10.0/24"_s << u"a 60\nb 25\nc 12\nd 2\ne 50"_s << false << 0
            << QStringList{u"a 192.168.10.0/26"_s, u"e 192.168.10.64/26"_s, u"b 192.168.10.128/27"_s,
                   u"c 192.168.10.160/28"_s, u"d 192.168.10.176/30"_s}
            << QStringList{u"192.168.10.180/30"_s, u"192.168.10.184/29"_s, u"192.168.10.192/26"_s} << none;
        QTest::newRow("ties in input order")
            << u"10.0.0.0/24"_s << u"b 30\na 30\nc 60"_s << false << 0
            << QStringList{u"c 10.0.0.0/26"_s, u"b 10.0.0.64/27"_s, u"a 10.0.0.96/27"_s}
            << QStringList{u"10.0.0.128/25"_s} << none;
        QTest::newRow("two blocks in the order given, not by address")
            << u"10.0.1.0/25, 10.0.0.0/24"_s << u"100\n60\n60\n30"_s << false << 0
            << QStringList{u"子网 1 10.0.1.0/25"_s, u"子网 2 10.0.0.0/26"_s, u"子网 3 10.0.0.64/26"_s,
                   u"子网 4 10.0.0.128/27"_s}
            << QStringList{u"10.0.0.160/27"_s, u"10.0.0.192/26"_s} << none;
        QTest::newRow("smaller ones go back to the first block")
            << u"10.0.0.0/26 10.1.0.0/24"_s << u"A 100\nB 30\nC 20\nD 10"_s << false << 0
            << QStringList{u"A 10.1.0.0/25"_s, u"B 10.0.0.0/27"_s, u"C 10.0.0.32/27"_s, u"D 10.1.0.128/28"_s}
            << QStringList{u"10.1.0.144/28"_s, u"10.1.0.160/27"_s, u"10.1.0.192/26"_s} << none;
        QTest::newRow("free space of two touching blocks joined")
            << u"10.0.0.128/25\n10.0.0.0/25"_s << u"x 1"_s << false << 0 << QStringList{u"x 10.0.0.128/30"_s}
            << QStringList{u"10.0.0.0/25"_s, u"10.0.0.132/30"_s, u"10.0.0.136/29"_s, u"10.0.0.144/28"_s,
                   u"10.0.0.160/27"_s, u"10.0.0.192/26"_s}
            << none;
        QTest::newRow("two blocks that make one aligned block hold what neither holds")
            << u"10.0.0.0/25 10.0.0.128/25"_s << u"big 200"_s << false << 0 << QStringList{u"big 10.0.0.0/24"_s}
            << QStringList{} << none;
        QTest::newRow("joined blocks taken in the order their first blocks are written")
            << u"10.0.1.0/26, 10.0.0.128/26, 10.0.1.64/26, 10.0.0.192/26"_s << u"a 100\nb 100\nc 20"_s << false << 0
            << QStringList{u"a 10.0.1.0/25"_s, u"b 10.0.0.128/25"_s} << QStringList{}
            << QStringList{u"“c” 需要 /27，地址池已无空闲地址"_s};
        QTest::newRow("the blocks a joined block leaves are placed as before")
            << u"10.0.0.128/26 10.0.0.0/26 10.0.0.64/26"_s << u"b 100\nc 50\nd 20"_s << false << 0
            << QStringList{u"b 10.0.0.0/25"_s, u"c 10.0.0.128/26"_s} << QStringList{}
            << QStringList{u"“d” 需要 /27，地址池已无空闲地址"_s};
        QTest::newRow("two free halves are one block")
            << u"10.0.0.128/25 10.0.0.0/25"_s << u""_s << false << 0 << QStringList{}
            << QStringList{u"10.0.0.0/24"_s} << none;
        QTest::newRow("/31 and /32 links fill a /29")
            << u"10.0.0.0/29"_s << u"R1 2\nR2 2\nlo 1\nlo2 1\nx 2"_s << true << 0
            << QStringList{u"R1 10.0.0.0/31"_s, u"R2 10.0.0.2/31"_s, u"x 10.0.0.4/31"_s, u"lo 10.0.0.6/32"_s,
                   u"lo2 10.0.0.7/32"_s}
            << QStringList{} << none;
        QTest::newRow("without /31 the same links need /30s")
            << u"10.0.0.0/29"_s << u"R1 2\nR2 2\nlo 1"_s << false << 0
            << QStringList{u"R1 10.0.0.0/30"_s, u"R2 10.0.0.4/30"_s} << QStringList{}
            << QStringList{u"“lo” 需要 /30，地址池已无空闲地址"_s};
        QTest::newRow("20% growth rounded up")
            << u"192.168.0.0/24"_s << u"A 52\nB 51\nC 10\nD 2"_s << true << 20
            << QStringList{u"A 192.168.0.0/25"_s, u"B 192.168.0.128/26"_s, u"C 192.168.0.192/28"_s,
                   u"D 192.168.0.208/29"_s}
            << QStringList{u"192.168.0.216/29"_s, u"192.168.0.224/27"_s} << none;
        QTest::newRow("one that does not fit, the rest placed")
            << u"10.0.0.0/25 10.0.1.0/26 10.0.1.128/26"_s << u"A 100\n仓库 100\nB 60"_s << false << 0
            << QStringList{u"A 10.0.0.0/25"_s, u"B 10.0.1.0/26"_s} << QStringList{u"10.0.1.128/26"_s}
            << QStringList{u"“仓库” 需要 /25，剩余最大空闲块为 /26"_s};
        QTest::newRow("more than the whole address space")
            << u"10.0.0.0/29"_s << u"all 4294967294\nx 2"_s << false << 1 << QStringList{u"x 10.0.0.0/29"_s}
            << QStringList{} << QStringList{u"“all” 需要的地址超过整个 IPv4 地址空间"_s};
        QTest::newRow("the whole address space, counted in 64 bits")
            << u"0.0.0.0/0"_s << u"all 4294967294"_s << false << 0 << QStringList{u"all 0.0.0.0/0"_s}
            << QStringList{} << none;
        QTest::newRow("no pool")
            << u""_s << u"A 2"_s << true << 0 << QStringList{} << QStringList{}
            << QStringList{u"“A” 需要 /31，地址池已无空闲地址"_s};
    }

    void known_plans()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(bool, point_to_point);
        QFETCH(int, growth_percent);
        QFETCH(QStringList, placed);
        QFETCH(QStringList, free);
        QFETCH(QStringList, unplaced);
        const netcalc::vlsm::PlannerResult result
            = netcalc::vlsm::plan_from_text(pool, requirements, {point_to_point, growth_percent});
        QVERIFY(result.pool.problems.empty());
        QVERIFY(result.requirement_problems.empty());
        QCOMPARE(placed_texts(result.plan), placed);
        QCOMPARE(free_texts(result.plan), free);
        QCOMPARE(netcalc::vlsm::unplaced_texts(result.plan), unplaced);
    }

    void counts_in_64_bits()
    {
        const netcalc::vlsm::PlannerResult result = netcalc::vlsm::plan_from_text(u"0.0.0.0/0"_s, u"4294967294"_s, {});
        QCOMPARE(result.plan.pool_addresses, quint64(1) << 32);
        QCOMPARE(result.plan.addresses_allocated, quint64(1) << 32);
        QCOMPARE(result.plan.hosts_placed, quint64(4294967294u));
    }

    // Random pools and requirements, each plan checked address by address
    // against a brute-force placement and the invariants of a plan.
    void random_plans_hold_the_invariants_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("largest_hosts");
        QTest::addColumn<bool>("point_to_point");
        QTest::addColumn<int>("growth_percent");
        QTest::addColumn<bool>("tiled");

        QTest::newRow("small networks") << 1u << 40 << false << 0 << false;
        QTest::newRow("links and loopbacks") << 2u << 3 << true << 0 << false;
        QTest::newRow("mixed sizes with links") << 3u << 300 << true << 0 << false;
        QTest::newRow("more asked than there is") << 4u << 2000 << false << 0 << false;
        QTest::newRow("growth") << 5u << 200 << true << 35 << false;
        QTest::newRow("mixed sizes, another draw") << 6u << 500 << false << 10 << false;
        // A /24 cut into touching blocks written in a shuffled order: what
        // no single block holds must still go where blocks join.
        QTest::newRow("a /24 in touching pieces") << 7u << 120 << false << 0 << true;
        QTest::newRow("a /24 in touching pieces, with links") << 8u << 60 << true << 20 << true;
    }

    void random_plans_hold_the_invariants()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, largest_hosts);
        QFETCH(bool, point_to_point);
        QFETCH(int, growth_percent);
        QFETCH(bool, tiled);
        const netcalc::vlsm::PlanOptions options{point_to_point, growth_percent};
        std::mt19937 random(seed);

        for (int round = 0; round < 40; ++round) {
            QString pool_text;
            if (tiled) {
                // 10.0.0.0/24 halved at random down to /28s at most, shuffled.
                std::vector<netcalc::address::CidrBlock> pieces{{10u << 24, 24}};
                for (std::size_t i = 0; i < pieces.size();) {
                    if (pieces[i].prefix_length < 28 && random() % 3 != 0) {
                        const int length = pieces[i].prefix_length + 1;
                        pieces.push_back({pieces[i].network + (1u << (32 - length)), length});
                        pieces[i].prefix_length = length;
                    } else {
                        ++i;
                    }
                }
                std::shuffle(pieces.begin(), pieces.end(), random);
                for (const netcalc::address::CidrBlock& piece : pieces)
                    pool_text += netcalc::address::cidr_text(piece) + u' ';
            } else {
                // Up to four blocks of /20 to /30 spread over 10.0.0.0/16;
                // the reader drops overlapping ones.
                const int block_count = 1 + int(random() % 4);
                for (int b = 0; b < block_count; ++b) {
                    const int prefix = 20 + int(random() % 11);
                    const quint32 address = (10u << 24) + (random() % 65536u);
                    pool_text += netcalc::address::dotted(address) + u'/' + QString::number(prefix) + u' ';
                }
            }
            QString requirement_text;
            const int count = int(random() % 30);
            for (int r = 0; r < count; ++r)
                requirement_text += QString::number(1 + random() % unsigned(largest_hosts)) + u'\n';

            const netcalc::vlsm::PlannerResult result = netcalc::vlsm::plan_from_text(pool_text, requirement_text, options);
            const netcalc::vlsm::Plan& plan = result.plan;
            QVERIFY(result.requirement_problems.empty());

            // The same networks as the brute force, and the same ones left
            // out, where no requirement needs blocks joined.
            if (!tiled) {
                const auto expected = brute_force_networks(plan.pool, plan.requirements, options);
                std::vector<std::optional<quint32>> networks(plan.requirements.size());
                for (const netcalc::vlsm::PlannedSubnet& subnet : plan.subnets)
                    networks[subnet.requirement] = subnet.block.network;
                QCOMPARE(networks, expected);
            }
            QCOMPARE(plan.subnets.size() + plan.unplaced.size(), plan.requirements.size());

            AddressOwners owners = pool_addresses(plan.pool);
            quint64 allocated = 0;
            for (std::size_t row = 0; row < plan.subnets.size(); ++row) {
                const netcalc::vlsm::PlannedSubnet& subnet = plan.subnets[row];
                const netcalc::vlsm::Requirement& requirement = plan.requirements[subnet.requirement];
                const quint64 size = quint64(1) << (32 - subnet.block.prefix_length);
                // Aligned, and the smallest block that holds its hosts.
                QCOMPARE(subnet.block.network % size, quint64(0));
                const quint64 hosts = requirement.hosts + (quint64(requirement.hosts) * quint64(growth_percent) + 99) / 100;
                QCOMPARE(subnet.block.prefix_length, smallest_holding_prefix(hosts, point_to_point).value());
                // Inside the pool and overlapping no other subnet.
                for (quint64 a = subnet.block.network; a < subnet.block.network + size; ++a) {
                    const auto owner = owners.find(a);
                    QVERIFY2(owner != owners.end(), "a subnet outside the pool");
                    QVERIFY2(owner->second == -1, "two subnets overlap");
                    owner->second = int(row);
                }
                allocated += size;
            }
            QCOMPARE(plan.addresses_allocated, allocated);

            // The free list covers exactly the rest, lowest first, and is the
            // fewest blocks: no free block's parent is free as a whole.
            for (std::size_t i = 0; i < plan.free.size(); ++i) {
                const netcalc::address::CidrBlock block = plan.free[i];
                const quint64 size = quint64(1) << (32 - block.prefix_length);
                QCOMPARE(block.network % size, quint64(0));
                if (i > 0)
                    QVERIFY(plan.free[i - 1].network < block.network);
                for (quint64 a = block.network; a < block.network + size; ++a) {
                    const auto owner = owners.find(a);
                    QVERIFY2(owner != owners.end() && owner->second == -1, "a free block not free");
                    owner->second = -2;
                }
            }
            for (const auto& [address, owner] : owners)
                QVERIFY2(owner != -1, "an address neither given out nor free");
            for (const netcalc::address::CidrBlock& block : plan.free) {
                const quint64 parent_size = quint64(1) << (33 - block.prefix_length);
                const quint64 parent = block.network / parent_size * parent_size;
                bool parent_free = true;
                for (quint64 a = parent; a < parent + parent_size && parent_free; ++a) {
                    const auto owner = owners.find(a);
                    parent_free = owner != owners.end() && owner->second == -2;
                }
                QVERIFY2(!parent_free, "two free blocks would make one");
            }

            // Each one left out needs more than the largest free block.
            for (const netcalc::vlsm::UnplacedRequirement& left : plan.unplaced) {
                for (const netcalc::address::CidrBlock& block : plan.free)
                    QVERIFY(*left.needed_prefix_length < block.prefix_length);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVlsmPlan)
#include "test_vlsm_plan.moc"
