#include "core/address/item_scanner.h"

#include "core/ipv6/address6.h"
#include "core/notation/address_characters.h"
#include "core/notation/blanks.h"
#include "core/notation/number_text.h"

#include <algorithm>
#include <array>
#include <bit>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::address {
namespace {

bool is_dash(char16_t c) { return c == u'-' || c == u'\uFF0D' || c == u'\u2013'; }

// The address characters, and the full-width solidus a Chinese input
// method gives for "/".
char16_t folded_char(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    return u == u'\uFF0F' ? u'/' : notation::folded_address_char(c).unicode();
}

// A wildcard's one bits all trail its zero bits (0.0.255.255).
bool is_contiguous_wildcard(Address wildcard) { return (wildcard & (wildcard + 1)) == 0; }

// A colon, ASCII or full width, makes an item IPv6.
bool is_ipv6_text(QStringView text) { return text.contains(u':') || text.contains(u'\uFF1A'); }

// The value of an ASCII hex digit, -1 for anything else.
constexpr std::array<signed char, 128> ascii_hex_values = [] {
    std::array<signed char, 128> values{};
    for (int c = 0; c < 128; ++c)
        values[std::size_t(c)] = c >= '0' && c <= '9' ? char(c - '0')
            : c >= 'a' && c <= 'f'                    ? char(c - 'a' + 10)
            : c >= 'A' && c <= 'F'                    ? char(c - 'A' + 10)
                                                      : -1;
    return values;
}();

int ascii_hex_value(char16_t c) { return c < 128 ? ascii_hex_values[c] : -1; }

} // namespace

std::optional<ipv6::AddressInput> read_plain_ipv6(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    std::uint16_t groups_read[8];
    int head_groups = 0;
    int tail_groups = 0;
    bool compressed = false;
    if (n >= 2 && text[0] == u':' && text[1] == u':') {
        compressed = true;
        i = 2;
    }
    while (i < n && text[i] != u'/') {
        unsigned group = 0;
        int digits = 0;
        for (int v; i < n && (v = ascii_hex_value(text[i].unicode())) >= 0; ++i) {
            group = group << 4 | unsigned(v);
            if (++digits > 4)
                return std::nullopt;
        }
        if (digits == 0)
            return std::nullopt;
        if (head_groups + tail_groups == 8)
            return std::nullopt;
        groups_read[head_groups + tail_groups] = std::uint16_t(group);
        ++(compressed ? tail_groups : head_groups);
        if (i == n || text[i] == u'/')
            break;
        if (text[i] != u':')
            return std::nullopt;
        ++i;
        if (i < n && text[i] == u':') {
            if (compressed)
                return std::nullopt;
            compressed = true;
            ++i;
        } else if (i == n || text[i] == u'/') {
            return std::nullopt; // a single colon last
        }
    }
    const int groups = head_groups + tail_groups;
    if (compressed ? groups > 7 : groups != 8)
        return std::nullopt;
    ipv6::AddressInput out;
    // The groups before "::" lead, those after it end the address.
    Uint128 address = 0;
    for (int g = 0; g < head_groups; ++g)
        address |= Uint128(groups_read[g]) << (16 * (7 - g));
    for (int g = 0; g < tail_groups; ++g)
        address |= Uint128(groups_read[head_groups + g]) << (16 * (tail_groups - 1 - g));
    out.address = address;
    out.length = 128;
    if (i < n) {
        const QStringView digits = text.sliced(i + 1);
        if (digits.isEmpty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == u'0'))
            return std::nullopt;
        int length = 0;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            length = 10 * length + (c.unicode() - u'0');
        }
        if (length > 128)
            return std::nullopt;
        out.length = length;
        out.length_given = true;
    }
    return out;
}


ItemScanner::ItemScanner(QStringView line, List list) : line_(line), list_(list)
{
    folded_.resize(line.size());
    for (qsizetype i = 0; i < line.size(); ++i)
        folded_[i] = folded_char(line[i]);
    tokenise();
}

bool ItemScanner::next(Item& item)
{
    if (next_ >= tokens_.size())
        return false;
    item = Item{};
    const qsizetype first = next_;
    next_ = std::min(read_item(first, item), tokens_.size());
    const Token& last = tokens_[std::max(first, next_ - 1)];
    item.at = tokens_[first].at;
    item.length = last.at + last.length - item.at;
    return true;
}

void ItemScanner::tokenise()
{
    bool hard = false;
    qsizetype i = 0;
    const qsizetype end = folded_.size();
    while (i < end) {
        const char16_t c = folded_[i];
        if (c == u'#')
            break;
        if (notation::is_blank(c)) {
            ++i;
            continue;
        }
        if (notation::is_item_separator(c)) {
            hard = true;
            ++i;
            continue;
        }
        Token token{i, 1, hard};
        hard = false;
        if (!is_dash(c)) {
            while (i + token.length < end) {
                const char16_t d = folded_[i + token.length];
                // Digits, letters, ".", ":" and "/" (most of every list) go on
                // the token without the lookups below.
                const bool plain = (d >= u'0' && d <= u':') || (d >= u'a' && d <= u'z') || (d >= u'A' && d <= u'Z')
                    || d == u'.' || d == u'/';
                if (!plain && (d == u'#' || notation::is_blank(d) || notation::is_item_separator(d) || is_dash(d)))
                    break;
                ++token.length;
            }
        }
        tokens_.push_back(token);
        i += token.length;
    }
}

