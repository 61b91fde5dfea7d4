#include "core/ipv6/address6.h"

#include "core/address/address_range.h"
#include "core/notation/address_characters.h"
#include "core/notation/line_note.h"
#include "core/notation/number_text.h"

#include <array>
#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {
namespace {

constexpr char16_t fullwidth_first = u'\uFF01'; // "！", full-width "!"
constexpr char16_t fullwidth_last = u'\uFF5E';  // "～", full-width "~"
constexpr char hex_digits[] = "0123456789abcdef";

// The groups written on one side of "::" (or the whole address without
// one). `starts_text`/`ends_text`: the side begins or ends the address, so
// a dotted tail may close it and an empty element is a lone colon there.
struct Side {
    std::array<quint16, 9> groups{};
    int count = 0;
};

std::optional<QString> read_side(QStringView side, bool starts_text, bool ends_text, Side& out)
{
    if (side.isEmpty())
        return std::nullopt;
    qsizetype start = 0;
    while (true) {
        qsizetype end = side.indexOf(u':', start);
        const bool last = end < 0;
        if (last)
            end = side.size();
        const QStringView element = side.sliced(start, end - start);
        if (element.isEmpty()) {
            if (start == 0 && starts_text)
                return u"开头不能是单个冒号"_s;
            if (last && ends_text)
                return u"结尾不能是单个冒号"_s;
            return u"多了一个冒号"_s;
        }
        if (element.contains(u'.')) {
            if (!last || !ends_text)
                return u"点分的 IPv4 部分只能在地址最后"_s;
            const std::optional<quint32> tail = read_strict_dotted(element);
            if (!tail)
                return u"IPv4 部分 "_s + notation::quoted_excerpt(element) + u" 不是有效的点分地址（四段 0 到 255，不带前导零）"_s;
            if (out.count + 2 > 8)
                return u"多于 8 组"_s;
            out.groups[out.count++] = quint16(*tail >> 16);
            out.groups[out.count++] = quint16(*tail & 0xFFFF);
            return std::nullopt;
        }
        if (element.size() > 4)
            return u"组 "_s + notation::quoted_excerpt(element) + u" 多于 4 位十六进制数字"_s;
        int value = 0;
        for (const QChar c : element) {
            const int digit = hex_digit_value(c);
            if (digit < 0)
                return notation::quoted_excerpt(QStringView(&c, 1)) + u" 不是十六进制数字"_s;
            value = value << 4 | digit;
        }
        if (out.count == 8)
            return u"多于 8 组"_s;
        out.groups[out.count++] = quint16(value);
        if (last)
            return std::nullopt;
        start = end + 1;
    }
}

std::optional<QString> read_groups(QStringView text, Uint128& value)
{
    Side head;
    Side tail;
    const qsizetype gap = text.indexOf(u"::");
    if (gap < 0) {
        if (const auto wrong = read_side(text, true, true, head))
            return wrong;
        if (head.count < 8)
            return u"不足 8 组，又没有 “::”"_s;
    } else {
        if (text.indexOf(u"::", gap + 1) >= 0)
            return u"“::” 只能出现一次"_s;
        if (const auto wrong = read_side(text.first(gap), true, false, head))
            return wrong;
        if (const auto wrong = read_side(text.sliced(gap + 2), false, true, tail))
            return wrong;
        if (head.count + tail.count > 8)
            return u"多于 8 组"_s;
        if (head.count + tail.count == 8)
            return u"有 “::” 时最多 7 组"_s;
    }
    value = 0;
    for (int i = 0; i < head.count; ++i)
        value |= Uint128(head.groups[i]) << (112 - 16 * i);
    for (int i = 0; i < tail.count; ++i)
        value |= Uint128(tail.groups[i]) << (16 * (tail.count - 1 - i));
    return std::nullopt;
}

std::optional<int> read_length(QStringView text)
{
    const std::optional<quint64> length = notation::read_digits(text, 3);
    if (!length || *length > 128)
        return std::nullopt;
    return int(*length);
}

bool is_zone_char(QChar c)
{
    return c.isPrint() && !c.isSpace() && c != u'%';
}

quint16 group_at(Uint128 address, int index)
{
    return quint16(address >> (112 - 16 * index));
}

// Room for the longest RFC 5952 text, "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255".
constexpr int max_canonical_size = 45;

// Writes the RFC 5952 text of `address` at `out` (room for
// max_canonical_size characters), with a dotted IPv4 tail for an
// IPv4-mapped address when `dotted_mapped`; returns how many it wrote.
qsizetype write_canonical(Uint128 address, bool dotted_mapped, char16_t* out)
{
    const bool mapped = dotted_mapped && (address >> 32) == 0xFFFF;
    const int groups = mapped ? 6 : 8;
    // The longest run of zero groups, two or more, the first of equal runs.
    int best_start = -1;
    int best_length = 1;
    for (int i = 0; i < groups;) {
        if (group_at(address, i) != 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < groups && group_at(address, j) == 0)
            ++j;
        if (j - i > best_length) {
            best_start = i;
            best_length = j - i;
        }
        i = j;
    }
    char16_t* at = out;
    for (int i = 0; i < groups; ++i) {
        if (i == best_start) {
            *at++ = u':';
            *at++ = u':';
            i += best_length - 1;
            continue;
        }
        if (at != out && at[-1] != u':')
            *at++ = u':';
        const quint16 group = group_at(address, i);
        for (int shift = 12; shift >= 0; shift -= 4) {
            const int digit = group >> shift & 0xF;
            if (digit != 0 || shift == 0 || group >> shift > 0xF)
                *at++ = char16_t(hex_digits[digit]);
        }
    }
    if (mapped) {
        if (at[-1] != u':')
            *at++ = u':';
        for (const QChar c : address::dotted(quint32(address)))
            *at++ = c.unicode();
    }
    return at - out;
}

} // namespace

