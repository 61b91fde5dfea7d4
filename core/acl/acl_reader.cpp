#include "core/acl/acl_reader.h"

#include "core/acl/first_match.h"
#include "core/acl/prefix_first_match.h"
#include "core/ipv6/address6.h"
#include "core/notation/address_characters.h"
#include "core/notation/blanks.h"
#include "core/notation/number_text.h"


using namespace Qt::Literals::StringLiterals;

namespace netcalc::acl {

namespace {

bool is_number(QStringView token)
{
    return notation::read_digits(token, 10).has_value();
}

// A netmask as the address items read one: contiguous ones, at least one.
bool is_netmask(address::Address mask) { return mask != 0 && address::prefix_length_of(mask).has_value(); }

// What remains of a line once its words have been taken one by one.
class Words {
public:
    explicit Words(QStringList words) : words_(std::move(words)) {}

    bool done() const { return next_ >= words_.size(); }
    QString peek() const { return done() ? QString() : words_[next_].toLower(); }
    QString take() { return done() ? QString() : words_[next_++]; }
    bool take_if(QStringView word)
    {
        if (peek() != word)
            return false;
        ++next_;
        return true;
    }
    qsizetype size() const { return words_.size(); }
    const QString& at(qsizetype i) const { return words_[i]; }

private:
    QStringList words_;
    qsizetype next_ = 0;
};

// The matched addresses of a standard list's line: `any`, `host A`, `A`
// alone (a host) or `A W`; `source` comes before them in Huawei and H3C
// lines.
notation::Parsed<Cube> read_source(Words& words)
{
    const QString word = words.take();
    if (word.isEmpty())
        return notation::refused(u"缺少地址"_s);
    if (word.toLower() == u"any")
        return any_address;
    const bool host = word.toLower() == u"host";
    const QString address_text = host ? words.take() : word;
    const auto address = address::read_dotted(address_text);
    if (!address)
        return notation::refused(address_text.isEmpty() ? u"host 后面缺少地址"_s : u"不是 IPv4 地址：%1"_s.arg(address_text));
    if (host)
        return make_cube(*address, 0);
    // Huawei and H3C write a host's wildcard as "0".
    if (words.peek() == u"0") {
        words.take();
        return make_cube(*address, 0);
    }
    if (const auto wildcard = address::read_dotted(words.peek())) {
        words.take();
        return make_cube(*address, *wildcard);
    }
    return make_cube(*address, 0);
}

// Reads the rest of a line: empty when only words that do not change which
// addresses it matches follow (logging, counting, Cisco's `sequence N`),
// otherwise the reason.
QString unsupported_rest(Words& words)
{
    static const QStringList harmless = {u"log"_s, u"log-input"_s, u"logging"_s, u"counting"_s};
    while (!words.done()) {
        const QString word = words.take();
        if (word.toLower() == u"sequence" && is_number(words.peek())) {
            words.take();
            continue;
        }
        if (!harmless.contains(word.toLower()))
            return u"不支持的条件：%1"_s.arg(word);
    }
    return {};
}

// The line's matched addresses `cube` once the rest of the line is read.
notation::Parsed<Cube> ending_line(Words& words, notation::Parsed<Cube> cube)
{
    if (!cube)
        return cube;
    const QString reason = unsupported_rest(words);
    if (!reason.isEmpty())
        return notation::refused(reason);
    return cube;
}

// The matched IPv6 addresses of a line and, when the prefix was written
// with host bits, the note saying which block it stands for.
struct Source6 {
    address::Block<address::V6> block;
    QString note;
};

// `any` in an IPv6 line: ::/0.
const Source6 every_address6{{0, 0}, {}};

// The matched IPv6 addresses of a line: `any` (::/0), `host A`, `P/L`,
// `A L` (Huawei and H3C may write the length apart) or `A` alone (a host).
// Prefix lines only: an address followed by a wildcard is refused.
notation::Parsed<Source6> read_source6(Words& words)
{
    const QString word = words.take();
    if (word.isEmpty())
        return notation::refused(u"缺少地址"_s);
    if (word.toLower() == u"any")
        return every_address6;
    const bool host = word.toLower() == u"host";
    const QString text = host ? words.take() : word;
    if (text.isEmpty())
        return notation::refused(u"host 后面缺少地址"_s);
    const auto input = ipv6::read_address6(text, address::V6::width);
    if (!input)
        return notation::refused(u"不是 IPv6 地址：%1"_s.arg(text));
    if (!input->zone.isEmpty() || (host && input->length_given))
        return notation::refused(u"应是 IPv6 地址或前缀：%1"_s.arg(text));
    int length = input->length;
    if (!host && !input->length_given) {
        if (const auto written = notation::read_digits(words.peek(), 3)) {
            if (*written > quint64(address::V6::width))
                return notation::refused(u"前缀长度应为 0 到 128：%1"_s.arg(words.peek()));
            length = int(*written);
            words.take();
        } else if (words.peek().contains(u':')) {
            return notation::refused(u"只能读取前缀形式的 IPv6 地址，不能读取通配符：%1"_s.arg(words.peek()));
        }
    }
    Source6 source{ipv6::block_of(input->address, length), {}};
    if (source.block.network != input->address)
        source.note = u"%1 含主机位，按 %2 计"_s.arg(text, ipv6::block_text(source.block));
    return source;
}

// The IPv6 line's matched addresses `source` once the rest of the line is read.
notation::Parsed<Source6> ending_line6(Words& words, notation::Parsed<Source6> source)
{
    if (!source)
        return source;
    const QString reason = unsupported_rest(words);
    if (!reason.isEmpty())
        return notation::refused(reason);
    return source;
}

// What follows the action on a Cisco IPv6 list's line: `ipv6 SOURCE any`,
// the source matched (the list read as a source filter), or
// `icmp any any nd-na` / `nd-ns`, the neighbour-discovery lines such a list
// keeps before its final deny, which match no address of the list (no
// value).
notation::Parsed<std::optional<Source6>> read_cisco_match6(Words& words)
{
    if (words.take_if(u"icmp")) {
        if (words.take_if(u"any") && words.take_if(u"any") && (words.take_if(u"nd-na") || words.take_if(u"nd-ns"))) {
            const QString reason = unsupported_rest(words);
            if (!reason.isEmpty())
                return notation::refused(reason);
            return std::optional<Source6>();
        }
        return notation::refused(u"只能读取 ipv6 行与邻居发现行（icmp any any nd-na、nd-ns）"_s);
    }
    words.take(); // ipv6
    const notation::Parsed<Source6> source = read_source6(words);
    if (!source)
        return notation::refused(source.reason());
    const QString destination = words.take();
    if (destination.isEmpty())
        return notation::refused(u"缺少目的地址"_s);
    if (destination.toLower() != u"any")
        return notation::refused(u"只能读取按源地址匹配的行，目的地址应是 any：%1"_s.arg(destination));
    const notation::Parsed<Source6> ended = ending_line6(words, *source);
    if (!ended)
        return notation::refused(ended.reason());
    return std::optional<Source6>(*ended);
}

std::optional<Action> action_of(const QString& word)
{
    if (word == u"permit")
        return Action::permit;
    if (word == u"deny")
        return Action::deny;
    return std::nullopt;
}

// The words of a line, split at any run of blanks (the ideographic blank
// and a byte order mark too). Plain code, no regular
// expression: the reader runs on the job runner's thread as well, and a
// regular expression's per-thread JIT stack left behind by that thread made
// the Windows program hang as it exited.
QStringList words_of(QStringView line)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || notation::is_blank(line[i]);
        if (blank && start >= 0) {
            words.append(line.sliced(start, i - start).toString());
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return words;
}

} // namespace

notation::Parsed<int> AclReader::read(QStringView line)
{
    Words words(words_of(notation::folded_address_text(line)));
    if (words.done() || words.peek().startsWith(u'!'))
        return 0;
    const QString first = words.peek();
    static const QStringList skipped = {u"remark"_s, u"description"_s, u"quit"_s, u"exit"_s, u"end"_s,
        u"return"_s};
    if (skipped.contains(first))
        return 0;

    // Headers.
    if (first == u"ipv6" && words.size() >= 2 && words.at(1).toLower() == u"access-list")
        return 0;
    if (first == u"ip" && words.size() >= 3 && words.at(1).toLower() == u"access-list") {
        if (words.at(2).toLower() == u"extended")
            return notation::refused(u"只能读取标准 ACL，不能读取扩展 ACL"_s);
        return 0;
    }
    if (first == u"acl") {
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString word = words.at(i).toLower();
            const bool advanced_number = is_number(word) && word.toLongLong() >= 3000 && word.toLongLong() <= 3999;
            if (word == u"advanced" || advanced_number)
                return notation::refused(u"只能读取基本 ACL，不能读取高级 ACL"_s);
        }
        // The rules that follow, a rule without a source too, are of the
        // header's family.
        ipv6_rules_ = words.size() >= 2 && words.at(1).toLower() == u"ipv6";
        return 0;
    }

