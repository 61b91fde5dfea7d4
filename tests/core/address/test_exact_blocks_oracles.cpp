// The fewest exact CIDR blocks of a set, checked against tools that compute
// them independently: Python's ipaddress.collapse_addresses, Debian's
// aggregate and netmask. A tool that is not installed skips its rows.

#include "core/address/address_items.h"
#include "tests/support/oracle.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Inputs of CIDR blocks ("a/n") and ranges ("a-b"), one a line.
QStringList random_blocks(quint32 seed, int count, quint32 base_mask, int shortest, int longest)
{
    QRandomGenerator random(seed);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const int length = shortest + int(random.bounded(quint32(longest - shortest + 1)));
        const netcalc::address::Address address = (random.generate() & ~base_mask) | 0x0A000000u;
        lines.append(netcalc::address::dotted(address & netcalc::address::netmask_of(length)) + u'/' + QString::number(length));
    }
    return lines;
}

QStringList random_ranges(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const netcalc::address::Address first = random.generate() & 0x0000FFFFu;
        const netcalc::address::Address last = std::min<quint64>(0xFFFFu, quint64(first) + random.bounded(3000u));
        lines.append(netcalc::address::dotted(first | 0xC0A80000u) + u'-' + netcalc::address::dotted(last | 0xC0A80000u));
    }
    return lines;
}

QString ours(const QStringList& lines)
{
    netcalc::address::ItemReader reader;
    for (const QString& line : lines)
        reader.add_line(line);
    QStringList out;
    for (const netcalc::address::CidrBlock& block : reader.take_set().blocks())
        out.append(netcalc::address::cidr_text(block));
    return out.join(u'\n');
}

const QString python_collapse = uR"(import ipaddress, sys
nets = []
for line in sys.stdin.read().split():
    if '-' in line:
        a, b = line.split('-')
        nets += ipaddress.summarize_address_range(ipaddress.ip_address(a), ipaddress.ip_address(b))
    else:
        nets.append(ipaddress.ip_network(line, strict=False))
print('\n'.join(str(n) for n in ipaddress.collapse_addresses(nets)))
)"_s;

bool all_blocks(const QStringList& lines)
{
    return std::none_of(lines.begin(), lines.end(), [](const QString& l) { return l.contains(u'-'); });
}

} // namespace

class TestExactBlocksOracles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void exact_blocks_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("lines");

        const QList<std::pair<const char*, QStringList>> inputs = {
            {"random /16 to /32 in 10/8", random_blocks(1, 3000, 0xFF000000u, 16, 32)},
            {"dense /20 to /26 in 10.0/16", random_blocks(2, 3000, 0xFFFF0000u, 20, 26)},
            {"random ranges in 192.168/16", random_ranges(3, 400)},
            {"adjacent halves", {u"10.0.0.0/25"_s, u"10.0.0.128/25"_s, u"10.0.1.0/24"_s, u"10.0.2.0/23"_s}},
            {"nested", {u"10.0.0.0/8"_s, u"10.1.0.0/16"_s, u"10.1.1.0/24"_s, u"10.1.1.1/32"_s}},
            {"overlapping ranges", {u"10.0.0.5-10.0.0.100"_s, u"10.0.0.50-10.0.1.3"_s, u"10.0.0.0-10.0.0.6"_s}},
            {"whole space", {u"0.0.0.0/1"_s, u"128.0.0.0/1"_s}},
            {"single hosts", {u"10.0.0.1/32"_s, u"10.0.0.2/32"_s, u"10.0.0.3/32"_s, u"10.0.0.0/32"_s}},
            {"the two ends", {u"0.0.0.0/32"_s, u"255.255.255.255/32"_s}},
            {"all but the ends", {u"0.0.0.1-255.255.255.254"_s}},
        };
        for (const auto& [name, lines] : inputs) {
            QTest::addRow("python: %s", name) << u"python3"_s << lines;
            if (all_blocks(lines))
                QTest::addRow("aggregate: %s", name) << u"aggregate"_s << lines;
            QTest::addRow("netmask: %s", name) << u"netmask"_s << lines;
        }
    }

    void exact_blocks()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, lines);
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP("the tool is not installed");
        QString expected;
        if (tool == u"python3") {
            expected = netcalc::test::oracle_output(tool, {u"-c"_s, python_collapse}, lines.join(u'\n'));
        } else if (tool == u"aggregate") {
            expected = netcalc::test::oracle_output(tool, {u"-q"_s}, lines.join(u'\n'));
        } else {
            QStringList specs = lines;
            specs.replaceInStrings(u"-"_s, u":"_s);
            expected = netcalc::test::oracle_output(tool, QStringList{u"-c"_s} + specs, QString());
            expected = expected.split(u'\n').replaceInStrings(u" "_s, QString()).join(u'\n');
        }
        QCOMPARE(ours(lines), expected);
    }
};

QTEST_GUILESS_MAIN(TestExactBlocksOracles)
#include "test_exact_blocks_oracles.moc"
