#include "core/sets/set_text.h"

#include "core/ipv6/address6.h"

#include <string>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::sets {
namespace {

using Block6 = address::Block<address::V6>;

QStringList cidr_texts(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6)
{
    QStringList texts;
    texts.reserve(qsizetype(v4.size() + v6.size()));
    for (const address::CidrBlock& block : v4)
        texts.append(address::cidr_text(block));
    for (const Block6& block : v6)
        texts.append(ipv6::block_text(block));
    return texts;
}

// Cisco IOS network object groups, IPv4 only: "host A" for one address,
// "A MASK" for a block; nothing when only IPv6 blocks are left.
QStringList ios_group(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6, const QString& name)
{
    if (v4.empty() && !v6.empty())
        return {};
    QStringList lines{u"object-group network "_s + name};
    for (const address::CidrBlock& block : v4) {
        lines.append(block.prefix_length == 32
                ? QString(u" host "_s + address::dotted(block.network))
                : QString(u" "_s + address::dotted(block.network) + u' '
                    + address::dotted(address::netmask_of(block.prefix_length))));
    }
    return lines;
}

// Cisco ASA network object groups: "network-object host A" for one address,
// "network-object A MASK" for an IPv4 block, "network-object P/L" for IPv6.
QStringList asa_group(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6, const QString& name)
{
    QStringList lines{u"object-group network "_s + name};
    for (const address::CidrBlock& block : v4) {
        lines.append(block.prefix_length == 32
                ? QString(u" network-object host "_s + address::dotted(block.network))
                : QString( u" network-object "_s + address::dotted(block.network) + u' '
                    + address::dotted(address::netmask_of(block.prefix_length))));
    }
    for (const Block6& block : v6) {
        lines.append(block.prefix_length == 128 ? QString(u" network-object host "_s + ipv6::canonical_text(block.network))
                                                : QString(u" network-object "_s + ipv6::block_text(block)));
    }
    return lines;
}

// Huawei address sets: "address ID A mask L" for IPv4, "address ID P L" for
// IPv6, the IDs from 0.
QStringList huawei_group(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6, const QString& name)
{
    QStringList lines{u"ip address-set %1 type object"_s.arg(name)};
    int id = 0;
    for (const address::CidrBlock& block : v4)
        lines.append(u" address %1 %2 mask %3"_s.arg(id++).arg(address::dotted(block.network)).arg(block.prefix_length));
    for (const Block6& block : v6)
        lines.append(u" address %1 %2 %3"_s.arg(id++).arg(ipv6::canonical_text(block.network, false)).arg(block.prefix_length));
    return lines;
}

// H3C Comware object groups, one for each family: "network host address A"
// for one address, "network subnet A MASK" for an IPv4 block and "network
// subnet P L" (L at least 1) for an IPv6 one.
QStringList h3c_groups(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6, const QString& name)
{
    QStringList lines;
    if (!v4.empty() || v6.empty()) {
        lines.append(u"object-group ip address "_s + name);
        for (const address::CidrBlock& block : v4) {
            lines.append(block.prefix_length == 32
                    ? QString(u" network host address "_s + address::dotted(block.network))
                    : QString(u" network subnet "_s + address::dotted(block.network) + u' '
                        + address::dotted(address::netmask_of(block.prefix_length))));
        }
    }
    if (!v6.empty()) {
        lines.append(u"object-group ipv6 address "_s + name);
        for (const Block6& block : v6) {
            if (block.prefix_length == 128) {
                lines.append(u" network host address "_s + ipv6::canonical_text(block.network));
            } else if (block.prefix_length == 0) { // the shortest length its subnet takes is 1
                lines.append(u" network subnet :: 1"_s);
                lines.append(u" network subnet 8000:: 1"_s);
            } else {
                lines.append(u" network subnet %1 %2"_s.arg(ipv6::canonical_text(block.network, false)).arg(block.prefix_length));
            }
        }
    }
    return lines;
}

// Appends "P/L" of each block, `separator` between them.
void append_cidr_texts(std::string& out, const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6,
    std::string_view separator)
{
    bool first = true;
    for (const address::CidrBlock& block : v4) {
        if (!first)
            out.append(separator);
        first = false;
        address::append_dotted(out, block.network);
        out.push_back('/');
        if (block.prefix_length >= 10)
            out.push_back(char('0' + block.prefix_length / 10));
        out.push_back(char('0' + block.prefix_length % 10));
    }
    for (const Block6& block : v6) {
        if (!first)
            out.append(separator);
        first = false;
        out.append(ipv6::block_text(block).toStdString());
    }
}

} // namespace

std::optional<QString> group_size_refusal(Format format, std::size_t blocks)
{
    constexpr std::size_t huawei_members = 4096; // "address [ id ]", id 0 to 4095
    if (format == Format::huawei && blocks > huawei_members)
        return u"华为地址集的成员编号为 0 到 %1，结果有 %2 个块，写不进一个地址集"_s.arg(huawei_members - 1).arg(blocks);
    return std::nullopt;
}

std::optional<QString> unwritten_family_note(Format format, std::size_t v6_blocks)
{
    if (format == Format::cisco && v6_blocks > 0)
        return u"Cisco IOS 的 object-group network 只收 IPv4 地址，结果的 %1 个 IPv6 块未写出"_s.arg(v6_blocks);
    return std::nullopt;
}

QByteArray formatted_text(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6, Format format,
    const QString& name)
{
    std::string out;
    switch (format) {
    case Format::lines:
        out.reserve((v4.size() + v6.size()) * 19);
        append_cidr_texts(out, v4, v6, "\n");
        if (!out.empty())
            out.push_back('\n');
        break;
    case Format::comma:
        append_cidr_texts(out, v4, v6, ",");
        if (!out.empty())
            out.push_back('\n');
        break;
    case Format::wireguard:
        out = "AllowedIPs = ";
        append_cidr_texts(out, v4, v6, ", ");
        out.push_back('\n');
        break;
    default: {
        const QStringList lines = format_blocks(v4, v6, format, name);
        return lines.isEmpty() ? QByteArray() : QString(lines.join(u'\n') + u'\n').toUtf8();
    }
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

QStringList format_blocks(const std::vector<address::CidrBlock>& v4, const std::vector<Block6>& v6, Format format,
    const QString& name)
{
    switch (format) {
    case Format::lines:
        return cidr_texts(v4, v6);
    case Format::comma: {
        const QStringList texts = cidr_texts(v4, v6);
        return texts.isEmpty() ? QStringList{} : QStringList{texts.join(u',')};
    }
    case Format::wireguard:
        return {u"AllowedIPs = "_s + cidr_texts(v4, v6).join(u", "_s)};
    case Format::cisco:
        return ios_group(v4, v6, name);
    case Format::cisco_asa:
        return asa_group(v4, v6, name);
    case Format::huawei:
        return huawei_group(v4, v6, name);
    case Format::h3c:
        return h3c_groups(v4, v6, name);
    }
    return {};
}

} // namespace netcalc::sets
