// The IPv6 calculator against independent tools on many random inputs:
// Python's ipaddress for reading, canonical text, networks, counts,
// subnets and reverse zones; python3-netaddr and ipv6calc for EUI-64 and
// for the IPv4 addresses inside 6to4, Teredo and ISATAP addresses. A tool
// that is not installed skips its rows. (Debian 12's Python writes an
// IPv4-mapped address in hex, so mapped addresses are compared by value.)

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/ipv6/embedded_ipv4.h"
#include "core/ipv6/interface_id.h"
#include "core/ipv6/reverse_dns.h"
#include "core/ipv6/subnet_split.h"
#include "tests/support/test_locale.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::ipv6::Uint128;

namespace {

QString run(const QString& program, const QStringList& arguments, const QString& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return u"failed: "_s + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first Python that can import `module`, or empty.
QString python_with(const QString& module)
{
    for (const QString& candidate : {u"python3"_s, u"/usr/bin/python3"_s}) {
        const QString path = QStandardPaths::findExecutable(candidate);
        if (!path.isEmpty() && !run(path, {u"-c"_s, u"import "_s + module}).startsWith(u"failed"_s))
            return path;
    }
    return {};
}

QString hex_group(quint16 value, bool padded, bool upper)
{
    QString text = QString::number(value, 16);
    if (padded)
        text = text.rightJustified(4, u'0');
    return upper ? text.toUpper() : text;
}

// An address written in one of the ways RFC 4291 allows: zero groups
// likely (so runs to compress), leading zeros, either case, sometimes "::"
// over a run of zeros, sometimes a dotted tail.
QString random_address_text(QRandomGenerator& random)
{
    std::array<quint16, 8> groups{};
    for (quint16& group : groups) {
        const quint32 pick = random.bounded(10u);
        group = pick < 4 ? 0 : pick < 6 ? quint16(random.bounded(16u)) : quint16(random.bounded(65536u));
    }
    if (random.bounded(8u) == 0) { // IPv4-mapped
        groups = {0, 0, 0, 0, 0, 0xFFFF, quint16(random.bounded(65536u)), quint16(random.bounded(65536u))};
    }
    const bool padded = random.bounded(4u) == 0;
    const bool upper = random.bounded(3u) == 0;
    const bool dotted = random.bounded(4u) == 0;
    const int written = dotted ? 6 : 8;
    // A run of zero groups to compress, chosen at random among the runs.
    int gap_start = -1, gap_end = -1;
    if (random.bounded(4u) != 0) {
        std::vector<std::pair<int, int>> runs;
        for (int i = 0; i < written;) {
            if (groups[i] != 0) {
                ++i;
                continue;
            }
            int j = i;
            while (j < written && groups[j] == 0)
                ++j;
            // Any part of the run may be compressed.
            const int from = i + int(random.bounded(quint32(j - i)));
            const int to = from + 1 + int(random.bounded(quint32(j - from)));
            runs.push_back({from, to});
            i = j;
        }
        if (!runs.empty()) {
            const auto run = runs[random.bounded(quint32(runs.size()))];
            gap_start = run.first;
            gap_end = run.second;
        }
    }
    QStringList head, tail;
    for (int i = 0; i < written; ++i) {
        if (i >= gap_start && i < gap_end)
            continue;
        (gap_start >= 0 && i >= gap_end ? tail : head).append(hex_group(groups[i], padded, upper));
    }
    if (dotted) {
        const QString v4 = netcalc::address::dotted(quint32(groups[6]) << 16 | groups[7]);
        (gap_start >= 0 ? tail : head).append(v4);
    }
    if (gap_start < 0)
        return head.join(u':');
    return head.join(u':') + u"::"_s + tail.join(u':');
}

const QString python_read = uR"(import ipaddress, sys
for line in sys.stdin.read().split('\n'):
    if not line:
        continue
    try:
        n = ipaddress.IPv6Network(line, strict=False)
        a = ipaddress.IPv6Interface(line).ip
        print(int(a), str(a), a.exploded, n.network_address, n.broadcast_address, n.num_addresses)
    except ValueError:
        print('refused')
)"_s;

QString ours_read(const QString& line)
{
    const auto read = netcalc::ipv6::read_address6(line, 128);
    if (!read)
        return u"refused"_s;
    const auto input = read.value();
    const bool mapped = (input.address >> 32) == 0xFFFF;
    // Python's text for a mapped address is hex: compare the value there.
    QString text = mapped ? u"mapped"_s : netcalc::ipv6::canonical_text(input.address);
    return netcalc::address::decimal_text(input.address) + u' ' + text + u' ' + netcalc::ipv6::full_text(input.address)
        + u' ' + netcalc::ipv6::canonical_text(netcalc::ipv6::network_of(input.address, input.length)) + u' '
        + netcalc::ipv6::canonical_text(netcalc::ipv6::last_of(input.address, input.length)) + u' '
        + netcalc::ipv6::address_count_text(input.length);
}

QString python_line_for_mapped(QString line)
{
    QStringList fields = line.split(u' ');
    if (fields.size() == 6 && fields[2].startsWith(u"0000:0000:0000:0000:0000:ffff:"_s))
        fields[1] = u"mapped"_s;
    // Network and last address of a mapped address come out in hex too.
    for (int i = 3; i <= 4 && fields.size() == 6; ++i) {
        const auto value = netcalc::ipv6::read_plain_address6(fields[i]);
        if (value)
            fields[i] = netcalc::ipv6::canonical_text(*value);
    }
    return fields.join(u' ');
}

} // namespace

