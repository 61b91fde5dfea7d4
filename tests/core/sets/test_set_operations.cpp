// Set operations of both families checked against independent answers:
// Python's ipaddress (collapse_addresses, address_exclude) on random lists
// of both families, bitmaps of small spaces of both, every pair of lines
// for the overlaps, and the object groups as the vendors' references write
// them.

#include "core/ipv6/address6.h"
#include "core/sets/group_name.h"
#include "core/sets/set_operation.h"
#include "core/sets/set_text.h"
#include "tests/support/test_locale.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;

namespace {

// Random items of both families: IPv4 in 10.0.0.0/22, IPv6 near the top of
// the space and near ::, hosts, blocks and ranges.
QStringList random_lines(QRandomGenerator& random, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const quint32 kind = random.bounded(6u);
        const quint32 offset = random.bounded(1024u);
        const quint32 span = random.bounded(64u);
        if (kind < 3) {
            const address::Address first = 0x0A000000u | offset;
            if (kind == 0)
                lines.append(address::dotted(first));
            else if (kind == 1)
                lines.append(address::dotted(first) + u'/' + QString::number(22 + int(random.bounded(11u))));
            else
                lines.append(address::dotted(first) + u'-' + address::dotted(std::min(first + span, 0x0A0003FFu)));
        } else {
            const address::Uint128 base = random.bounded(2u) ? ~address::Uint128(0) - 1023 : 0;
            const address::Uint128 first = base + offset;
            if (kind == 3)
                lines.append(ipv6::canonical_text(first));
            else if (kind == 4)
                lines.append(ipv6::canonical_text(first) + u'/' + QString::number(118 + int(random.bounded(11u))));
            else
                lines.append(ipv6::canonical_text(first) + u'-' + ipv6::canonical_text(first + std::min(span, 1023 - offset)));
        }
    }
    return lines;
}

QString blocks_text(const sets::SetResult& result)
{
    QStringList out;
    if (result.v4)
        for (const auto& block : result.v4->blocks())
            out.append(address::cidr_text(block));
    if (result.v6)
        for (const auto& block : result.v6->blocks())
            out.append(ipv6::block_text(block));
    return out.join(u' ');
}

// Reads A and B (split by a line "---"), prints one line per operation.
const QString python_operations = uR"(import ipaddress, sys
text = sys.stdin.read().split('---\n')
def nets(lines):
    out = []
    for line in lines.split('\n'):
        if not line:
            continue
        if '-' in line:
            a, b = line.split('-')
            out += ipaddress.summarize_address_range(ipaddress.ip_address(a), ipaddress.ip_address(b))
        else:
            out.append(ipaddress.ip_network(line, strict=False))
    return out
def minus(xs, ys):
    result = []
    for x in xs:
        pieces = [x]
        for y in ys:
            if y.version != x.version:
                continue
            kept = []
            for p in pieces:
                if not p.overlaps(y):
                    kept.append(p)
                elif p.subnet_of(y):
                    pass
                else:
                    kept += list(p.address_exclude(y))
            pieces = kept
        result += pieces
    return result
def collapse(xs):
    v4 = [x for x in xs if x.version == 4]
    v6 = [x for x in xs if x.version == 6]
    return ' '.join(str(n) for n in list(ipaddress.collapse_addresses(v4)) + list(ipaddress.collapse_addresses(v6)))
a, b = nets(text[0]), nets(text[1])
whole = [ipaddress.ip_network('0.0.0.0/0')] if any(x.version == 4 for x in a) else []
whole += [ipaddress.ip_network('::/0')] if any(x.version == 6 for x in a) else []
print(collapse(a + b))
print(collapse(minus(a, minus(a, b))))
print(collapse(minus(a, b)))
print(collapse(minus(b, a)))
print(collapse(minus(a, b) + minus(b, a)))
print(collapse(minus(whole, a)))
)"_s;


// A small-space model of a set of one family: a bitmap of each window of
// 1024 addresses, and whether every address outside the windows is in it
// (a complement). The lists' items all lie in the windows.
template <class F>
struct Model
{
    using Bits = typename F::Bits;
    std::vector<Bits> bases;             // each window's first address
    std::vector<std::vector<bool>> bits; // one bitmap a window
    bool outside = false;

