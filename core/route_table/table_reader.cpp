#include "core/route_table/table_reader.h"

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/notation/number_text.h"
#include "core/notation/parsed.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::route_table {
namespace {

using address::V4;
using address::V6;
using Words = QVarLengthArray<QStringView, 24>;

Words words_of(QStringView line)
{
    Words words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i] == u' ' || line[i] == u'\t';
        if (blank && start >= 0) {
            words.append(line.sliced(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return words;
}

// A whole number of ASCII digits (at most 18, so that it fits a qint64),
// or no value.
std::optional<qint64> whole_number(QStringView text)
{
    if (const auto value = notation::read_digits(text, 18))
        return qint64(*value);
    return std::nullopt;
}

using AnyPrefix = std::variant<address::Block<V4>, address::Block<V6>>;

// The prefix length after "/", checked against the family's width.
std::optional<int> prefix_length(QStringView text, int width)
{
    const auto length = notation::read_digits(text, 3);
    if (!length || *length > quint64(width))
        return std::nullopt;
    return int(*length);
}

// "A.B.C.D/L" or "X:…:X/L" (the network taken when host bits are set); with
// `bare_address_length` an address without a length is a prefix of it
// (for IPv4 -1 means its class's length, as old Cisco tables print
// classful networks).
std::optional<AnyPrefix> read_prefix(QStringView text, std::optional<int> bare_length = std::nullopt)
{
    const qsizetype slash = text.indexOf(u'/');
    const QStringView address_text = slash < 0 ? text : text.first(slash);
    if (address_text.contains(u':')) {
        const auto address = ipv6::read_plain_address6(address_text);
        if (!address)
            return std::nullopt;
        int length = 128;
        if (slash >= 0) {
            const auto given = prefix_length(text.sliced(slash + 1), 128);
            if (!given)
                return std::nullopt;
            length = *given;
        } else if (!bare_length) {
            return std::nullopt;
        }
        return address::Block<V6>{ipv6::network_of(*address, length), length};
    }
    const auto address = address::read_dotted(address_text);
    if (!address)
        return std::nullopt;
    int length = 32;
    if (slash >= 0) {
        const auto given = prefix_length(text.sliced(slash + 1), 32);
        if (!given)
            return std::nullopt;
        length = *given;
    } else if (!bare_length) {
        return std::nullopt;
    } else if (*bare_length >= 0) {
        length = std::min(*bare_length, 32);
    } else {
        const int first = int(*address >> 24);
        length = first < 128 ? 8 : first < 192 ? 16 : first < 224 ? 24 : 32;
    }
    return address::Block<V4>{*address & address::netmask_of<V4>(length), length};
}

// A next hop's address as the tables of both families print it, or no
// value when `text` is no address.
std::optional<QString> address_text(QStringView text)
{
    if (text.contains(u':')) {
        if (const auto address = ipv6::read_plain_address6(text))
            return ipv6::canonical_text(*address);
        return std::nullopt;
    }
    if (const auto address = address::read_dotted(text))
        return address::dotted(*address);
    return std::nullopt;
}

// A next hop: the address, the interface, or both.
QString hop_text(const QString& address, QStringView interface)
{
    if (address.isEmpty())
        return interface.toString();
    if (interface.isEmpty())
        return address;
    return address + u' ' + interface;
}

// An interface name as the tables print one: no blank, no comma, and not
// a number alone.
bool looks_like_interface(QStringView text)
{
    if (text.isEmpty() || text.contains(u','))
        return false;
    return !whole_number(text) && (text[0].isLetter() || text[0] == u'_');
}

// A protocol word of a Huawei/H3C row: "Direct", "OSPF", "O_ASE", "ISIS-L1".
bool looks_like_protocol(QStringView text)
{
    if (text.isEmpty() || !text[0].isLetter())
        return false;
    return std::ranges::all_of(text, [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-'; });
}

// A Cisco route code column's word: "S*", "O", "E2", "IA", "NDp", "i", "L1", "+".
bool looks_like_code(QStringView text)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    if (!(text[0].isLetter() || text[0] == u'+' || text[0] == u'%' || text[0] == u'*'))
        return false;
    return std::ranges::all_of(text, [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'*' || c == u'+' || c == u'%' || c == u'&';
    });
}

// An age as Cisco prints it after a next hop: "00:05:43", "1w2d", "2d03h".
bool looks_like_age(QStringView text)
{
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!(c == u':' || c == u'w' || c == u'd' || c == u'h' || c == u'm' || c == u'y' || c == u's'))
            return false;
    }
    return digit;
}

// A device's prompt: "<NAME>" or "[NAME]" (Huawei, H3C; "[~NAME]" and
// "[*NAME]" while a commit waits), "NAME#" or "NAME>" (Cisco), the name
// beginning with a letter.
bool is_prompt(QStringView word)
{
    if (word.size() < 2)
        return false;
    QStringView name;
    if ((word.front() == u'<' && word.back() == u'>') || (word.front() == u'[' && word.back() == u']')) {
        name = word.sliced(1, word.size() - 2);
        if (name.startsWith(u'~') || name.startsWith(u'*'))
            name = name.sliced(1);
    } else if (word.back() == u'#' || word.back() == u'>') {
        name = word.chopped(1);
    }
    return !name.isEmpty() && name[0].isLetter()
        && std::ranges::all_of(name, [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c == u'(' || c == u')'; });
}

bool starts_with(QStringView line, QStringView word)
{
    return line.startsWith(word, Qt::CaseInsensitive);
}

// "[110/2]": the preference and metric of a Cisco path.
std::optional<std::pair<qint64, qint64>> bracketed_distance(QStringView text)
{
    if (!text.startsWith(u'[') || !text.endsWith(u']'))
        return std::nullopt;
    const QStringView inside = text.sliced(1, text.size() - 2);
    const qsizetype slash = inside.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const auto preference = whole_number(inside.first(slash));
    const auto metric = whole_number(inside.sliced(slash + 1));
    if (!preference || !metric)
        return std::nullopt;
    return std::pair{*preference, *metric};
}

// What one Cisco path (a route line's tail, or a continuation line) says.
struct CiscoPath {
    std::optional<std::pair<qint64, qint64>> distance;
    QString hop; // empty when the line names none (the path follows)
};

// Reads "[AD/M] via HOP, AGE, IF", "is directly connected, IF", "is a
// summary, AGE, IF", "via IF, directly connected", "via ADDRESS, IF",
// "[AD/M]"; gives the reason when it is none of these.
notation::Parsed<CiscoPath> read_cisco_path(QStringView text)
{
    CiscoPath path;
    const QList<QStringView> items = text.split(u',');
    QString address;
    QString interface;
    bool named = false; // "via" or "is directly connected" seen
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Words words = words_of(items[i]);
        qsizetype at = 0;
        if (i == 0) {
            if (at < words.size() && words[at].startsWith(u'[')) {
                path.distance = bracketed_distance(words[at]);
                if (!path.distance)
                    return notation::refused(u"管理距离/度量值应写成 [数/数]：“%1”"_s.arg(words[at]));
                ++at;
            }
            if (at < words.size() && words[at] == u"via") {
                ++at;
                if (at >= words.size())
                    return notation::refused(u"“via”之后缺少下一跳"_s);
                if (const auto hop = address_text(words[at]))
                    address = *hop;
                else if (looks_like_interface(words[at]))
                    interface = words[at].toString();
                else
                    return notation::refused(u"下一跳不是地址也不是接口：“%1”"_s.arg(words[at]));
                ++at;
                named = true;
            } else if (at + 2 < words.size() && words[at] == u"is"
                && ((words[at + 1] == u"directly" && words[at + 2] == u"connected")
                    || (words[at + 1] == u"a" && words[at + 2] == u"summary"))) {
                // "is directly connected, IF"; EIGRP's "is a summary, AGE, Null0".
                at += 3;
                named = true;
            }
            if (at != words.size())
                return notation::refused(u"读不懂“%1”"_s.arg(items[i].trimmed()));
            continue;
        }
        const QStringView item = items[i].trimmed();
        if (item.isEmpty() || item == u"directly connected" || item == u"receive" || looks_like_age(item))
            continue;
        if (words.size() == 1 && looks_like_interface(item) && interface.isEmpty()) {
            interface = item.toString();
            continue;
        }
        return notation::refused(u"读不懂“%1”"_s.arg(item));
    }
    if (!named && !path.distance)
        return notation::refused(u"不是路由，也不是前一条路由的下一跳"_s);
    if (named && address.isEmpty() && interface.isEmpty())
        return notation::refused(u"直连路由缺少出接口"_s);
    path.hop = hop_text(address, interface);
    return path;
}

} // namespace

