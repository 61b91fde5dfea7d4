// Plans of trees in both families: the reader of indented and path-named
// requirements; the placement of each strategy against a reference of its
// own (a bitmap of the parent's smallest units, every slot tried in order)
// on random trees; invariants worked out another way (children inside
// their parent, siblings apart, alignment, free space and blocks tiling
// their parent, doubling in place by trying); RFC 3531's leftmost order;
// the blocks and free space of IPv6 plans against Python's ipaddress.

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/vlsm/tree_plan.h"
#include "core/vlsm/tree_planner.h"
#include "core/vlsm/tree_reader.h"
#include "tests/support/oracle.h"
#include "tests/support/test_locale.h"

#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace Qt::Literals::StringLiterals;
using netcalc::address::Uint128;
using netcalc::vlsm::Placement;
using netcalc::vlsm::TreeBlock;
using netcalc::vlsm::TreePlan;
using netcalc::vlsm::TreeRequirement;

namespace {

QString text_of(const TreeBlock& block, int width)
{
    if (width == 128)
        return netcalc::ipv6::block_text({block.network, block.prefix_length});
    return netcalc::address::cidr_text({quint32(block.network), block.prefix_length});
}

TreeBlock block6(const QString& text)
{
    const auto parsed = netcalc::ipv6::read_address6(text);
    return {parsed->address, parsed->length};
}

// "path=block" for every placed requirement, "path=-" for every other.
std::map<QString, QString> placement_of(const TreePlan& plan)
{
    std::map<QString, QString> out;
    for (const TreeRequirement& r : plan.requirements)
        out[r.path] = u"-"_s;
    for (const auto& subnet : plan.subnets)
        out[plan.requirements[subnet.requirement].path] = text_of(subnet.block, plan.width);
    return out;
}

// The reference: every level laid out on a bitmap of its parent's
// addresses counted in units (a /64 for IPv6, one address for IPv4), each
// block at the first free offset its strategy tries.
class ReferencePlanner
{
public:
    ReferencePlanner(int width, int unit_length, bool align, Placement placement)
        : width_(width), unit_length_(unit_length), align_(align), placement_(placement)
    {
    }

    std::map<QString, QString> plan(const TreeBlock& pool, const std::vector<TreeRequirement>& tree)
    {
        tree_ = &tree;
        lengths_.assign(tree.size(), -1);
        for (std::size_t i = tree.size(); i-- > 0;)
            lengths_[i] = length_of(i);
        std::map<QString, QString> out;
        for (const TreeRequirement& r : tree)
            out[r.path] = u"-"_s;
        place_level(pool, std::nullopt, out);
        return out;
    }

private:
    // Units in a block of `length`.
    quint64 units(int length) const { return quint64(1) << (unit_length_ - length); }

    int rounded(int length) const
    {
        const int step = width_ == 128 ? 4 : 8;
        while (align_ && length % step != 0)
            --length;
        return length;
    }

    int length_of(std::size_t i) const
    {
        const TreeRequirement& r = (*tree_)[i];
        if (r.prefix_length)
            return rounded(*r.prefix_length);
        if (r.count != 0) {
            // The smallest block whose hosts (IPv4, less network and
            // broadcast) or /64s (IPv6) reach the count.
            for (int length = width_ == 128 ? 64 : 30; length >= 0; --length) {
                const quint64 holds = width_ == 128 ? units(length) : units(length) - 2;
                if (holds >= quint64(r.count))
                    return rounded(length);
            }
            return -1;
        }
        quint64 total = 0;
        for (std::size_t c = 0; c < tree_->size(); ++c) {
            if ((*tree_)[c].parent == i && lengths_[c] >= 0)
                total += units(lengths_[c]);
        }
        if (total == 0)
            return -1;
        int length = unit_length_;
        while (units(length) < total)
            --length;
        return rounded(length);
    }

    static quint64 reversed(quint64 k, int bits)
    {
        QString digits = QString::number(k, 2).rightJustified(bits, u'0');
        std::reverse(digits.begin(), digits.end());
        return bits == 0 ? 0 : digits.toULongLong(nullptr, 2);
    }