QString ItemScanner::written(qsizetype from, qsizetype to) const
{
    const Token& a = tokens_[from];
    const Token& b = tokens_[to];
    return line_.sliced(a.at, b.at + b.length - a.at).toString();
}

void ItemScanner::make_block(Item& item, Address address, int length)
{
    const Address network = address & netmask_of(length);
    item.kind = Item::Kind::block;
    item.range = CidrBlock{network, length}.range();
    item.prefix_length = length;
    item.written_address = address;
}

void ItemScanner::make_bad(Item& item, ItemFault fault, QString reason)
{
    item.kind = Item::Kind::bad;
    item.fault = fault;
    item.reason = std::move(reason);
}

qsizetype ItemScanner::read_item(qsizetype i, Item& item)
{
    const QStringView text = folded(tokens_[i]);
    // Words are rare: a cheap look at the first character first.
    const bool word = text[0] > u'9';
    if (word && text.compare(u"any", Qt::CaseInsensitive) == 0) {
        item.kind = Item::Kind::any;
        item.range = {0, 0xFFFFFFFFu};
        return i + 1;
    }
    if (word && text.compare(u"host", Qt::CaseInsensitive) == 0) {
        if (!continues(i + 1)) {
            make_bad(item, ItemFault::host_without_address, u"host 后面缺少地址"_s);
            return i + 1;
        }
        if (is_ipv6_text(folded(tokens_[i + 1])))
            return read_ipv6_host(i + 1, item);
        const std::optional<Address> address = read_dotted(folded(tokens_[i + 1]));
        if (!address) {
            make_bad(item, ItemFault::not_an_address, u"不是 IPv4 地址：%1"_s.arg(written(i + 1, i + 1)));
            return i + 2;
        }
        item.kind = Item::Kind::host;
        item.range = {*address, *address};
        return i + 2;
    }
    if (text.size() == 1 && is_dash(text[0].unicode())) {
        make_bad(item, ItemFault::range_without_start, u"范围缺少起点：%1"_s.arg(written(i, i)));
        return i + 1;
    }
    if (is_ipv6_text(text))
        return read_ipv6(i, item);
    const qsizetype slash = text.indexOf(u'/');
    if (slash >= 0)
        return read_cidr(i, slash, item);
    const std::optional<Address> address = read_dotted(text);
    if (!address) {
        make_bad(item, ItemFault::unreadable, u"无法识别：%1"_s.arg(written(i, i)));
        return i + 1;
    }
    if (continues(i + 1) && tokens_[i + 1].length == 1 && is_dash(folded(tokens_[i + 1])[0].unicode()))
        return read_range(i, *address, item);
    return read_after_address(i, *address, item);
}

// An address, and what the dotted quad after it makes of it.
qsizetype ItemScanner::read_after_address(qsizetype i, Address address, Item& item)
{
    item.kind = Item::Kind::host;
    item.range = {address, address};
    if (!continues(i + 1))
        return i + 1;
    const std::optional<Address> second = read_dotted(folded(tokens_[i + 1]));
    if (!second)
        return i + 1;
    const std::optional<int> length = prefix_length_of(*second);
    if (length && (*length > 0 || address == 0)) {
        make_block(item, address, *length);
        return i + 2;
    }
    const unsigned first_octet = *second >> 24;
    if (*second != 0 && first_octet == 0) {
        if (!is_contiguous_wildcard(*second)) {
            item.mask = *second;
            make_bad(item, ItemFault::wildcard_not_contiguous,
                u"通配符 %1 不连续，不是地址块：%2"_s.arg(dotted(*second), written(i, i + 1)));
            return i + 2;
        }
        make_block(item, address, std::countl_zero(*second));
        return i + 2;
    }
    if (list_ == List::blocks) {
        item.mask = *second;
        make_bad(item, ItemFault::mask_not_contiguous,
            u"掩码 %1 不连续：%2"_s.arg(dotted(*second), written(i, i + 1)));
        return i + 2;
    }
    return i + 1;
}

qsizetype ItemScanner::read_cidr(qsizetype i, qsizetype slash, Item& item)
{
    const QStringView text = folded(tokens_[i]);
    const std::optional<Address> address = read_dotted(text.left(slash));
    if (!address) {
        make_bad(item, ItemFault::not_an_address, u"不是 IPv4 地址：%1"_s.arg(written(i, i)));
        return i + 1;
    }
    const QStringView after = text.mid(slash + 1);
    if (const std::optional<Address> mask = read_dotted(after)) {
        const std::optional<int> length = prefix_length_of(*mask);
        if (!length) {
            item.mask = *mask;
            make_bad(item, ItemFault::mask_not_contiguous,
                u"掩码 %1 不连续：%2"_s.arg(dotted(*mask), written(i, i)));
            return i + 1;
        }
        make_block(item, *address, *length);
        return i + 1;
    }
    const std::optional<quint64> length = notation::read_digits(after, 2);
    if (!length || *length > 32) {
        make_bad(item, ItemFault::prefix_length, u"掩码长度应为 0 到 32：%1"_s.arg(written(i, i)));
        return i + 1;
    }
    make_block(item, *address, int(*length));
    return i + 1;
}