struct TableReader::State {
    Table table;
    Format format = Format::unknown;
    qint64 number = 0;
    bool in_legend = false;               // inside Cisco's "Codes:" legend
    // Cisco's "172.16.0.0/24 is subnetted": the major network and the length
    // its subnets' lines below leave out.
    std::optional<address::Block<V4>> subnetted_network;
    int subnetted_length = 32;
    // The route the continuation lines add to: its family and whether it
    // still waits for its first next hop (a Cisco prefix on a line alone).
    enum class Last { none, v4, v6 } last = Last::none;
    bool awaiting_path = false;
    QString awaiting_text; // that line
    // A "Key : value" block being read, its values as written (no member
    // initialisers: the enclosing class is incomplete where they would be read).
    struct Entry {
        qint64 line;
        QString text;
        QString destination;
        QString length;
        QString next_hop;
        QString interface;
        QString protocol;
        QString preference;
        QString cost;
    };
    std::optional<Entry> entry;

    void bad(QStringView text, const QString& reason) { keep_bad_line({number, text.toString(), reason}); }

    // Counts a bad line and keeps it among the first listed_limit by line
    // number. A route's missing path is found lines after the route, so
    // the lines do not come quite in order: the list is cut back to the
    // first listed_limit whenever it holds twice that many.
    void keep_bad_line(address::BadLine line)
    {
        ++table.bad_line_count;
        table.bad_lines.push_back(std::move(line));
        if (table.bad_lines.size() >= 2 * Table::listed_limit)
            cut_bad_lines();
    }