    std::optional<Action> action;
    if (first == u"access-list") {
        words.take();
        const QString number = words.take();
        if (!is_number(number))
            return notation::refused(u"access-list 后面应是编号：%1"_s.arg(number));
        const long long n = number.toLongLong();
        if ((n >= 100 && n <= 199) || (n >= 2000 && n <= 2699))
            return notation::refused(u"只能读取标准 ACL，不能读取扩展 ACL"_s);
        if (words.peek() == u"remark")
            return 0;
    } else if (first == u"rule") {
        words.take();
        if (is_number(words.peek()))
            words.take();
        if (words.peek() == u"remark" || words.peek() == u"description")
            return 0;
        action = action_of(words.peek());
        if (!action)
            return notation::refused(u"rule 后面应是 permit 或 deny"_s);
        words.take();
        const bool has_source = words.take_if(u"source");
        // An IPv6 rule: under an IPv6 list's header, or its source written so.
        if (ipv6_rules_ || (has_source && words.peek().contains(u':'))) {
            const notation::Parsed<Source6> source
                = ending_line6(words, has_source ? read_source6(words) : notation::Parsed<Source6>(every_address6));
            if (!source)
                return notation::refused(source.reason());
            add_prefix_line6(*action, source->block, source->note);
            return 1;
        }
        // A rule without a source matches every address.
        const notation::Parsed<Cube> cube
            = ending_line(words, has_source ? read_source(words) : notation::Parsed<Cube>(any_address));
        if (!cube)
            return notation::refused(cube.reason());
        add_acl_line(*action, *cube);
        return 1;
    } else if (is_number(first) && words.size() > 1 && action_of(words.at(1).toLower())) {
        words.take(); // a named list's sequence number
    } else if (first == u"sequence" && words.size() > 2 && is_number(words.at(1)) && action_of(words.at(2).toLower())) {
        words.take(); // a Cisco IPv6 list's sequence number, written first
        words.take();
    }
    if (!action && action_of(words.peek())) {
        action = action_of(words.take());
    } else if (first == u"access-list") {
        return notation::refused(u"应是 permit、deny 或 remark：%1"_s.arg(words.peek()));
    }
    if (action && first != u"access-list" && (words.peek() == u"ipv6" || words.peek() == u"icmp")) {
        const notation::Parsed<std::optional<Source6>> source = read_cisco_match6(words);
        if (!source)
            return notation::refused(source.reason());
        if (!*source)
            return 0; // neighbour discovery, no address of the list
        add_prefix_line6(*action, (*source)->block, (*source)->note);
        return 1;
    }
    if (action) {
        const notation::Parsed<Cube> source = ending_line(words, read_source(words));
        if (!source)
            return notation::refused(source.reason());
        add_acl_line(*action, *source);
        return 1;
    }

