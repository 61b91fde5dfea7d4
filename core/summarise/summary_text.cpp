#include "core/summarise/summary_text.h"

#include "core/ipv6/address6.h"
#include "core/product.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::summarise {
namespace {

// Column widths in characters; every field is ASCII.
constexpr std::size_t block_width = 20;
constexpr std::size_t mask_width = 17;
constexpr std::size_t count_width = 12;
// IPv6: the longest prefix text is 43 characters, the largest count 39 digits.
constexpr std::size_t block6_width = 45;
constexpr std::size_t count6_width = 40;

void pad_to(std::string& out, std::size_t line_start, std::size_t column)
{
    if (out.size() - line_start < column)
        out.append(column - (out.size() - line_start), ' ');
}

// The decimal digits of `value`, right-aligned in `width` columns.
template <typename Number>
void append_number(std::string& out, Number value, std::size_t width)
{
    char digits[40];
    int n = 0;
    do {
        digits[n++] = char('0' + int(value % 10));
        value /= 10;
    } while (value != 0);
    if (std::size_t(n) < width)
        out.append(width - std::size_t(n), ' ');
    while (n > 0)
        out.push_back(digits[--n]);
}

void append_block(std::string& out, const address::CidrBlock& block)
{
    address::append_dotted(out, block.network);
    out.push_back('/');
    append_number(out, address::AddressCount(block.prefix_length), 0);
}

void append_block(std::string& out, const address::Block<address::V6>& block)
{
    ipv6::append_block_text(out, block);
}

// 2^0 .. 2^128 in decimal digits, right-aligned in the IPv6 count column.
const std::string& power_of_two_cell(int exponent)
{
    static const std::array<std::string, 129> cells = [] {
        std::array<std::string, 129> out;
        for (int e = 0; e <= 128; ++e) {
            const std::string digits = address::power_of_two_text(e).toStdString();
            out[std::size_t(e)] = std::string(count6_width - digits.size(), ' ') + digits;
        }
        return out;
    }();
    return cells[std::size_t(exponent)];
}

template <class F>
void append_added_blocks(std::string& out, const SummaryBlockOf<F>& row)
{
    for (const address::Block<F>& added : row.added_blocks) {
        // "  加入 " in UTF-8.
        out += "  \xE5\x8A\xA0\xE5\x85\xA5 ";
        append_block(out, added);
        out.push_back('\n');
    }
}

template <class F>
QString totals_text(const SummaryOf<F>& summary, qint64 items, const QString& added)
{
    return u"输入 %1 项，集合中 %2 个地址；汇总为 %3 条，加入 %4 个地址。"_s.arg(items)
        .arg(summary.addresses_in_set)
        .arg(summary.blocks.size())
        .arg(added);
}

template <class F>
void append_family_report(QStringList& lines, const SummaryOf<F>& summary, const QString& header, qint64 items)
{
    lines << header.chopped(1);
    std::string rows;
    append_summary_rows(rows, summary, 0, summary.blocks.size());
    lines << QString::fromUtf8(rows.data(), qsizetype(rows.size())).split(u'\n', Qt::SkipEmptyParts);
    lines << QString() << summary_totals(summary, items);
}

} // namespace

QString mode_name(SummaryMode mode, int budget)
{
    switch (mode) {
    case SummaryMode::exact:
        return u"精确汇总"_s;
    case SummaryMode::single:
        return u"单条汇总"_s;
    case SummaryMode::at_most:
        break;
    }
    return u"最多 %1 条"_s.arg(budget);
}

QString block_text(const address::Block<address::V4>& block) { return address::cidr_text(block); }
QString block_text(const address::Block<address::V6>& block) { return ipv6::block_text(block); }

QString summary_header()
{
    // Aligned for a terminal, where a Chinese character takes two columns.
    return u"网络/前缀           掩码             通配符               地址数        加入\n"_s;
}

QString summary_header6()
{
    // "网络/前缀" takes 9 columns, "地址数" 6, "加入" 4.
    return u"网络/前缀"_s + QString(qsizetype(block6_width - 9 + count6_width - 6), u' ') + u"地址数"_s
        + QString(qsizetype(count6_width - 4), u' ') + u"加入\n"_s;
}

void append_summary_rows(std::string& out, const Summary& summary, std::size_t first, std::size_t count)
{
    const std::size_t end = std::min(summary.blocks.size(), first + count);
    for (std::size_t i = first; i < end; ++i) {
        const SummaryBlock& row = summary.blocks[i];
        const std::size_t start = out.size();
        append_block(out, row.block);
        pad_to(out, start, block_width);
        address::append_dotted(out, address::netmask_of(row.block.prefix_length));
        pad_to(out, start, block_width + mask_width);
        address::append_dotted(out, wildcard_of(row.block));
        pad_to(out, start, block_width + 2 * mask_width - 2);
        append_number(out, row.block.size(), count_width);
        append_number(out, row.added, count_width);
        out.push_back('\n');
        append_added_blocks(out, row);
    }
}

void append_summary_rows(std::string& out, const Summary6& summary, std::size_t first, std::size_t count)
{
    const std::size_t end = std::min(summary.blocks.size(), first + count);
    for (std::size_t i = first; i < end; ++i) {
        const SummaryBlock6& row = summary.blocks[i];
        const std::size_t start = out.size();
        append_block(out, row.block);
        pad_to(out, start, block6_width);
        out += power_of_two_cell(row.block.host_bits());
        append_number(out, row.added, count6_width);
        out.push_back('\n');
        append_added_blocks(out, row);
    }
}

QString summary_totals(const Summary& summary, qint64 items)
{
    return totals_text(summary, items, QString::number(summary.addresses_added));
}

QString summary_totals(const Summary6& summary, qint64 items)
{
    return totals_text(summary, items, address::decimal_text(summary.addresses_added));
}

QString family_title(int family) { return family == 4 ? u"IPv4"_s : u"IPv6"_s; }

QStringList bad_line_texts(const address::ItemReader& reader)
{
    QStringList lines;
    for (const address::BadLine& bad : reader.bad_lines())
        lines.append(u"第 %1 行：%2"_s.arg(bad.line).arg(bad.reason));
    const qint64 unlisted = reader.bad_line_count() - qint64(reader.bad_lines().size());
    if (unlisted > 0)
        lines.append(u"另有 %1 行有错，未列出"_s.arg(unlisted));
    return lines;
}

QStringList summary_report_lines(const FamilySummaries& summaries, const address::ItemReader& reader, int budget,
    const QString& commands_title, const QString& commands)
{
    QStringList lines;
    lines << maker_address.toString() + u" 路由汇总"_s << QString() << u"方式："_s + mode_name(summaries.v4.mode, budget)
          << QString();
    const bool both = summaries.shows_v4() && summaries.shows_v6();
    if (summaries.shows_v4()) {
        if (both)
            lines << family_title(4);
        append_family_report(lines, summaries.v4, summary_header(), reader.items() - reader.items6());
    }
    if (summaries.shows_v6()) {
        if (both)
            lines << QString() << family_title(6);
        append_family_report(lines, summaries.v6, summary_header6(), reader.items6());
    }
    const QStringList bad = bad_line_texts(reader);
    if (!bad.isEmpty())
        lines << QString() << u"有错的行（未使用）："_s << bad;
    if (!commands.isEmpty())
        lines << QString() << commands_title + u'：' << commands.split(u'\n', Qt::SkipEmptyParts);
    return lines;
}

} // namespace netcalc::summarise