    // The bad lines in line order, the first listed_limit only.
    void cut_bad_lines()
    {
        std::ranges::stable_sort(table.bad_lines, {}, &address::BadLine::line);
        if (table.bad_lines.size() > Table::listed_limit)
            table.bad_lines.resize(Table::listed_limit);
    }

    void tell(Format told) {
        if (format == Format::unknown)
            format = told;
    }

    template <class F>
    std::vector<Route<F>>& routes()
    {
        if constexpr (F::width == 32)
            return table.v4;
        else
            return table.v6;
    }

    // Starts a route of `prefix`; gives it for its next hops.
    void start_route(const AnyPrefix& prefix, QString protocol, std::optional<std::pair<qint64, qint64>> distance)
    {
        drop_pathless();
        std::visit([&]<class F>(const address::Block<F>& block) {
            Route<F>& route = routes<F>().emplace_back();
            route.prefix = block;
            route.protocol = std::move(protocol);
            if (distance) {
                route.preference = distance->first;
                route.metric = distance->second;
            }
            route.line = number;
            if constexpr (F::width == 32) {
                table.has_v4 = true;
                last = Last::v4;
            } else {
                table.has_v6 = true;
                last = Last::v6;
            }
        }, prefix);
        awaiting_path = false;
    }

    // The next hops' addresses read last, as written and as printed: a
    // table of a million routes has a few next hops, read once each.
    struct ReadHop {
        QString written;
        std::optional<QString> text;
    };
    std::array<ReadHop, 16> read_hops;
    std::size_t next_read_hop = 0;