qsizetype ItemScanner::read_range(qsizetype i, Address first, Item& item)
{
    if (!continues(i + 2)) {
        make_bad(item, ItemFault::range_without_end, u"范围缺少终点：%1"_s.arg(written(i, i + 1)));
        return i + 2;
    }
    const QStringView end = folded(tokens_[i + 2]);
    if (is_ipv6_text(end)) {
        make_bad(item, ItemFault::families_mixed, u"范围的两端不是同一种地址：%1"_s.arg(written(i, i + 2)));
        return i + 3;
    }
    std::optional<Address> last = read_dotted(end);
    if (!last) {
        if (const std::optional<quint64> octet = notation::read_digits(end, 3); octet && *octet <= 255)
            last = (first & 0xFFFFFF00u) | Address(*octet);
    }
    if (!last) {
        make_bad(item, ItemFault::range_end_unreadable, u"范围的终点无法识别：%1"_s.arg(written(i, i + 2)));
        return i + 3;
    }
    if (*last < first) {
        make_bad(item, ItemFault::range_end_below_start, u"范围的终点小于起点：%1"_s.arg(written(i, i + 2)));
        return i + 3;
    }
    item.kind = Item::Kind::range;
    item.range = {first, *last};
    return i + 3;
}

std::optional<ipv6::AddressInput> ItemScanner::read_ipv6_address(qsizetype i, Item& item)
{
    if (auto plain = read_plain_ipv6(line_.sliced(tokens_[i].at, tokens_[i].length)))
        return plain;
    notation::Parsed<ipv6::AddressInput> read = ipv6::read_address6(written(i, i), 128);
    if (!read) {
        make_bad(item, ItemFault::ipv6_unreadable, read.reason());
        return std::nullopt;
    }
    if (!read->zone.isEmpty()) {
        make_bad(item, ItemFault::ipv6_zone, u"地址列表中的地址不带区域标识：%1"_s.arg(written(i, i)));
        return std::nullopt;
    }
    return std::move(read).value();
}

// An IPv6 address alone, after "host" or as the end of a range.
qsizetype ItemScanner::read_ipv6_host(qsizetype i, Item& item)
{
    const std::optional<ipv6::AddressInput> read = read_ipv6_address(i, item);
    if (!read)
        return i + 1;
    if (read->length_given) {
        make_bad(item, ItemFault::not_an_address, u"不是单个地址：%1"_s.arg(written(i, i)));
        return i + 1;
    }
    item.kind = Item::Kind::host;
    item.family = 6;
    item.range6 = {read->address, read->address};
    item.prefix_length = 128;
    return i + 1;
}

// An IPv6 host, block or range starting at token i.
qsizetype ItemScanner::read_ipv6(qsizetype i, Item& item)
{
    const std::optional<ipv6::AddressInput> read = read_ipv6_address(i, item);
    if (!read)
        return i + 1;
    item.family = 6;
    if (read->length_given) {
        const Uint128 network = ipv6::network_of(read->address, read->length);
        item.kind = Item::Kind::block;
        item.range6 = {network, ipv6::last_of(read->address, read->length)};
        item.prefix_length = read->length;
        item.written_address6 = read->address;
        return i + 1;
    }
    const bool range = continues(i + 1) && tokens_[i + 1].length == 1 && is_dash(folded(tokens_[i + 1])[0].unicode());
    if (!range) {
        item.kind = Item::Kind::host;
        item.range6 = {read->address, read->address};
        item.prefix_length = 128;
        return i + 1;
    }
    if (!continues(i + 2)) {
        make_bad(item, ItemFault::range_without_end, u"范围缺少终点：%1"_s.arg(written(i, i + 1)));
        return i + 2;
    }
    if (!is_ipv6_text(folded(tokens_[i + 2]))) {
        make_bad(item, ItemFault::families_mixed, u"范围的两端不是同一种地址：%1"_s.arg(written(i, i + 2)));
        return i + 3;
    }
    const notation::Parsed<ipv6::AddressInput> end = ipv6::read_address6(written(i + 2, i + 2), 128);
    if (!end || !end->zone.isEmpty() || end->length_given) {
        make_bad(item, ItemFault::range_end_unreadable, u"范围的终点无法识别：%1"_s.arg(written(i, i + 2)));
        return i + 3;
    }
    if (end->address < read->address) {
        make_bad(item, ItemFault::range_end_below_start, u"范围的终点小于起点：%1"_s.arg(written(i, i + 2)));
        return i + 3;
    }
    item.kind = Item::Kind::range;
    item.range6 = {read->address, end->address};
    return i + 3;
}

} // namespace netcalc::address