    // An address and a wildcard that is no netmask.
    if (words.size() == 2) {
        const auto address = address::read_dotted(words.at(0));
        const auto second = address::read_dotted(words.at(1));
        if (address && second && !is_netmask(*second) && !(*address == 0 && *second == 0)) {
            add_acl_line(Action::permit, make_cube(*address, *second));
            return 1;
        }
    }

    // The address items, permitted.
    item_ranges_.clear();
    item_ranges6_.clear();
    notation::Parsed<address::ItemLine> items = address::read_item_line(line, item_ranges_, item_ranges6_);
    if (!items)
        return notation::refused(items.reason());
    for (const address::Range<address::V6>& range : item_ranges6_)
        add_range6(range);
    for (QString& note : items->notes)
        if (notes_.size() < listed_limit)
            notes_.push_back({lines_, std::move(note)});
    return add_item_ranges(item_ranges_) + int(item_ranges6_.size());
}

int AclReader::add_item_ranges(const std::vector<address::AddressRange>& ranges)
{
    const std::vector<Cube> blocks = cidr_blocks(ranges);
    for (const Cube& block : blocks)
        acl_lines_.push_back({Action::permit, block});
    return int(blocks.size());
}

void AclReader::add_prefix_line6(Action action, const address::Block<address::V6>& block, const QString& note)
{
    if (!note.isEmpty() && notes_.size() < listed_limit)
        notes_.push_back({lines_, note});
    if (!deny6_seen_ && action == Action::permit) {
        builder6_.add(block.range());
        return;
    }
    if (!deny6_seen_) {
        // The permits before the first deny are their union's blocks, in
        // any order.
        deny6_seen_ = true;
        for (const address::Block<address::V6>& permitted : builder6_.build().blocks())
            lines6_.push_back({Action::permit, permitted});
        builder6_ = {};
    }
    lines6_.push_back({action, block});
}