    std::optional<QString> hop_address(QStringView written)
    {
        for (const ReadHop& hop : read_hops) {
            if (!hop.written.isNull() && hop.written == written)
                return hop.text;
        }
        ReadHop& slot = read_hops[next_read_hop++ % read_hops.size()];
        slot.written = written.toString();
        slot.text = address_text(written);
        return slot.text;
    }

    // One list for each next hop seen alone, shared by every route that has
    // only it: a table of a million routes has a few next hops.
    QHash<QString, QStringList> single_hops;

    void add_hop(const QString& hop)
    {
        if (hop.isEmpty() || last == Last::none)
            return;
        QStringList& hops = last == Last::v4 ? table.v4.back().next_hops : table.v6.back().next_hops;
        if (!hops.isEmpty()) {
            hops.append(hop);
            return;
        }
        auto shared = single_hops.constFind(hop);
        if (shared == single_hops.cend())
            shared = single_hops.insert(hop, QStringList{hop});
        hops = *shared;
    }

    bool last_has_hops() const
    {
        if (last == Last::v4)
            return !table.v4.back().next_hops.isEmpty();
        if (last == Last::v6)
            return !table.v6.back().next_hops.isEmpty();
        return true;
    }

    // A Cisco route whose path never came: a bad line, not a route.
    void drop_pathless()
    {
        if (last == Last::none || last_has_hops())
            return;
        const qint64 line = last == Last::v4 ? table.v4.back().line : table.v6.back().line;
        keep_bad_line({line, awaiting_text, u"路由没有下一跳（其后应有“via …”的行）"_s});
        if (last == Last::v4)
            table.v4.pop_back();
        else
            table.v6.pop_back();
        last = Last::none;
    }

    void read_line(QStringView text);
    bool read_header(QStringView line, const Words& words);
    bool read_key_values(QStringView line, const Words& words);
    void finish_entry();
    bool read_cisco(QStringView line, const Words& words);
    bool read_vrp_row(QStringView line, const Words& words);
    bool read_plain(QStringView line, const Words& words);
};

TableReader::TableReader() : m(std::make_unique<State>()) {}
TableReader::~TableReader() = default;

Format TableReader::format() const { return m->format; }

void TableReader::add_line(QStringView line)
{
    ++m->number;
    m->read_line(line);
}

namespace {

QString format_name(Format format)
{
    switch (format) {
    case Format::vrp_rows: return u"华为/H3C 路由表"_s;
    case Format::vrp_entries: return u"华为/H3C IPv6 路由表"_s;
    case Format::cisco: return u"思科路由表"_s;
    case Format::plain: return u"前缀列表"_s;
    case Format::unknown: break;
    }
    return u"路由表"_s;
}

} // namespace

void TableReader::State::read_line(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty()) {
        in_legend = false;
        return;
    }
    const Words words = words_of(trimmed);
    if (read_header(trimmed, words))
        return;
    if (read_key_values(trimmed, words))
        return;
    if (entry)
        finish_entry();
    if (format != Format::vrp_rows && format != Format::plain && read_cisco(line, words))
        return;
    if ((format == Format::unknown || format == Format::vrp_rows) && read_vrp_row(trimmed, words))
        return;
    if ((format == Format::unknown || format == Format::plain) && read_plain(trimmed, words))
        return;
    if (format == Format::unknown)
        bad(line, u"不是路由表的行，也不是“前缀 [下一跳…]”"_s);
    else
        bad(line, u"读不懂这一行（本输入是%1）"_s.arg(format_name(format)));
}

