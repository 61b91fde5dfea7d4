#include "core/prefix_list/list_reader.h"

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/notation/address_characters.h"
#include "core/notation/number_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::prefix_list {
namespace {

// A decimal number of at most `most`, digits only.
std::optional<quint64> pasted_number(QStringView text, quint64 most)
{
    const auto value = notation::read_digits(text, 10);
    if (!value || *value > most)
        return std::nullopt;
    return value;
}

std::optional<address::V4::Bits> pasted_network(QStringView text, address::V4)
{
    return address::read_dotted(text);
}

std::optional<address::V6::Bits> pasted_network(QStringView text, address::V6)
{
    if (!text.contains(u':'))
        return std::nullopt;
    const auto read = ipv6::read_plain_address6(text);
    if (!read)
        return std::nullopt;
    return *read;
}

struct PastedFields {
    QString name;
    std::optional<quint64> sequence;
};

// The line's prefix, action and length range from the words after the
// list's name (and sequence number); or the reason it is none.
template <class F>
notation::Parsed<PrefixListLine<F>> pasted_line(std::span<const QStringView> words)
{
    const QString family = F::width == 32 ? u"IPv4"_s : u"IPv6"_s;
    if (words.empty() || (words[0] != u"permit" && words[0] != u"deny"))
        return notation::refused(u"缺少动作：应为 permit 或 deny"_s);
    PrefixListLine<F> line;
    line.action = words[0] == u"permit" ? Action::permit : Action::deny;
    std::size_t next = 1;
    if (next >= words.size())
        return notation::refused(u"缺少前缀"_s);
    QStringView network_word = words[next++];
    QStringView length_word;
    if (const qsizetype slash = network_word.indexOf(u'/'); slash >= 0) {
        length_word = network_word.sliced(slash + 1);
        network_word = network_word.first(slash);
    } else {
        if (next >= words.size())
            return notation::refused(u"缺少前缀长度"_s);
        length_word = words[next++];
    }
    const auto network = pasted_network(network_word, F{});
    if (!network)
        return notation::refused(u"不是 "_s + family + u" 前缀：" + network_word.toString());
    const auto length = pasted_number(length_word, F::width);
    if (!length)
        return notation::refused(family + u" 前缀长度应为 0–"_s + QString::number(F::width) + u" 的整数"_s);
    line.prefix = {typename F::Bits(*network & address::netmask_of<F>(int(*length))), int(*length)};
    while (next < words.size()) {
        const QStringView word = words[next++];
        const bool ge = word == u"ge" || word == u"greater-equal";
        const bool le = word == u"le" || word == u"less-equal";
        if (!ge && !le)
            return notation::refused(u"无法识别的词："_s + word.toString());
        const auto value = next < words.size() ? pasted_number(words[next++], F::width) : std::nullopt;
        if (!value)
            return notation::refused(word.toString() + u" 后应为 0–"_s + QString::number(F::width) + u" 的整数"_s);
        (ge ? line.ge : line.le) = int(*value);
    }
    const auto [least, most] = length_range(line);
    if (least < line.prefix.prefix_length || least > most)
        return notation::refused(u"前缀长度范围应满足 前缀长度 ≤ ge ≤ le ≤ "_s + QString::number(F::width));
    return line;
}

template <class F>
PastedList<F> device_order(std::vector<ListReader::Entry<F>> entries)
{
    std::ranges::stable_sort(entries, {}, &ListReader::Entry<F>::sequence);
    PastedList<F> list;
    for (const auto& entry : entries) {
        list.lines.push_back(entry.line);
        list.input_lines.push_back(entry.input_line);
    }
    return list;
}

// The words of a line with a device's prompt before the command dropped.
QList<QStringView> command_words(QStringView text)
{
    QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        const QStringView first = words.front();
        if ((first.startsWith(u'[') && first.endsWith(u']')) || (first.size() > 1 && first.endsWith(u'#')))
            words.removeFirst();
    }
    return words;
}

} // namespace

void ListReader::refuse(QStringView line, QString reason)
{
    ++bad_line_count_;
    if (bad_lines_.size() < listed_limit)
        bad_lines_.push_back({number_, line.toString(), std::move(reason)});
}

void ListReader::add_line(QStringView line)
{
    ++number_;
    QString text = notation::folded_address_text(line.toString().normalized(QString::NormalizationForm_KC));
    text.replace(u'\t', u' ');
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'!') || trimmed.startsWith(u'#'))
        return;
    const QList<QStringView> words = command_words(trimmed);
    if (words.isEmpty())
        return;
    int family = 0;
    if (words.size() >= 2) {
        if ((words[0] == u"ip" && (words[1] == u"prefix-list" || words[1] == u"ip-prefix")))
            family = 4;
        else if ((words[0] == u"ipv6" && words[1] == u"prefix-list") || (words[0] == u"ip" && words[1] == u"ipv6-prefix"))
            family = 6;
    }
    if (family == 0)
        return refuse(line, u"不是前缀列表的行：应以 ip prefix-list、ipv6 prefix-list、ip ip-prefix 或 ip ipv6-prefix 开头"_s);
    if (words.size() < 3)
        return refuse(line, u"缺少前缀列表的名字"_s);
    const QString name = words[2].toString();
    QString& list_name = family == 4 ? name4_ : name6_;
    if (!list_name.isEmpty() && list_name != name)
        return refuse(line, u"另一个前缀列表的行（%1）：只读第一个列表 %2"_s.arg(name, list_name));
    std::size_t next = 3;
    if (next < std::size_t(words.size()) && words[next] == u"description")
        return;
    std::optional<quint64> sequence;
    if (next < std::size_t(words.size()) && (words[next] == u"seq" || words[next] == u"index")) {
        sequence = next + 1 < std::size_t(words.size()) ? pasted_number(words[next + 1], 4294967295u) : std::nullopt;
        if (!sequence || *sequence == 0)
            return refuse(line, words[next].toString() + u" 后应为 1–4294967295 的整数"_s);
        next += 2;
    }
    const std::span<const QStringView> rest(words.begin() + qsizetype(next), words.end());
    const auto store = [&](auto& entries, QHash<quint64, std::size_t>& by_sequence, quint64& last_sequence,
                           const auto& read) {
        const quint64 number = sequence.value_or(last_sequence + 1);
        if (const auto found = by_sequence.constFind(number); found != by_sequence.cend()) {
            entries[*found] = {number, number_, *read};
        } else {
            by_sequence.insert(number, entries.size());
            entries.push_back({number, number_, *read});
        }
        last_sequence = std::max(last_sequence, number);
        list_name = name;
    };
    if (family == 4) {
        const auto read = pasted_line<address::V4>(rest);
        if (!read)
            return refuse(line, read.reason());
        store(entries4_, by_sequence4_, last_sequence4_, read);
    } else {
        const auto read = pasted_line<address::V6>(rest);
        if (!read)
            return refuse(line, read.reason());
        store(entries6_, by_sequence6_, last_sequence6_, read);
    }
}

PastedList<address::V4> ListReader::list4() const { return device_order(entries4_); }
PastedList<address::V6> ListReader::list6() const { return device_order(entries6_); }

} // namespace netcalc::prefix_list
