#include "core/sets/set_report.h"

#include "core/ipv6/address6.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::sets {
namespace {

template <class F>
void append_totals(QStringList& lines, QStringView family, const std::optional<address::Set<F>>& set)
{
    if (!set)
        return;
    if (set->empty()) {
        lines.append(family + u"：空"_s);
        return;
    }
    lines.append(u"%1：%2 个范围，%3 块，%4 个地址"_s.arg(family)
            .arg(set->ranges().size())
            .arg(address::fewest_blocks(std::span(set->ranges())).size())
            .arg(address::count_text(std::span(set->ranges()))));
}

template <class F>
void append_ranges(QStringList& lines, const std::optional<address::Set<F>>& set)
{
    if (!set)
        return;
    for (const address::Range<F>& range : set->ranges())
        lines.append(u"  "_s + counted_range_text(range));
}

} // namespace

QStringList set_totals_lines(const SetResult& result)
{
    QStringList lines;
    append_totals(lines, u"IPv4", result.v4);
    append_totals(lines, u"IPv6", result.v6);
    if (lines.isEmpty())
        lines.append(u"两个列表中都没有地址"_s);
    return lines;
}

QString overlaps_caption(const OverlapList& overlaps)
{
    if (overlaps.pairs.empty())
        return u"A 与 B 没有共同地址的行"_s;
    return overlaps.cut ? u"A 与 B 有共同地址的行（只列出其中 %1 对）："_s.arg(overlaps.pairs.size())
                        : u"A 与 B 有共同地址的行（%1 对）："_s.arg(overlaps.pairs.size());
}

QString range_count_text(const address::Range<address::V4>& range) { return address::count_text(std::span(&range, 1)); }

QString range_count_text(const address::Range<address::V6>& range) { return address::count_text(std::span(&range, 1)); }

QString counted_range_text(const address::Range<address::V4>& range)
{
    return u"%1 - %2（%3 个地址）"_s.arg(address::dotted(range.first), address::dotted(range.last), range_count_text(range));
}

QString counted_range_text(const address::Range<address::V6>& range)
{
    return u"%1 - %2（%3 个地址）"_s.arg(
        ipv6::canonical_text(range.first), ipv6::canonical_text(range.last), range_count_text(range));
}

QStringList set_report_lines(const QString& title, const SetResult& result, const QStringList& written,
    const OverlapList* overlaps, const QStringList& bad_lines)
{
    QStringList lines{title, QString()};
    lines << set_totals_lines(result);
    lines << QString() << u"地址范围："_s;
    append_ranges(lines, result.v4);
    append_ranges(lines, result.v6);
    lines << QString() << u"最少的 CIDR 块："_s << written;
    if (overlaps) {
        lines << QString() << overlaps_caption(*overlaps);
        for (const Overlap& overlap : overlaps->pairs)
            lines.append(u"  A 第 %1 行与 B 第 %2 行"_s.arg(overlap.a_line).arg(overlap.b_line));
    }
    if (!bad_lines.isEmpty())
        lines << QString() << u"有错的行（未使用）："_s << bad_lines;
    return lines;
}

} // namespace netcalc::sets