bool TableReader::State::read_header(QStringView line, const Words& words)
{
    // A line that begins with a digit is a route, or Cisco's "10.0.0.0/8 is
    // subnetted" header: the other headers are not looked for.
    const bool digit_first = line[0].isDigit();
    // The command itself, with or without the device's prompt.
    static constexpr QStringView commands[] = {u"display ipv6 routing-table", u"show ipv6 route",
        u"display ip routing-table", u"show ip route"};
    // Only a line with a prompt ("<HUAWEI>", "[HUAWEI]", "Router#") or
    // beginning with the command can be one: the others are not searched.
    const bool may_be_command = !digit_first && (line[0] == u'<' || line[0] == u'[' || starts_with(line, u"display")
        || starts_with(line, u"show") || line.contains(u'#') || line.contains(u'>'));
    for (const QStringView command : commands) {
        if (may_be_command && line.contains(command, Qt::CaseInsensitive)) {
            (command.contains(u"ipv6") ? table.has_v6 : table.has_v4) = true;
            tell(command.startsWith(u"show") ? Format::cisco : Format::unknown);
            return true;
        }
    }
    // The device's prompt alone, as a paste ends: "<HUAWEI>", "[~HUAWEI]",
    // "Router#", "Router>".
    if (words.size() == 1 && is_prompt(line))
        return true;
    if (digit_first && !(words.size() >= 3 && words[1] == u"is")) {
        in_legend = false;
        return false;
    }
    if (starts_with(line, u"Codes:")) {
        in_legend = true;
        tell(Format::cisco);
        return true;
    }
    if (in_legend && line.contains(u" - "))
        return true;
    in_legend = false;
    if (starts_with(line, u"Gateway of last resort")) {
        table.has_v4 = true;
        tell(Format::cisco);
        return true;
    }
    if (starts_with(line, u"IPv6 Routing Table")) {
        table.has_v6 = true;
        tell(Format::cisco);
        return true;
    }
    if (words.size() >= 3 && words[1] == u"is" && (words[2].startsWith(u"subnetted") || words[2] == u"variably")) {
        // "10.0.0.0/24 is subnetted, 2 subnets": the length of the lines below
        // that give none; a variably subnetted network's lines give theirs.
        const auto prefix = read_prefix(words[0]);
        if (!prefix || !std::holds_alternative<address::Block<V4>>(*prefix))
            return false;
        if (words[2] == u"variably") {
            subnetted_network.reset();
        } else {
            const auto major = read_prefix(words[0].first(words[0].indexOf(u'/')), -1);
            subnetted_network = std::get<0>(*major);
            subnetted_length = std::get<0>(*prefix).prefix_length;
        }
        table.has_v4 = true;
        tell(Format::cisco);
        return true;
    }
    if (starts_with(line, u"Route Flags") || starts_with(line, u"Routing Table") || starts_with(line, u"Destinations")
        || starts_with(line, u"Destination/Mask") || starts_with(line, u"Summary Count")
        || starts_with(line, u"Public routing table")) {
        if (starts_with(line, u"Destination/Mask"))
            table.has_v4 = true;
        if (entry)
            finish_entry();
        return true;
    }
    if (std::ranges::all_of(line, [](QChar c) { return c == u'-' || c == u'=' || c == u' '; }))
        return true;
    return false;
}