Block6 block_of(Uint128 address, int length)
{
    return {network_of(address, length), length};
}

bool contains(const Block6& block, Uint128 address)
{
    return network_of(address, block.prefix_length) == block.network;
}

int hex_digit_value(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QChar folded_ipv6_char(QChar c)
{
    const QChar folded = notation::folded_address_char(c);
    const char16_t u = folded.unicode();
    if (u >= fullwidth_first && u <= fullwidth_last)
        return QChar(char16_t(u'!' + (u - fullwidth_first)));
    return folded;
}

QString folded_ipv6_text(QStringView text)
{
    return notation::folded_each(text, folded_ipv6_char);
}

notation::Parsed<AddressInput> read_address6(QStringView given, int default_length)
{
    const auto refuse = [given](const QString& why) { return notation::refused(notation::quoted_excerpt(given) + u"："_s + why); };
    const QString folded = folded_ipv6_text(given.trimmed());
    QStringView text = folded;
    if (text.isEmpty())
        return refuse(u"不是 IPv6 地址"_s);
    AddressInput input;
    input.length = default_length;
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0) {
        const std::optional<int> length = read_length(text.sliced(slash + 1));
        if (!length)
            return refuse(u"前缀长度须为 0 到 128 的整数"_s);
        input.length = *length;
        input.length_given = true;
        text = text.first(slash);
    }
    if (const qsizetype percent = text.indexOf(u'%'); percent >= 0) {
        const QStringView zone = text.sliced(percent + 1);
        if (zone.isEmpty())
            return refuse(u"“%” 后的区域（zone）为空"_s);
        for (const QChar c : zone) {
            if (!is_zone_char(c))
                return refuse(u"区域（zone）只能由可见字符组成"_s);
        }
        input.zone = zone.toString();
        text = text.first(percent);
    }
    if (text.isEmpty())
        return refuse(u"不是 IPv6 地址"_s);
    if (const std::optional<QString> wrong = read_groups(text, input.address))
        return refuse(*wrong);
    return input;
}

notation::Parsed<Uint128> read_plain_address6(QStringView given)
{
    const QString folded = folded_ipv6_text(given.trimmed());
    if (folded.contains(u'/') || folded.contains(u'%'))
        return notation::refused(notation::quoted_excerpt(given) + u"：这里只要地址，不带前缀长度或区域"_s);
    notation::Parsed<AddressInput> read = read_address6(given);
    if (!read)
        return notation::refused(read.reason());
    return read.value().address;
}

QString canonical_text(Uint128 address)
{
    return canonical_text(address, true);
}

QString canonical_text(Uint128 address, bool dotted_mapped)
{
    char16_t text[max_canonical_size];
    return QString(reinterpret_cast<const QChar*>(text), write_canonical(address, dotted_mapped, text));
}

QString full_text(Uint128 address)
{
    QString text(39, u':');
    for (int i = 0; i < 32; ++i)
        text[i + i / 4] = QLatin1Char(hex_digits[int(address >> (124 - 4 * i)) & 0xF]);
    return text;
}

QString bits_text(Uint128 address)
{
    QString text(8 * 16 + 7, u' ');
    for (int i = 0; i < 128; ++i)
        text[i + i / 16] = (address >> (127 - i) & 1) != 0 ? u'1' : u'0';
    return text;
}

namespace {

// block_text's characters into `text` (room for max_canonical_size + 4);
// the length 0..128.
qsizetype write_block(const Block6& block, char16_t* text)
{
    // A block of 96 bits or fewer has no IPv4 address to show in its tail.
    qsizetype size = write_canonical(block.network, block.prefix_length > 96, text);
    text[size++] = u'/';
    if (block.prefix_length >= 100)
        text[size++] = char16_t(u'0' + block.prefix_length / 100);
    if (block.prefix_length >= 10)
        text[size++] = char16_t(u'0' + block.prefix_length / 10 % 10);
    text[size++] = char16_t(u'0' + block.prefix_length % 10);
    return size;
}

} // namespace

QString block_text(const Block6& block)
{
    if (block.prefix_length < 0 || block.prefix_length > 128)
        return canonical_text(block.network, block.prefix_length > 96) + u'/' + QString::number(block.prefix_length);
    char16_t text[max_canonical_size + 4];
    return QString(reinterpret_cast<const QChar*>(text), write_block(block, text));
}

void append_block_text(std::string& out, const Block6& block)
{
    char16_t text[max_canonical_size + 4];
    char bytes[max_canonical_size + 4];
    const qsizetype size = write_block(block, text);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(text[i]); // ASCII
    out.append(bytes, std::size_t(size));
}

Uint128 network_of(Uint128 address, int length)
{
    return address & address::leading_ones(length);
}

Uint128 last_of(Uint128 address, int length)
{
    return address | ~address::leading_ones(length);
}

QString address_count_text(int length)
{
    return address::power_of_two_text(128 - length);
}

QString count_of_64s_text(int length)
{
    return address::power_of_two_text(64 - length);
}

std::optional<quint32> read_strict_dotted(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'0' && (i == 0 || text[i - 1] == u'.') && text[i + 1] != u'.')
            return std::nullopt; // a part with a leading zero
    }
    return address::read_dotted(text);
}

} // namespace netcalc::ipv6