    void place_level(const TreeBlock& parent, std::optional<std::size_t> parent_index, std::map<QString, QString>& out)
    {
        std::vector<std::size_t> level;
        for (std::size_t i = 0; i < tree_->size(); ++i) {
            if ((*tree_)[i].parent == parent_index && lengths_[i] >= 0)
                level.push_back(i);
        }
        std::stable_sort(level.begin(), level.end(), [&](std::size_t a, std::size_t b) { return lengths_[a] < lengths_[b]; });
        const quint64 room = units(parent.prefix_length);
        std::vector<char> used(room, 0);
        for (const std::size_t i : level) {
            const int length = lengths_[i];
            if (length < parent.prefix_length)
                continue;
            const quint64 size = units(length);
            std::optional<quint64> at;
            const auto free_at = [&](quint64 offset) {
                return std::all_of(used.begin() + qsizetype(offset), used.begin() + qsizetype(offset + size),
                    [](char u) { return u == 0; });
            };
            const int slot_bits = length - parent.prefix_length;
            for (quint64 k = 0; k < room / size && !at; ++k) {
                const quint64 offset = (placement_ == Placement::packed ? k : reversed(k, slot_bits)) * size;
                if (free_at(offset))
                    at = offset;
            }
            if (!at)
                continue;
            std::fill(used.begin() + qsizetype(*at), used.begin() + qsizetype(*at + size), 1);
            const TreeBlock block{parent.network + (Uint128(*at) << (width_ - unit_length_)), length};
            out[(*tree_)[i].path] = text_of(block, width_);
            place_level(block, i, out);
        }
    }