bool TableReader::State::read_key_values(QStringView line, const Words& words)
{
    // "Destination  : ::1   PrefixLength : 128" (Huawei), "Destination: ::1/128
    // Protocol  : Direct" (H3C): keys and their values, two a line.
    auto key_at = [&](qsizetype i, QStringView& key) -> qsizetype {
        if (words[i].size() > 1 && words[i].endsWith(u':') && words[i][0].isLetter()) {
            key = words[i].chopped(1);
            return i + 1;
        }
        if (i + 1 < words.size() && words[i + 1] == u":" && words[i][0].isLetter()) {
            key = words[i];
            return i + 2;
        }
        return -1;
    };
    QStringView first_key;
    if (key_at(0, first_key) < 0)
        return false;
    if (format != Format::unknown && format != Format::vrp_entries && first_key != u"Destination")
        return false;
    QList<std::pair<QStringView, QString>> pairs;
    for (qsizetype i = 0; i < words.size();) {
        QStringView key;
        const qsizetype value_at = key_at(i, key);
        if (value_at < 0) {
            if (pairs.isEmpty())
                return false;
            // A value of more than one word ("State : Active Adv").
            pairs.last().second += u' ' + words[i].toString();
            ++i;
            continue;
        }
        if (value_at >= words.size()) {
            pairs.append({key, QString()});
            break;
        }
        pairs.append({key, words[value_at].toString()});
        i = value_at + 1;
    }
    const bool starts_entry = pairs.first().first.compare(u"Destination", Qt::CaseInsensitive) == 0;
    if (!starts_entry && !entry)
        return format == Format::vrp_entries; // a header's counts
    if (starts_entry) {
        if (entry)
            finish_entry();
        drop_pathless();
        tell(Format::vrp_entries);
        entry.emplace();
        entry->line = number;
        entry->text = line.toString();
    }
    for (const auto& pair : pairs) {
        const QString& value = pair.second;
        const auto is = [&](QStringView name) { return pair.first.compare(name, Qt::CaseInsensitive) == 0; };
        if (is(u"Destination"))
            entry->destination = value;
        else if (is(u"PrefixLength") || is(u"Mask"))
            entry->length = value;
        else if (is(u"NextHop"))
            entry->next_hop = value;
        else if (is(u"Interface"))
            entry->interface = value;
        else if (is(u"Protocol"))
            entry->protocol = value;
        else if (is(u"Preference") || is(u"Pre"))
            entry->preference = value;
        else if (is(u"Cost"))
            entry->cost = value;
    }
    return true;
}

void TableReader::State::finish_entry()
{
    Entry done = std::move(*entry);
    entry.reset();
    const qint64 here = number;
    number = done.line;
    QString prefix_text = done.destination;
    if (!done.length.isEmpty() && !prefix_text.contains(u'/'))
        prefix_text += u'/' + done.length;
    const auto prefix = read_prefix(prefix_text);
    const auto preference = done.preference.isEmpty() ? std::optional<qint64>() : whole_number(done.preference);
    const auto cost = done.cost.isEmpty() ? std::optional<qint64>() : whole_number(done.cost);
    std::optional<QString> hop_address;
    if (!done.next_hop.isEmpty())
        hop_address = address_text(done.next_hop);
    if (!prefix) {
        bad(done.text, u"目的地址或前缀长度有误：“%1”"_s.arg(prefix_text));
    } else if ((!done.preference.isEmpty() && !preference) || (!done.cost.isEmpty() && !cost)) {
        bad(done.text, u"优先级或开销不是整数"_s);
    } else if (!done.next_hop.isEmpty() && !hop_address) {
        bad(done.text, u"下一跳不是地址：“%1”"_s.arg(done.next_hop));
    } else if (done.next_hop.isEmpty() && done.interface.isEmpty()) {
        bad(done.text, u"路由没有下一跳和出接口"_s);
    } else {
        std::optional<std::pair<qint64, qint64>> distance;
        start_route(*prefix, done.protocol, std::nullopt);
        std::visit([&]<class F>(const address::Block<F>&) {
            Route<F>& route = routes<F>().back();
            route.preference = preference;
            route.metric = cost;
        }, *prefix);
        add_hop(hop_text(hop_address.value_or(QString()), done.interface));
    }
    number = here;
}