    // Whether every address of first..last is in the set.
    bool holds(Bits first, Bits last) const
    {
        Bits inside = 0; // addresses of first..last inside the windows
        for (std::size_t w = 0; w < bases.size(); ++w) {
            const Bits top = bases[w] + 1023;
            if (last < bases[w] || first > top)
                continue;
            const Bits from = std::max(first, bases[w]);
            const Bits to = std::min(last, top);
            for (Bits a = from;; ++a) {
                if (!bits[w][std::size_t(a - bases[w])])
                    return false;
                if (a == to)
                    break;
            }
            inside += to - from + 1;
        }
        const bool whole_space = first == 0 && last == ~Bits(0);
        return outside || (!whole_space && last - first + 1 == inside);
    }
};

// Random items of one family in its windows, each line's text and the
// model of the list.
template <class F>
QStringList small_lines(QRandomGenerator& random, int count, Model<F>& model)
{
    using Bits = typename F::Bits;
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const std::size_t w = random.bounded(quint32(model.bases.size()));
        const quint32 kind = random.bounded(3u);
        Bits first = model.bases[w] + random.bounded(1024u);
        Bits last = first;
        QString text;
        auto address_text = [](Bits a) {
            if constexpr (F::width == 32)
                return address::dotted(a);
            else
                return ipv6::canonical_text(a);
        };
        if (kind == 1) {
            const int host_bits = int(random.bounded(11u)); // within the window
            first &= address::netmask_of<F>(F::width - host_bits);
            last = first | ~address::netmask_of<F>(F::width - host_bits);
            text = address_text(first) + u'/' + QString::number(F::width - host_bits);
        } else if (kind == 2) {
            last = first + std::min<Bits>(random.bounded(64u), model.bases[w] + 1023 - first);
            text = address_text(first) + u'-' + address_text(last);
        } else {
            text = address_text(first);
        }
        for (Bits a = first;; ++a) {
            model.bits[w][std::size_t(a - model.bases[w])] = true;
            if (a == last)
                break;
        }
        lines.append(text);
    }
    return lines;
}

template <class F>
Model<F> empty_model(std::vector<typename F::Bits> bases)
{
    Model<F> model;
    model.bits.assign(bases.size(), std::vector<bool>(1024, false));
    model.bases = std::move(bases);
    return model;
}

// The result is exactly the model's set, as its fewest blocks: each block
// held by the model and its parent not, the blocks in order and disjoint,
// and every address of the windows in the result as the model says.
template <class F>
void check_against_model(const address::Set<F>& result, const Model<F>& model)
{
    using Bits = typename F::Bits;
    const std::vector<address::Block<F>> blocks = result.blocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const address::Block<F>& block = blocks[i];
        QVERIFY(model.holds(block.network, block.last()));
        if (block.prefix_length > 0) {
            const Bits parent = block.network & address::netmask_of<F>(block.prefix_length - 1);
            QVERIFY(!model.holds(parent, parent | ~address::netmask_of<F>(block.prefix_length - 1)));
        }
        if (i > 0)
            QVERIFY(blocks[i - 1].last() < block.network);
    }
    for (std::size_t w = 0; w < model.bases.size(); ++w) {
        for (std::size_t offset = 0; offset < 1024; ++offset)
            QCOMPARE(result.contains(model.bases[w] + Bits(offset)), bool(model.bits[w][offset]));
    }
    // Next to the windows, outside them: everything (a complement) or nothing.
    for (const Bits base : model.bases) {
        if (base > 0)
            QCOMPARE(result.contains(base - 1), model.outside);
        if (base + 1023 != ~Bits(0))
            QCOMPARE(result.contains(base + 1024), model.outside);
    }
}

template <class F>
Model<F> combined(const Model<F>& a, const Model<F>& b, sets::Operation operation)
{
    Model<F> out = a;
    for (std::size_t w = 0; w < a.bases.size(); ++w) {
        for (std::size_t i = 0; i < 1024; ++i) {
            const bool x = a.bits[w][i];
            const bool y = b.bits[w][i];
            bool z = false;
            switch (operation) {
            case sets::Operation::united: z = x || y; break;
            case sets::Operation::intersected: z = x && y; break;
            case sets::Operation::a_minus_b: z = x && !y; break;
            case sets::Operation::b_minus_a: z = y && !x; break;
            case sets::Operation::symmetric_difference: z = x != y; break;
            case sets::Operation::complement: z = !x; break;
            }
            out.bits[w][i] = z;
        }
    }
    out.outside = operation == sets::Operation::complement;
    return out;
}

} // namespace

class TestSetOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Every operation, both families, against Python's ipaddress.
    void operations_match_ipaddress_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::newRow("few") << 1u << 5;
        QTest::newRow("some") << 2u << 30;
        QTest::newRow("many") << 3u << 120;
        QTest::newRow("many, other seed") << 4u << 120;
    }

    void operations_match_ipaddress()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        if (QStandardPaths::findExecutable(u"python3"_s).isEmpty())
            QSKIP("python3 is not installed");
        QRandomGenerator random(seed);
        const QStringList a_lines = random_lines(random, count);
        const QStringList b_lines = random_lines(random, count);
        QProcess python;
        python.start(u"python3"_s, {u"-c"_s, python_operations});
        python.write((a_lines.join(u'\n') + u"\n---\n"_s + b_lines.join(u'\n') + u'\n').toUtf8());
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QStringList expected = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
        const sets::SetList a = sets::read_set_list(a_lines.join(u'\n'));
        const sets::SetList b = sets::read_set_list(b_lines.join(u'\n'));
        QCOMPARE(a.bad_line_count + b.bad_line_count, 0);
        const sets::Operation operations[] = {sets::Operation::united, sets::Operation::intersected,
            sets::Operation::a_minus_b, sets::Operation::b_minus_a, sets::Operation::symmetric_difference,
            sets::Operation::complement};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(blocks_text(sets::compute(operations[i], a, b)), expected.value(i));
    }

    // Every operation, both families, against bitmaps of small spaces:
    // IPv4 10.0.0.0/22, IPv6 the first and the last 1024 addresses of
    // the space (where a complement reaches both ends).
    void operations_match_bitmaps_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::newRow("one item each") << 11u << 1;
        QTest::newRow("few") << 12u << 4;
        QTest::newRow("some") << 13u << 25;
        QTest::newRow("dense") << 14u << 150;
    }

    void operations_match_bitmaps()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QRandomGenerator random(seed);
        const sets::Operation operations[] = {sets::Operation::united, sets::Operation::intersected,
            sets::Operation::a_minus_b, sets::Operation::b_minus_a, sets::Operation::symmetric_difference,
            sets::Operation::complement};
        for (int round = 0; round < 20; ++round) {
            Model<address::V4> a4 = empty_model<address::V4>({0x0A000000u});
            Model<address::V4> b4 = a4;
            Model<address::V6> a6 = empty_model<address::V6>({0, ~address::Uint128(0) - 1023});
            Model<address::V6> b6 = a6;
            const QStringList a_lines = small_lines(random, count, a4) + small_lines(random, count, a6);
            const QStringList b_lines = small_lines(random, count, b4) + small_lines(random, count, b6);
            const sets::SetList a = sets::read_set_list(a_lines.join(u'\n'));
            const sets::SetList b = sets::read_set_list(b_lines.join(u'\n'));
            QCOMPARE(a.bad_line_count + b.bad_line_count, 0);
            for (const sets::Operation operation : operations) {
                const sets::SetResult result = sets::compute(operation, a, b);
                QVERIFY(result.v4 && result.v6);
                check_against_model(*result.v4, combined(a4, b4, operation));
                check_against_model(*result.v6, combined(a6, b6, operation));
                if (QTest::currentTestFailed())
                    qFatal("round %d, operation %d", round, int(operation));
            }
        }
    }

    // A family absent from both lists has no result; present in one, it
    // has one, empty or not.
    void families_present_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("v4");
        QTest::addColumn<bool>("v6");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("IPv4 only") << u"10.0.0.0/8"_s << u"10.1.0.0/16"_s << int(sets::Operation::intersected) << true
                                   << false << u"10.1.0.0/16"_s;
        QTest::newRow("IPv6 in B only, empty meet") << u"10.0.0.0/8"_s << u"2001:db8::/32"_s
                                                    << int(sets::Operation::intersected) << true << true << u""_s;
        QTest::newRow("complement of A's families only") << u"::/1"_s << u"10.0.0.0/8"_s << int(sets::Operation::complement)
                                                         << false << true << u"8000::/1"_s;
        QTest::newRow("complement of everything") << u"any ::/0"_s << u""_s << int(sets::Operation::complement) << true
                                                  << true << u""_s;
    }

    void families_present()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, operation);
        QFETCH(bool, v4);
        QFETCH(bool, v6);
        QFETCH(QString, blocks);
        const sets::SetResult result
            = sets::compute(sets::Operation(operation), sets::read_set_list(a), sets::read_set_list(b));
        QCOMPARE(result.v4.has_value(), v4);
        QCOMPARE(result.v6.has_value(), v6);
        QCOMPARE(blocks_text(result), blocks);
    }

    // The sweep finds exactly the pairs of lines that a comparison of every
    // pair of items finds.
    void overlaps_match_every_pair_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::newRow("sparse") << 7u << 20;
        QTest::newRow("dense") << 8u << 200;
        QTest::newRow("several items a line") << 9u << 60;
    }

    void overlaps_match_every_pair()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QRandomGenerator random(seed);
        for (int round = 0; round < 10; ++round) {
            QStringList a_lines = random_lines(random, count);
            QStringList b_lines = random_lines(random, count);
            if (seed == 9) { // two items on each line
                for (QString& line : a_lines)
                    line += u", "_s + random_lines(random, 1).first();
            }
            const sets::SetList a = sets::read_set_list(a_lines.join(u'\n'));
            const sets::SetList b = sets::read_set_list(b_lines.join(u'\n'));
            std::vector<sets::Overlap> expected;
            for (const auto& x : a.v4)
                for (const auto& y : b.v4)
                    if (x.range.first <= y.range.last && y.range.first <= x.range.last)
                        expected.push_back({x.line, y.line});
            for (const auto& x : a.v6)
                for (const auto& y : b.v6)
                    if (x.range.first <= y.range.last && y.range.first <= x.range.last)
                        expected.push_back({x.line, y.line});
            std::sort(expected.begin(), expected.end());
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
            QVERIFY(sets::overlapping_lines(a, b) == expected);
        }
    }

    // Each format as exact text. The object groups follow: Cisco IOS
    // Security Configuration Guide: Securing the Data Plane, Release 15.1,
    // "Object Groups for ACLs" (in object-group network, "host" and a host
    // address, or a network address and its mask; IPv4 only, as the IOS XE
    // Zone-Based Policy Firewall guide's "Object Groups for ACLs" says, "IPv6
    // is not supported"); Cisco ASA 5500
    // Series Configuration Guide using the CLI, 8.2, "Configuring Object
    // Groups" (network-object host / address mask); Huawei USG "address"
    // (address object view: "address [ id ] ipv4-address mask mask-len |
    // ipv6-address mask-len"); H3C Comware 7 Security Command Reference,
    // "Object group commands" (network host address, network subnet with a
    // mask for IPv4 and a prefix length 1 to 128 for IPv6).
    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("text");
        const QString items = u"10.0.0.0/8, 192.0.2.1, 2001:db8::/32, 2001:db9::1"_s;
        QTest::newRow("lines") << int(sets::Format::lines) << items
                               << u"10.0.0.0/8\n192.0.2.1/32\n2001:db8::/32\n2001:db9::1/128"_s;
        QTest::newRow("comma") << int(sets::Format::comma) << items
                               << u"10.0.0.0/8,192.0.2.1/32,2001:db8::/32,2001:db9::1/128"_s;
        QTest::newRow("wireguard") << int(sets::Format::wireguard) << items
                                   << u"AllowedIPs = 10.0.0.0/8, 192.0.2.1/32, 2001:db8::/32, 2001:db9::1/128"_s;
        QTest::newRow("wireguard, nothing") << int(sets::Format::wireguard) << u""_s << u"AllowedIPs = "_s;
        QTest::newRow("cisco ios: IPv4 members only") << int(sets::Format::cisco) << items
                               << u"object-group network SERVERS\n 10.0.0.0 255.0.0.0\n host 192.0.2.1"_s;
        QTest::newRow("cisco ios: only IPv6 left, nothing written") << int(sets::Format::cisco) << u"2001:db8::/32"_s
                               << QString();
        QTest::newRow("cisco asa") << int(sets::Format::cisco_asa) << items
                               << u"object-group network SERVERS\n network-object 10.0.0.0 255.0.0.0\n"
                                  " network-object host 192.0.2.1\n network-object 2001:db8::/32\n"
                                  " network-object host 2001:db9::1"_s;
        QTest::newRow("huawei") << int(sets::Format::huawei) << items
                                << u"ip address-set SERVERS type object\n address 0 10.0.0.0 mask 8\n"
                                   " address 1 192.0.2.1 mask 32\n address 2 2001:db8:: 32\n address 3 2001:db9::1 128"_s;
        QTest::newRow("h3c") << int(sets::Format::h3c) << items
                             << u"object-group ip address SERVERS\n network subnet 10.0.0.0 255.0.0.0\n"
                                " network host address 192.0.2.1\nobject-group ipv6 address SERVERS\n"
                                " network subnet 2001:db8:: 32\n network host address 2001:db9::1"_s;
        QTest::newRow("h3c, the whole IPv6 space") << int(sets::Format::h3c) << u"::/0"_s
                                                   << u"object-group ipv6 address SERVERS\n network subnet :: 1\n"
                                                      " network subnet 8000:: 1"_s;
    }

    // The names the object groups take. Cisco ASA: "Object names are
    // limited to 64 characters, including letters, numbers, and these
    // characters: .!@#$%^&()-_{}" (ASA 9.2 Firewall Configuration Guide,
    // "Objects for Access Control"); H3C: object-group-name "a
    // case-insensitive string of 1 to 31 characters" (H3C S9820-G & S9825-G
    // & S9855-G Security Command Reference, "Object group commands").
    void group_names_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty: taken
        QTest::newRow("cisco asa, its own punctuation") << int(sets::Format::cisco_asa) << u"web_{1}.net-(a)"_s << QString();
        QTest::newRow("cisco asa, 64 characters") << int(sets::Format::cisco_asa) << QString(64, u'a') << QString();
        QTest::newRow("cisco asa, 65 characters") << int(sets::Format::cisco_asa) << QString(65, u'a')
            << u"Cisco ASA 地址组的名称最多 64 个字符"_s;
        QTest::newRow("cisco asa, a slash") << int(sets::Format::cisco_asa) << u"a/b"_s
            << u"Cisco ASA 地址组的名称只能含字母、数字和 .!@#$%^&()-_{}"_s;
        QTest::newRow("cisco ios, a slash is a sign") << int(sets::Format::cisco) << u"a/b"_s << QString();
        QTest::newRow("cisco ios, a blank") << int(sets::Format::cisco) << u"a b"_s
            << u"地址组的名称应为一个词：ASCII 字母、数字或符号，不含空白、引号和“?”"_s;
        QTest::newRow("h3c, 31 characters, full-width folded") << int(sets::Format::h3c) << QString(30, u'b') + u"Ｂ"_s
            << QString();
        QTest::newRow("h3c, 32 characters") << int(sets::Format::h3c) << QString(32, u'b')
            << u"H3C 地址组的名称最多 31 个字符"_s;
        QTest::newRow("huawei, a question mark") << int(sets::Format::huawei) << u"a?"_s
            << u"地址组的名称应为一个词：ASCII 字母、数字或符号，不含空白、引号和“?”"_s;
        QTest::newRow("huawei, Chinese") << int(sets::Format::huawei) << u"服务器"_s
            << u"地址组的名称应为一个词：ASCII 字母、数字或符号，不含空白、引号和“?”"_s;
        QTest::newRow("lines have no name") << int(sets::Format::lines) << u"a?"_s << QString();
    }

    void group_names()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        const notation::Parsed<QString> checked = sets::checked_group_name(sets::Format(format), name);
        QCOMPARE(checked ? QString() : checked.reason(), refusal);
    }

    // A Huawei address set numbers its members 0 to 4095 (Huawei USG CLI
    // reference, "address": "an integer ranging from 0 to 4095 for an
    // address object member ID"): 4096 blocks fit, 4097 do not.
    void group_sizes()
    {
        QCOMPARE(sets::group_size_refusal(sets::Format::huawei, 4096), std::nullopt);
        QCOMPARE(sets::group_size_refusal(sets::Format::huawei, 4097).value_or(QString()),
            u"华为地址集的成员编号为 0 到 4095，结果有 4097 个块，写不进一个地址集"_s);
        QCOMPARE(sets::group_size_refusal(sets::Format::h3c, 100000), std::nullopt);
    }

    void formats()
    {
        QFETCH(int, format);
        QFETCH(QString, items);
        QFETCH(QString, text);
        const sets::SetResult result = sets::compute(sets::Operation::united, sets::read_set_list(items), {});
        const auto v4 = result.v4 ? result.v4->blocks() : std::vector<address::CidrBlock>{};
        const auto v6 = result.v6 ? result.v6->blocks() : std::vector<address::Block<address::V6>>{};
        QCOMPARE(sets::format_blocks(v4, v6, sets::Format(format), u"SERVERS"_s).join(u'\n'), text);
        // The bytes a command writes: the same lines, each ended.
        QCOMPARE(QString::fromUtf8(sets::formatted_text(v4, v6, sets::Format(format), u"SERVERS"_s)),
            text.isEmpty() ? QString() : text + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestSetOperations)
#include "test_set_operations.moc"