    int width_;
    int unit_length_;
    bool align_;
    Placement placement_;
    const std::vector<TreeRequirement>* tree_ = nullptr;
    std::vector<int> lengths_;
};

// A random tree, every parent before its children: leaves with a count or
// an explicit length, parents sized by their children or by themselves.
std::vector<TreeRequirement> random_tree(std::mt19937& random, int width)
{
    std::vector<TreeRequirement> tree;
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::function<void(std::optional<std::size_t>, int)> grow = [&](std::optional<std::size_t> parent, int level) {
        const int n = pick(1, 4);
        for (int k = 0; k < n; ++k) {
            TreeRequirement r;
            r.name = u"n%1"_s.arg(tree.size());
            r.path = parent ? tree[*parent].path + u'/' + r.name : r.name;
            r.parent = parent;
            r.level = level;
            r.line = int(tree.size()) + 1;
            const int kind = pick(0, 9);
            const bool is_parent = level < 3 && kind >= 6;
            if (is_parent && kind == 9)
                r.prefix_length = width == 128 ? pick(50, 58) : pick(22, 27);
            else if (!is_parent && kind <= 1)
                r.prefix_length = width == 128 ? pick(56, 64) : pick(24, 30);
            else if (!is_parent)
                r.count = width == 128 ? pick(1, 300) : pick(1, 200);
            tree.push_back(r);
            if (is_parent)
                grow(tree.size() - 1, level + 1);
        }
    };
    grow(std::nullopt, 0);
    return tree;
}

// Every block of `plan` inside its parent (or the pool), apart from its
// siblings, aligned when asked; its children and free space tile it; and
// its doubling count is the most shorter lengths whose block stays inside
// and holds no sibling.
void check_invariants(const TreePlan& plan)
{
    const int width = plan.width;
    const auto of = netcalc::vlsm::subnet_of_requirement(plan);
    const auto last = [&](const TreeBlock& b) { return netcalc::vlsm::last_address(b, width); };
    const auto size_bits = [&](const TreeBlock& b) { return width - b.prefix_length; };
    // Whether `outer`'s blocks cover every address of `block`, walked from
    // its first address one holder at a time.
    const auto covered = [&](const std::vector<TreeBlock>& outer, const TreeBlock& block) {
        Uint128 at = block.network;
        for (;;) {
            const auto holder = std::find_if(outer.begin(), outer.end(),
                [&](const TreeBlock& o) { return o.network <= at && at <= last(o); });
            if (holder == outer.end())
                return false;
            if (last(*holder) >= last(block))
                return true;
            at = last(*holder) + 1;
        }
    };
    std::vector<std::optional<std::size_t>> containers{std::nullopt};
    for (std::size_t s = 0; s < plan.subnets.size(); ++s)
        containers.push_back(s);
    for (const auto& container : containers) {
        std::vector<TreeBlock> outer = container ? std::vector<TreeBlock>{plan.subnets[*container].block} : plan.pool;
        std::optional<std::size_t> parent;
        if (container)
            parent = plan.subnets[*container].requirement;
        std::vector<TreeBlock> pieces = netcalc::vlsm::free_within(plan, container);
        std::vector<TreeBlock> children;
        for (const auto& subnet : plan.subnets) {
            if (plan.requirements[subnet.requirement].parent == parent) {
                children.push_back(subnet.block);
                pieces.push_back(subnet.block);
                if (plan.options.align)
                    QVERIFY(subnet.block.prefix_length % netcalc::vlsm::alignment_step(width) == 0);
                QVERIFY(covered(outer, subnet.block));
                // Doubling by trying each shorter length against every sibling.
                int can = 0;
                for (int length = subnet.block.prefix_length - 1; length >= 0; --length) {
                    // The network of the grown block: clear its host bits one by one.
                    Uint128 network = subnet.block.network;
                    for (int bit = 0; bit < width - length; ++bit)
                        network &= ~(Uint128(1) << bit);
                    const TreeBlock grown{network, length};
                    const bool inside = covered(outer, grown);
                    const bool clear = std::none_of(plan.subnets.begin(), plan.subnets.end(), [&](const auto& other) {
                               return plan.requirements[other.requirement].parent == parent
                                   && other.block != subnet.block && other.block.network >= grown.network
                                   && other.block.network <= last(grown);
                           });
                    if (!inside || !clear)
                        break;
                    ++can;
                }
                QCOMPARE(subnet.can_double, can);
            }
        }
        // Pieces tile the outer blocks: sorted, each starts where the last
        // ended, and the total is the outer blocks' total.
        std::sort(pieces.begin(), pieces.end(), [](const TreeBlock& a, const TreeBlock& b) { return a.network < b.network; });
        std::sort(outer.begin(), outer.end(), [](const TreeBlock& a, const TreeBlock& b) { return a.network < b.network; });
        for (std::size_t p = 1; p < pieces.size(); ++p)
            QVERIFY(last(pieces[p - 1]) < pieces[p].network);
        long double total_pieces = 0, total_outer = 0;
        for (const TreeBlock& b : pieces)
            total_pieces += std::ldexp(1.0L, size_bits(b));
        for (const TreeBlock& b : outer)
            total_outer += std::ldexp(1.0L, size_bits(b));
        QCOMPARE(double(total_pieces), double(total_outer));
        QCOMPARE(pieces.front().network, outer.front().network);
    }
    Q_UNUSED(of);
}

} // namespace

class TestVlsmTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void reads_trees_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("nodes"); // path|parent|level|size
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("indented with spaces")
            << 128 << u"北京\n  销售部 12\n  人事部 = /60\n上海：3"_s
            << QStringList{u"北京||0|"_s, u"北京/销售部|北京|1|12"_s, u"北京/人事部|北京|1|/60"_s, u"上海||0|3"_s}
            << QStringList{};
        QTest::newRow("indented with tabs, three levels")
            << 128 << u"华北\n\t北京 /48\n\t\t销售部=12\n\t天津\n\t\t仓库 1"_s
            << QStringList{u"华北||0|"_s, u"华北/北京|华北|1|/48"_s, u"华北/北京/销售部|华北/北京|2|12"_s,
                   u"华北/天津|华北|1|"_s, u"华北/天津/仓库|华北/天津|2|1"_s}
            << QStringList{};
        QTest::newRow("paths, a parent's own size later")
            << 128 << u"北京/销售部=12\n北京/人事部=/60\n北京=/48"_s
            << QStringList{u"北京||0|/48"_s, u"北京/销售部|北京|1|12"_s, u"北京/人事部|北京|1|/60"_s}
            << QStringList{};
        QTest::newRow("IPv4 sizes: hosts, length, dotted mask")
            << 32 << u"机房 = /26\n办公 255.255.255.0\n二楼 会议室 12"_s
            << QStringList{u"机房||0|/26"_s, u"办公||0|/24"_s, u"二楼 会议室||0|12"_s} << QStringList{};
        QTest::newRow("a dotted mask in an IPv6 pool")
            << 128 << u"机房 255.255.255.0\n办公 2"_s << QStringList{u"办公||0|2"_s}
            << QStringList{u"第 1 行：IPv6 地址池的需求不能写点分掩码 255.255.255.0，应写 /64 网络数或 /前缀长度"_s};
        QTest::newRow("faults")
            << 32 << u"仓库\nA 12\nA 13\nB /33\nC 255.0.255.0\nD/ /24"_s << QStringList{u"A||0|12"_s}
            << QStringList{u"第 1 行：缺少主机数"_s, u"第 3 行：名称 A 重复"_s, u"第 4 行：前缀长度 /33 超出 0–32"_s,
                   u"第 5 行：255.0.255.0 不是连续的子网掩码"_s, u"第 6 行：路径 D/ 中有空的名称"_s};
        // Building, floor and room names hold digits; the last word is a
        // size only when written as a number.
        QTest::newRow("IPv6 names with digits at every depth")
            << 128 << u"1号楼\n  3F\n    2号机房 12\n    B1层 会议室 = /60\n2号楼/5F/10 2\n１号楼/3F/4F 会议室 /64"_s
            << QStringList{u"1号楼||0|"_s, u"1号楼/3F|1号楼|1|"_s, u"1号楼/3F/2号机房|1号楼/3F|2|12"_s,
                   u"1号楼/3F/B1层 会议室|1号楼/3F|2|/60"_s, u"2号楼||0|"_s, u"2号楼/5F|2号楼|1|"_s,
                   u"2号楼/5F/10|2号楼/5F|2|2"_s, u"１号楼||0|"_s, u"１号楼/3F|１号楼|1|"_s,
                   u"１号楼/3F/4F 会议室|１号楼/3F|2|/64"_s}
            << QStringList{};
        QTest::newRow("IPv4 names with digits at every depth")
            << 32 << u"1号楼\n\t3F 会议室 12\n\tB1层\n\t\t2号机房：/26\n\t\t3号机房 255.255.255.0\n4F"_s
            << QStringList{u"1号楼||0|"_s, u"1号楼/3F 会议室|1号楼|1|12"_s, u"1号楼/B1层|1号楼|1|"_s,
                   u"1号楼/B1层/2号机房|1号楼/B1层|2|/26"_s, u"1号楼/B1层/3号机房|1号楼/B1层|2|/24"_s}
            << QStringList{u"第 6 行：缺少主机数"_s};
        QTest::newRow("IPv6 sizes still refused")
            << 128 << u"销售部 -3\n人事部 1.5\n财务部 /129\n仓库=12台\n3F\n  机房 +7"_s << QStringList{}
            << QStringList{u"第 1 行：/64 网络数必须是正整数"_s, u"第 2 行：/64 网络数必须是正整数"_s,
                   u"第 3 行：前缀长度 /129 超出 0–128"_s, u"第 4 行：/64 网络数必须是正整数"_s,
                   u"第 5 行：缺少 /64 网络数或 /前缀长度"_s, u"第 6 行：/64 网络数必须是正整数"_s};
        QTest::newRow("IPv4 sizes still refused")
            << 32 << u"销售部 -3\n人事部 1.5\n财务部 /33\n仓库：1号\n1号楼\n  机房 1.2.3"_s << QStringList{}
            << QStringList{u"第 1 行：主机数必须是正整数"_s, u"第 2 行：主机数必须是正整数"_s,
                   u"第 3 行：前缀长度 /33 超出 0–32"_s, u"第 4 行：主机数必须是正整数"_s,
                   u"第 5 行：缺少主机数"_s, u"第 6 行：主机数必须是正整数"_s};
        QTest::newRow("bare counts are numbered")
            << 128 << u"12\n/56"_s << QStringList{u"子网 1||0|12"_s, u"子网 2||0|/56"_s} << QStringList{};
    }

    void reads_trees()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, problems);
        const auto input = netcalc::vlsm::read_tree_requirements(text, width);
        QStringList got;
        for (const TreeRequirement& r : input.requirements) {
            const QString parent = r.parent ? input.requirements[*r.parent].path : QString();
            const QString size = r.prefix_length ? u"/%1"_s.arg(*r.prefix_length)
                : r.count != 0                   ? netcalc::address::decimal_text(r.count)
                                                 : QString();
            got.append(u"%1|%2|%3|%4"_s.arg(r.path, parent).arg(r.level).arg(size));
        }
        QCOMPARE(got, nodes);
        QCOMPARE(netcalc::notation::line_note_texts(input.problems), problems);
    }

    void flat_text_is_told_apart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flat");
        QTest::newRow("flat") << u"销售部 60\n人事部=25\n12"_s << true;
        QTest::newRow("all indented alike") << u"  销售部 60\n  人事部 25"_s << true;
        QTest::newRow("indented deeper") << u"北京\n  销售部 60"_s << false;
        QTest::newRow("a path") << u"北京/销售部 60"_s << false;
        QTest::newRow("a path, full-width slash") << u"北京／销售部 60"_s << false;
        QTest::newRow("an explicit size") << u"机房 /26"_s << false;
    }

    void flat_text_is_told_apart()
    {
        QFETCH(QString, text);
        QFETCH(bool, flat);
        QCOMPARE(netcalc::vlsm::is_flat_requirement_text(text), flat);
    }

    // RFC 3531, section 3: the leftmost method gives the field's values in
    // the order 00000000, 10000000, 01000000, 11000000, 00100000, 10100000,
    // 01100000, 11100000, 00010000, …
    void sparse_follows_the_leftmost_order_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("siblings");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("8-bit field, /48s in a /40")
            << 48 << 9
            << QStringList{u"2001:db8::/48"_s, u"2001:db8:80::/48"_s, u"2001:db8:40::/48"_s, u"2001:db8:c0::/48"_s,
                   u"2001:db8:20::/48"_s, u"2001:db8:a0::/48"_s, u"2001:db8:60::/48"_s, u"2001:db8:e0::/48"_s,
                   u"2001:db8:10::/48"_s};
        QTest::newRow("4-bit field, /44s in a /40")
            << 44 << 4 << QStringList{u"2001:db8::/44"_s, u"2001:db8:80::/44"_s, u"2001:db8:40::/44"_s, u"2001:db8:c0::/44"_s};
    }

    void sparse_follows_the_leftmost_order()
    {
        QFETCH(int, length);
        QFETCH(int, siblings);
        QFETCH(QStringList, blocks);
        std::vector<TreeRequirement> tree;
        for (int k = 0; k < siblings; ++k) {
            TreeRequirement r;
            r.name = r.path = u"s%1"_s.arg(k);
            r.prefix_length = length;
            tree.push_back(r);
        }
        const TreePlan plan = netcalc::vlsm::make_tree_plan(128, {block6(u"2001:db8::/40"_s)}, tree,
            {.align = false, .placement = Placement::sparse});
        QStringList got;
        for (const auto& subnet : plan.subnets)
            got.append(text_of(subnet.block, 128));
        QCOMPARE(got, blocks);
    }

    void matches_the_reference_on_random_trees_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("align");
        QTest::addColumn<bool>("sparse");
        for (const int width : {32, 128}) {
            for (const bool align : {false, true}) {
                for (const bool sparse : {false, true}) {
                    QTest::addRow("IPv%d%s%s", width == 32 ? 4 : 6, align ? " aligned" : "", sparse ? " sparse" : " packed")
                        << width << align << sparse;
                }
            }
        }
    }

    void matches_the_reference_on_random_trees()
    {
        QFETCH(int, width);
        QFETCH(bool, align);
        QFETCH(bool, sparse);
        std::mt19937 random(20270104u + unsigned(width) + (align ? 1 : 0) + (sparse ? 2 : 0));
        const TreeBlock pool = width == 128 ? block6(u"2001:db8:5::/48"_s) : TreeBlock{0x0A000000u, 18};
        const int unit_length = width == 128 ? 64 : 32;
        const Placement placement = sparse ? Placement::sparse : Placement::packed;
        int unplaced = 0;
        for (int trial = 0; trial < 150; ++trial) {
            const std::vector<TreeRequirement> tree = random_tree(random, width);
            const TreePlan plan = netcalc::vlsm::make_tree_plan(width, {pool}, tree, {.align = align, .placement = placement});
            ReferencePlanner reference(width, unit_length, align, placement);
            QCOMPARE(placement_of(plan), reference.plan(pool, tree));
            check_invariants(plan);
            if (QTest::currentTestFailed())
                return;
            unplaced += int(plan.unplaced.size());
        }
        QVERIFY(unplaced > 0); // the trees sometimes overflow their parents
    }

    // A level of 1,500 siblings of mixed sizes, as a long list is sorted
    // largest first, against the reference in both placements.
    void a_long_level_matches_the_reference()
    {
        std::mt19937 random(1500u);
        std::vector<TreeRequirement> tree;
        for (int k = 0; k < 1500; ++k) {
            TreeRequirement r;
            r.name = r.path = u"n%1"_s.arg(k);
            r.line = k + 1;
            r.prefix_length = std::uniform_int_distribution<int>(60, 64)(random);
            tree.push_back(r);
        }
        const TreeBlock pool = block6(u"2001:db8:5::/48"_s);
        for (const Placement placement : {Placement::packed, Placement::sparse}) {
            const TreePlan plan = netcalc::vlsm::make_tree_plan(128, {pool}, tree, {.align = false, .placement = placement});
            ReferencePlanner reference(128, 64, false, placement);
            QCOMPARE(placement_of(plan), reference.plan(pool, tree));
        }
    }

    // Pool blocks that touch make one for doubling and free space, and an
    // IPv4 packed top level uses them together as the flat planner does.
    void touching_pool_blocks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("can_double");
        QTest::newRow("two /25s hold a /24") << 24 << u"10.0.0.0/24"_s << 0;
        QTest::newRow("a /26 doubles across them") << 26 << u"10.0.0.0/26"_s << 2;
    }

    void touching_pool_blocks()
    {
        QFETCH(int, length);
        QFETCH(QString, block);
        QFETCH(int, can_double);
        std::vector<TreeRequirement> tree(1);
        tree[0].name = tree[0].path = u"A"_s;
        tree[0].prefix_length = length;
        const TreePlan plan = netcalc::vlsm::make_tree_plan(32, {{0x0A000000u, 25}, {0x0A000080u, 25}}, tree, {});
        QCOMPARE(plan.subnets.size(), std::size_t(1));
        QCOMPARE(text_of(plan.subnets[0].block, 32), block);
        QCOMPARE(plan.subnets[0].can_double, can_double);
        check_invariants(plan);
    }

    // Two halves of the IPv6 space make a parent of all of it, 2^128
    // addresses, which no 128-bit count holds.
    void a_parent_of_the_whole_ipv6_space()
    {
        const auto input = netcalc::vlsm::read_tree_requirements(u"x/y=/1\nx/z=/1"_s, 128);
        const TreePlan plan = netcalc::vlsm::make_tree_plan(128, {block6(u"::/0"_s)}, input.requirements, {});
        QStringList got;
        for (const auto& subnet : plan.subnets)
            got.append(text_of(subnet.block, 128));
        QCOMPARE(got, (QStringList{u"::/0"_s, u"::/1"_s, u"8000::/1"_s}));
        QVERIFY(plan.free.empty());
    }

    // Python's ipaddress on IPv6 plans: every block a network without host
    // bits, inside its parent, apart from its siblings, its size in /64s;
    // each parent less its children (address_exclude, collapse_addresses)
    // the plan's free space. A fixed tree and random ones, both placements.
    void ipv6_blocks_and_free_space_agree_with_python()
    {
        const QString python = QStandardPaths::findExecutable(u"python3"_s);
        if (python.isEmpty())
            QSKIP("no python3");
        std::vector<std::vector<TreeRequirement>> trees{netcalc::vlsm::read_tree_requirements(
            u"华北\n  北京 /48\n    销售部 12\n    人事部 /60\n  天津\n    仓库 300\n    门店 3\n华南 /40"_s, 128)
                                                            .requirements};
        std::mt19937 random(5318u);
        for (int k = 0; k < 3; ++k)
            trees.push_back(random_tree(random, 128));
        const QString script = u"import ipaddress, sys\n"
                               "for line in sys.stdin:\n"
                               "    outer, *inner = line.split()\n"
                               "    o = ipaddress.ip_network(outer)\n"
                               "    blocks = [ipaddress.ip_network(b) for b in inner]\n"
                               "    bad = [str(b) for b in blocks if not b.subnet_of(o)]\n"
                               "    bad += [f'{a}~{b}' for i, a in enumerate(blocks) for b in blocks[i + 1:] if a.overlaps(b)]\n"
                               "    left = [o]\n"
                               "    for b in blocks:\n"
                               "        left = [r for x in left for r in (x.address_exclude(b) if b.subnet_of(x) else [x])]\n"
                               "    free = ' '.join(str(n) for n in sorted(ipaddress.collapse_addresses(left)))\n"
                               "    counts = ' '.join(str(b.num_addresses >> 64) for b in blocks)\n"
                               "    print(free + '|' + counts + ('|bad ' + ' '.join(bad) if bad else ''))\n"_s;
        for (std::size_t t = 0; t < trees.size(); ++t) {
            for (const Placement placement : {Placement::packed, Placement::sparse}) {
                const TreePlan plan = netcalc::vlsm::make_tree_plan(
                    128, {block6(t == 0 ? u"2001:db8::/32"_s : u"2001:db8:5::/48"_s)}, trees[t], {.align = t == 0, .placement = placement});
                if (t == 0)
                    QCOMPARE(plan.unplaced.size(), std::size_t(0));
                QString lines;
                QStringList expected;
                std::vector<std::optional<std::size_t>> containers{std::nullopt};
                for (std::size_t s = 0; s < plan.subnets.size(); ++s)
                    containers.push_back(s);
                for (const auto& container : containers) {
                    const TreeBlock outer = container ? plan.subnets[*container].block : plan.pool[0];
                    std::optional<std::size_t> parent;
                    if (container)
                        parent = plan.subnets[*container].requirement;
                    lines += text_of(outer, 128);
                    QStringList counts;
                    for (const auto& subnet : plan.subnets) {
                        if (plan.requirements[subnet.requirement].parent == parent) {
                            lines += u' ' + text_of(subnet.block, 128);
                            counts.append(netcalc::vlsm::block_count_text(128, subnet.block.prefix_length, true));
                        }
                    }
                    lines += u'\n';
                    QStringList free;
                    for (const TreeBlock& b : netcalc::vlsm::free_within(plan, container))
                        free.append(text_of(b, 128));
                    expected.append(free.join(u' ') + u'|' + counts.join(u' '));
                }
                const QString answer = netcalc::test::oracle_output(python, {u"-c"_s, script}, lines);
                QCOMPARE(answer.split(u'\n'), expected);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestVlsmTree)
#include "test_vlsm_tree.moc"