bool TableReader::State::read_cisco(QStringView line, const Words& words)
{
    // A continuation: "[110/2] via 10.0.0.5, 00:05:43, Gi0/1", "via FE80::2, Gi0/0",
    // "is directly connected, Gi0/0" for the route above.
    const bool continuation = words[0].startsWith(u'[') || words[0] == u"via" || words[0] == u"is";
    if (continuation) {
        if (format != Format::cisco)
            return false;
        const auto path = read_cisco_path(line.trimmed());
        if (!path) {
            bad(line, path.reason());
            return true;
        }
        if (last == Last::none) {
            bad(line, u"续行之前没有路由"_s);
            return true;
        }
        const CiscoPath& read = *path;
        if (awaiting_path && read.distance) {
            auto set = [&](auto& route) {
                route.preference = read.distance->first;
                route.metric = read.distance->second;
            };
            if (last == Last::v4)
                set(table.v4.back());
            else
                set(table.v6.back());
        }
        awaiting_path = false;
        add_hop(read.hop);
        return true;
    }
    // A route: the code column, the prefix, then its path (or nothing: the
    // path wraps onto the next line).
    qsizetype at = 0;
    QStringList codes;
    while (at < words.size() && at < 3 && looks_like_code(words[at]) && !read_prefix(words[at])) {
        // "*" marks a candidate default, not a protocol: "S*" is S, "O*E2"
        // is O E2.
        codes.append(words[at].toString().replace(u'*', u' ').simplified());
        ++at;
    }
    if (codes.isEmpty() || at >= words.size())
        return false;
    std::optional<AnyPrefix> prefix = read_prefix(words[at], -1);
    if (prefix && !words[at].contains(u'/') && subnetted_network && std::holds_alternative<address::Block<V4>>(*prefix)) {
        // A subnet of the "is subnetted" network above: its length.
        const auto& classful = std::get<0>(*prefix);
        if ((classful.network & address::netmask_of<V4>(subnetted_network->prefix_length)) == subnetted_network->network)
            prefix = read_prefix(words[at], subnetted_length);
    }
    if (!prefix)
        return false;
    // The path begins after the prefix's word in the line.
    const qsizetype tail_at = (words[at].data() - line.data()) + words[at].size();
    const QStringView tail = line.sliced(tail_at).trimmed();
    CiscoPath path;
    if (!tail.isEmpty()) {
        auto read = read_cisco_path(tail);
        if (!read) {
            if (format != Format::cisco)
                return false;
            bad(line, read.reason());
            return true;
        }
        path = std::move(read).value();
    }
    tell(Format::cisco);
    codes.removeAll(QString());
    start_route(*prefix, codes.join(u' '), path.distance);
    add_hop(path.hop);
    awaiting_path = path.hop.isEmpty();
    if (awaiting_path)
        awaiting_text = line.toString();
    return true;
}

bool TableReader::State::read_vrp_row(QStringView line, const Words& words)
{
    // "10.1.1.0/24  Direct 0 0 D 10.1.1.1 Vlanif10" (Huawei, with flags),
    // "1.1.1.0/24 Direct 0 0 1.1.1.1 Vlan11" (H3C), or the same without
    // the destination: a further next hop of the route above.
    qsizetype at = 0;
    std::optional<AnyPrefix> prefix;
    if (words[0].contains(u'/')) {
        prefix = read_prefix(words[0]);
        if (!prefix) {
            if (format != Format::vrp_rows)
                return false;
            bad(line, u"目的地址/掩码有误：“%1”"_s.arg(words[0]));
            return true;
        }
        at = 1;
    }
    if (words.size() - at < 4 || !looks_like_protocol(words[at]))
        return false;
    const auto preference = whole_number(words[at + 1]);
    const auto cost = whole_number(words[at + 2]);
    if (!preference || !cost)
        return false;
    qsizetype hop_at = at + 3;
    if (!hop_address(words[hop_at]) && hop_at + 1 < words.size())
        ++hop_at; // the flags column
    const auto hop = hop_address(words[hop_at]);
    if (!hop) {
        bad(line, u"下一跳不是地址：“%1”"_s.arg(words[hop_at]));
        return true;
    }
    const QStringView interface = hop_at + 1 < words.size() ? words[hop_at + 1] : QStringView();
    if (hop_at + 2 < words.size()) {
        bad(line, u"出接口之后还有内容：“%1”"_s.arg(words[hop_at + 2]));
        return true;
    }
    if (!prefix && (format != Format::vrp_rows || last == Last::none)) {
        if (format != Format::vrp_rows)
            return false;
        bad(line, u"目的地址为空，而前面没有路由"_s);
        return true;
    }
    tell(Format::vrp_rows);
    if (prefix)
        start_route(*prefix, words[at].toString(), std::pair{*preference, *cost});
    add_hop(hop_text(*hop, interface));
    return true;
}