void AclReader::add_range6(const address::Range<address::V6>& range)
{
    if (!deny6_seen_) {
        builder6_.add(range);
        return;
    }
    std::vector<address::Block<address::V6>> blocks;
    address::append_blocks(range, blocks);
    for (const address::Block<address::V6>& block : blocks)
        lines6_.push_back({Action::permit, block});
}

void AclReader::add_acl_line(Action action, Cube cube)
{
    acl_lines_.push_back({action, cube});
    only_permitted_blocks_ = only_permitted_blocks_ && action == Action::permit && is_block(cube);
}

void AclReader::add_line(QStringView line)
{
    ++lines_;
    const notation::Parsed<int> read_lines = read(line);
    if (read_lines)
        return;
    ++bad_line_count_;
    if (bad_lines_.size() < listed_limit)
        bad_lines_.push_back({lines_, line.toString(), read_lines.reason()});
}

void AclReader::feed(QStringView text)
{
    notation::feed_lines(pending_, text, [this](QStringView line) { add_line(line); });
}

void AclReader::finish()
{
    notation::finish_lines(pending_, [this](QStringView line) { add_line(line); });
}

notation::Parsed<address::AddressSet> AclReader::permitted() const
{
    if (only_permitted_blocks_) {
        // Without a deny line, order does not matter: the union is the answer.
        std::vector<address::AddressRange> ranges;
        ranges.reserve(acl_lines_.size());
        for (const AclLine& line : acl_lines_)
            ranges.push_back({lowest_address(line.cube), highest_address(line.cube)});
        return address::AddressSet::from_ranges(std::move(ranges));
    }
    auto ranges = permitted_set(acl_lines_);
    if (!ranges)
        return notation::refused(u"这些行允许的地址过于零碎，无法逐段列出"_s);
    return address::AddressSet::from_ranges(std::move(*ranges));
}

} // namespace netcalc::acl

namespace netcalc::acl {

address::AddressSet6 AclReader::permitted6() const
{
    if (!deny6_seen_) {
        address::SetBuilder<address::V6> copy = builder6_;
        return copy.build();
    }
    return address::AddressSet6::from_ranges(
        permitted_by_prefix_lines<address::V6>(std::span<const PrefixLine<address::V6>>(lines6_)));
}

PrefixLines6 AclReader::prefix_lines6() const
{
    if (deny6_seen_)
        return lines6_;
    PrefixLines6 lines;
    for (const address::Block<address::V6>& block : permitted6().blocks())
        lines.push_back({Action::permit, block});
    return lines;
}

} // namespace netcalc::acl