class TestIpv6Oracles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void reading_and_text_against_ipaddress()
    {
        const QString python = python_with(u"ipaddress"_s);
        if (python.isEmpty())
            QSKIP("no python3");
        QRandomGenerator random(6);
        QStringList lines;
        for (int i = 0; i < 4000; ++i) {
            QString line = random_address_text(random);
            if (random.bounded(2u) == 0)
                line += u'/' + QString::number(random.bounded(129u));
            lines.append(line);
        }
        // Strings of the characters addresses are made of, mostly wrong:
        // both must refuse the same ones and read the rest alike.
        const QString alphabet = u"0123456789abcdefABCDEF:::..g"_s;
        for (int i = 0; i < 6000; ++i) {
            QString line;
            const int length = 2 + int(random.bounded(30u));
            for (int c = 0; c < length; ++c)
                line += alphabet[random.bounded(quint32(alphabet.size()))];
            lines.append(line);
        }
        // Near misses of valid addresses: one character dropped or doubled.
        for (int i = 0; i < 4000; ++i) {
            QString line = random_address_text(random);
            const qsizetype at = random.bounded(quint32(line.size()));
            if (random.bounded(2u) == 0)
                line.remove(at, 1);
            else
                line.insert(at, line[at]);
            lines.append(line);
        }
        const QStringList theirs = run(python, {u"-c"_s, python_read}, lines.join(u'\n') + u'\n').split(u'\n');
        QVERIFY2(theirs.size() >= lines.size(), qPrintable(theirs.value(0)));
        int read = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(ours_read(lines[i]) + u"  ← "_s + lines[i], python_line_for_mapped(theirs[i]) + u"  ← "_s + lines[i]);
            read += theirs[i] != u"refused"_s;
        }
        QVERIFY(read > 5000); // the valid ones were valid
    }

    void subnets_and_zones_against_ipaddress()
    {
        const QString python = python_with(u"ipaddress"_s);
        if (python.isEmpty())
            QSKIP("no python3");
        QRandomGenerator random(64);
        QStringList lines;
        QStringList ours;
        for (int i = 0; i < 300; ++i) {
            const int length = int(random.bounded(125u));
            const int new_length = length + 1 + int(random.bounded(quint32(std::min(12, 128 - length))));
            const Uint128 address = Uint128(random.generate64()) << 64 | random.generate64();
            const netcalc::ipv6::Block6 block = netcalc::ipv6::block_of(address, length);
            const int bits = new_length - length;
            const quint32 index = random.bounded(quint32(std::min(1 << bits, 500)));
            const auto split = (netcalc::ipv6::split_block(block, new_length)).value();
            lines.append(netcalc::ipv6::block_text(block) + u' ' + QString::number(new_length) + u' '
                + QString::number(index));
            ours.append(netcalc::ipv6::block_text(netcalc::ipv6::subnet_at(split, index)) + u' '
                + netcalc::ipv6::subnet_total_text(split) + u' '
                + netcalc::ipv6::reverse_zones(block).join(u','));
        }
        const QString script = uR"(import ipaddress, itertools, sys
for line in sys.stdin.read().split('\n'):
    if not line:
        continue
    text, new, k = line.split()
    net = ipaddress.IPv6Network(text)
    sub = next(itertools.islice(net.subnets(new_prefix=int(new)), int(k), None))
    n = (net.prefixlen + 3) // 4
    zones = ['.'.join(z.network_address.reverse_pointer.split('.')[32 - n:]) for z in net.subnets(new_prefix=4 * n)]
    print(sub, 2 ** (int(new) - net.prefixlen), ','.join(zones))
)"_s;
        const QStringList theirs = run(python, {u"-c"_s, script}, lines.join(u'\n') + u'\n').split(u'\n');
        QVERIFY2(theirs.size() >= lines.size(), qPrintable(theirs.value(0)));
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(ours[i] + u"  ← "_s + lines[i], python_line_for_mapped(theirs[i]) + u"  ← "_s + lines[i]);
    }

    void eui64_against_netaddr()
    {
        const QString python = python_with(u"netaddr"_s);
        if (python.isEmpty())
            QSKIP("no python3-netaddr");
        QRandomGenerator random(48);
        QStringList macs;
        QStringList ours;
        for (int i = 0; i < 500; ++i) {
            const netcalc::ipv6::Mac mac = random.generate64() & 0xFFFFFFFFFFFFull;
            macs.append(netcalc::ipv6::mac_text(mac));
            const auto steps = netcalc::ipv6::eui64_steps(mac);
            ours.append(netcalc::ipv6::canonical_text(netcalc::ipv6::link_local_address(steps.interface_id)));
        }
        const QString script = uR"(import netaddr, sys
for line in sys.stdin.read().split():
    print(netaddr.EUI(line).ipv6_link_local())
)"_s;
        const QStringList theirs = run(python, {u"-c"_s, script}, macs.join(u'\n') + u'\n').split(u'\n');
        QVERIFY2(theirs.size() >= macs.size(), qPrintable(theirs.value(0)));
        for (qsizetype i = 0; i < macs.size(); ++i)
            QCOMPARE(ours[i] + u"  ← "_s + macs[i], theirs[i] + u"  ← "_s + macs[i]);
    }

    void eui64_against_ipv6calc()
    {
        const QString ipv6calc = QStandardPaths::findExecutable(u"ipv6calc"_s);
        if (ipv6calc.isEmpty())
            QSKIP("no ipv6calc");
        QRandomGenerator random(49);
        for (int i = 0; i < 12; ++i) {
            const netcalc::ipv6::Mac mac = random.generate64() & 0xFFFFFFFFFFFFull;
            const auto steps = netcalc::ipv6::eui64_steps(mac);
            const QString theirs = run(ipv6calc, {u"-q"_s, u"--in"_s, u"mac"_s, u"--out"_s, u"eui64"_s,
                netcalc::ipv6::mac_text(mac)}).trimmed();
            // ipv6calc drops the first group's leading zeros.
            const QString ours = netcalc::ipv6::canonical_text(steps.interface_id).remove(u"::"_s);
            const auto theirs_value = netcalc::ipv6::read_plain_address6(QString(u"::"_s + theirs));
            QVERIFY2(theirs_value.ok(), qPrintable(theirs));
            QVERIFY2(theirs_value.value() == steps.interface_id, qPrintable(theirs + u" ≠ "_s + ours));
        }
    }

    void embedded_ipv4_against_ipv6calc_data()
    {
        QTest::addColumn<QString>("address");
        QRandomGenerator random(4);
        for (int i = 0; i < 4; ++i) {
            const quint32 v4 = random.generate() | 0x01000000u;
            const Uint128 six_to_four = Uint128(0x2002) << 112 | Uint128(v4) << 80 | random.generate64();
            const Uint128 isatap = Uint128(0xFE80) << 112 | Uint128(0x5EFE) << 32 | v4;
            const Uint128 isatap_universal = Uint128(0x20010db8) << 96 | Uint128(0x02005EFE) << 32 | v4;
            const Uint128 teredo = Uint128(0x20010000) << 96 | Uint128(random.generate()) << 64
                | Uint128(quint32(random.bounded(65536u)) << 16 | quint32(random.bounded(65536u))) << 32 | v4;
            for (const Uint128 address : {six_to_four, isatap, isatap_universal, teredo}) {
                const QString text = netcalc::ipv6::canonical_text(address);
                QTest::newRow(qPrintable(text)) << text;
            }
        }
    }
    void embedded_ipv4_against_ipv6calc()
    {
        QFETCH(QString, address);
        const QString ipv6calc = QStandardPaths::findExecutable(u"ipv6calc"_s);
        if (ipv6calc.isEmpty())
            QSKIP("no ipv6calc");
        const QStringList lines = run(ipv6calc, {u"-q"_s, u"-i"_s, u"-m"_s, address}).split(u'\n');
        // IPV4_SOURCE[a.b.c.d]=6TO4 | ISATAP | TEREDO-CLIENT | TEREDO-SERVER; TEREDO_PORT_CLIENT=n
        QMap<QString, QString> sources;
        QString port;
        for (const QString& line : lines) {
            if (line.startsWith(u"IPV4_SOURCE["_s)) {
                const qsizetype close = line.indexOf(u']');
                sources[line.sliced(line.indexOf(u'=') + 1)] = line.sliced(12, close - 12);
            } else if (line.startsWith(u"TEREDO_PORT_CLIENT="_s)) {
                port = line.sliced(19);
            }
        }
        const auto ours = netcalc::ipv6::embedded_ipv4((netcalc::ipv6::read_plain_address6(address)).value());
        QVERIFY(ours.has_value());
        if (ours->kind == u"teredo") {
            QCOMPARE(netcalc::address::dotted(ours->ipv4), sources.value(u"TEREDO-CLIENT"_s));
            QCOMPARE(netcalc::address::dotted(ours->server), sources.value(u"TEREDO-SERVER"_s));
            QCOMPARE(QString::number(ours->port), port);
        } else {
            const QString kind = ours->kind == u"6to4" ? u"6TO4"_s : u"ISATAP"_s;
            QCOMPARE(netcalc::address::dotted(ours->ipv4), sources.value(kind));
        }
    }
};

QTEST_GUILESS_MAIN(TestIpv6Oracles)
#include "test_ipv6_oracles.moc"