bool TableReader::State::read_plain(QStringView line, const Words& words)
{
    if (line.startsWith(u'#') || line.startsWith(u'!'))
        return true; // a comment
    const auto prefix = read_prefix(words[0], 32);
    if (!prefix)
        return false;
    QStringList hops;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i].startsWith(u'#'))
            break;
        if (i == 1 && words[i] == u"via")
            continue;
        if (const auto address = hop_address(words[i]))
            hops.append(*address);
        else if (looks_like_interface(words[i]))
            hops.append(words[i].toString());
        else {
            bad(line, u"下一跳不是地址也不是接口：“%1”"_s.arg(words[i]));
            return true;
        }
    }
    tell(Format::plain);
    start_route(*prefix, QString(), std::nullopt);
    for (const QString& hop : hops)
        add_hop(hop);
    // A plain prefix without a next hop is a route all the same.
    last = Last::none;
    return true;
}

namespace {

template <class F>
void sort_and_join(std::vector<Route<F>>& routes)
{
    // The keys sorted, not the routes: a route is large. Lines are
    // distinct and in input order, so the order is the input's among equal
    // prefixes.
    struct Key {
        typename F::Bits network;
        int length;
        std::uint32_t index;
    };
    std::vector<Key> keys;
    keys.reserve(routes.size());
    for (std::size_t i = 0; i < routes.size(); ++i)
        keys.push_back({routes[i].prefix.network, routes[i].prefix.prefix_length, std::uint32_t(i)});
    auto less = [](const Key& a, const Key& b) {
        if (a.network != b.network)
            return a.network < b.network;
        if (a.length != b.length)
            return a.length < b.length;
        return a.index < b.index;
    };
    // A device prints its table in order: then nothing is sorted. An IPv4
    // table's 40 bits of network and length are sorted by radix, five
    // stable passes of a byte, the input's order kept among equal prefixes.
    if (std::ranges::is_sorted(keys, less)) {
    } else if constexpr (F::width == 32) {
        std::vector<Key> other(keys.size());
        for (int pass = 0; pass < 5; ++pass) {
            const auto digit = [pass](const Key& key) {
                const std::uint64_t value = std::uint64_t(key.network) << 8 | std::uint64_t(key.length);
                return std::size_t(value >> (8 * pass) & 0xff);
            };
            std::array<std::size_t, 257> start{};
            for (const Key& key : keys)
                ++start[digit(key) + 1];
            for (std::size_t d = 1; d < start.size(); ++d)
                start[d] += start[d - 1];
            for (const Key& key : keys)
                other[start[digit(key)]++] = key;
            keys.swap(other);
        }
    } else {
        std::ranges::sort(keys, less);
    }
    std::vector<Route<F>> sorted;
    sorted.reserve(routes.size());
    for (const Key& key : keys) {
        Route<F>& route = routes[key.index];
        if (!sorted.empty() && sorted.back().prefix == route.prefix) {
            sorted.back().next_hops.append(route.next_hops);
            continue;
        }
        sorted.push_back(std::move(route));
    }
    for (Route<F>& route : sorted) {
        if (route.next_hops.size() > 1) {
            route.next_hops.sort();
            route.next_hops.removeDuplicates();
        }
    }
    routes = std::move(sorted);
}

} // namespace

void TableReader::expect_bytes(qint64 bytes)
{
    // A route's line is 20 to 80 bytes; the IPv4 routes are most of a table.
    m->table.v4.reserve(std::size_t(std::clamp<qint64>(bytes / 24, 0, 4'000'000)));
}

Table TableReader::finish()
{
    if (m->entry)
        m->finish_entry();
    m->drop_pathless();
    m->cut_bad_lines();
    sort_and_join(m->table.v4);
    sort_and_join(m->table.v6);
    return std::move(m->table);
}

Table read_table(QStringView text)
{
    TableReader reader;
    for (const QStringView line : text.split(u'\n'))
        reader.add_line(line.endsWith(u'\r') ? line.chopped(1) : line);
    return reader.finish();
}

} // namespace netcalc::route_table
