#include "core/vlsm/tree_planner.h"

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/notation/blanks.h"
#include "core/vlsm/plan_report.h"
#include "core/vlsm/pool_reader.h"
#include "core/vlsm/requirement_reader.h"
#include "core/vlsm/tree_cells.h"
#include "core/vlsm/tree_reader.h"
#include "core/vlsm/tree_summary.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

bool separates_pool6_items(QChar c)
{
    return notation::is_blank(c) || c == u',' || c == u'，' || c == u';' || c == u'；' || c == u'、';
}

// `value` (0 or more) in decimal digits at the end of `text`.
void append_small_number(QString& text, int value)
{
    char16_t digits[12];
    int size = 0;
    do {
        digits[size++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (size > 0)
        text += QChar(digits[--size]);
}

QString placement_name(Placement placement)
{
    return placement == Placement::sparse ? u"稀疏分配（RFC 3531 最左位次序，留出原地扩大的余地）"_s
                                          : u"紧凑分配（从大到小，放在最低地址）"_s;
}

} // namespace

int pool_width(QStringView pool_text)
{
    return pool_text.contains(u':') || pool_text.contains(u'：') ? 128 : 32;
}

void read_pool6(QStringView text, std::vector<TreeBlock>& blocks, std::vector<notation::LineNote>& problems,
    std::vector<notation::LineNote>& adjustments)
{
    notation::for_each_line(text, [&](int line, QStringView written) {
        qsizetype start = 0;
        for (qsizetype i = 0; i <= written.size(); ++i) {
            if (i < written.size() && !separates_pool6_items(written[i]))
                continue;
            const QStringView item = written.sliced(start, i - start);
            start = i + 1;
            if (item.isEmpty())
                continue;
            const auto parsed = ipv6::read_address6(item);
            if (!parsed) {
                problems.push_back({line, parsed.reason()});
                continue;
            }
            if (!parsed->length_given) {
                problems.push_back({line, u"%1 缺少前缀长度"_s.arg(notation::quoted_excerpt(item))});
                continue;
            }
            const TreeBlock block{ipv6::network_of(parsed->address, parsed->length), parsed->length};
            if (block.network != parsed->address)
                adjustments.push_back({line, u"%1 有主机位，按 %2 计"_s.arg(notation::quoted_excerpt(item),
                                                 ipv6::block_text({block.network, block.prefix_length}))});
            const bool overlaps = std::any_of(blocks.begin(), blocks.end(), [&](const TreeBlock& other) {
                return block.network <= last_address(other, 128) && other.network <= last_address(block, 128);
            });
            if (overlaps) {
                problems.push_back({line, u"%1 与前面的地址块重叠"_s.arg(tree_block_text(block, 128))});
                continue;
            }
            blocks.push_back(block);
        }
    });
}

TreePoolInput read_tree_pool(QStringView text)
{
    TreePoolInput pool;
    pool.width = pool_width(text);
    if (pool.width == 128) {
        read_pool6(text, pool.blocks, pool.problems, pool.adjustments);
        return pool;
    }
    PoolInput input = read_pool(text);
    for (const address::CidrBlock& block : input.blocks)
        pool.blocks.push_back({block.network, block.prefix_length});
    pool.problems = std::move(input.problems);
    pool.adjustments = std::move(input.adjustments);
    return pool;
}

TreePlannerResult plan_tree_from_text(QStringView pool_text, QStringView requirement_text, TreeOptions options)
{
    return *plan_tree_from_text(pool_text, requirement_text, options, work::StopToken());
}

std::optional<TreePlannerResult> plan_tree_from_text(QStringView pool_text, QStringView requirement_text,
    TreeOptions options, const work::StopToken& stop)
{
    TreePlannerResult result;
    TreePoolInput pool = read_tree_pool(pool_text);
    const int width = pool.width;
    result.pool_problems = std::move(pool.problems);
    result.pool_adjustments = std::move(pool.adjustments);
    std::vector<TreeRequirement> requirements;
    if (width == 32 && is_flat_requirement_text(requirement_text)) {
        // A flat IPv4 list is read as the flat planner reads it, where a
        // name may come twice (two links "链路 2"); its plan is a tree of
        // one level.
        RequirementInput flat = read_requirements(requirement_text, stop);
        if (stop.stop_requested())
            return std::nullopt;
        result.requirement_problems = std::move(flat.problems);
        requirements.reserve(flat.requirements.size());
        for (Requirement& each : flat.requirements)
            requirements.push_back({each.name, each.name, std::nullopt, 0, each.prefix_length, each.hosts, each.line});
    } else {
        TreeInput tree = read_tree_requirements(requirement_text, width, stop);
        if (stop.stop_requested())
            return std::nullopt;
        result.requirement_problems = std::move(tree.problems);
        requirements = std::move(tree.requirements);
    }
    result.plan = make_tree_plan(width, std::move(pool.blocks), std::move(requirements), options);
    return result;
}

QString block_count_text(int width, int length, bool in_64s)
{
    if (in_64s)
        return length > 64 ? u"0"_s : address::power_of_two_text(64 - length);
    return address::power_of_two_text(width - length);
}

QString tree_block_text(const TreeBlock& block, int width)
{
    if (width == 128)
        return ipv6::block_text({block.network, block.prefix_length});
    return address::cidr_text({quint32(block.network), block.prefix_length});
}

void write_tree_report(const TreePlannerResult& result, const std::function<void(QStringView)>& write)
{
    const TreePlan& plan = result.plan;
    const int width = plan.width;
    const bool v6 = width == 128;
    // The lines gather in `text`, handed on when it holds a piece's worth.
    constexpr qsizetype piece = 16 * 1024;
    QString text;
    text.reserve(piece + 1024);
    const auto hand_on = [&] {
        write(text);
        text.resize(0);
    };
    const auto add = [&](QStringView line) {
        text += line;
        text += u'\n';
    };
    QStringList pool;
    for (const TreeBlock& block : plan.pool)
        pool.append(tree_block_text(block, width));
    add(u"地址池：%1"_s.arg(pool.join(u", "_s)));
    add(u"分配方式：%1"_s.arg(placement_name(plan.options.placement)));
    add(plan.options.align ? (v6 ? u"对齐：前缀长度取 4 的倍数（半字节，每块一个反向区域）"_s
                                          : u"对齐：前缀长度取 8 的倍数（整字节）"_s)
                                    : u"对齐：不对齐"_s);
    add(u"");
    // Name column as wide as the widest indented name, block column as
    // the widest block; the rows written straight into the text, a piece
    // at a time.
    // Each block's text is made twice, for the column's width and for its
    // row, rather than kept for every row.
    std::vector<int> name_widths;
    name_widths.reserve(plan.subnets.size());
    int name_width = 0;
    int block_width = 0;
    // A block's size depends on its length only: one text a length.
    std::array<QString, 129> counts;
    const QString count_unit = v6 ? u" 个 /64  可原地扩大 "_s : u" 个地址  可原地扩大 "_s;
    const QString unaligned_before = u"  （对齐前 /"_s;
    for (const TreeSubnet& subnet : plan.subnets) {
        const TreeRequirement& r = plan.requirements[subnet.requirement];
        block_width = std::max(block_width, int(tree_block_text(subnet.block, width).size()));
        name_widths.push_back(2 * r.level + display_width(r.name));
        name_width = std::max(name_width, name_widths.back());
        QString& count = counts[std::size_t(subnet.block.prefix_length)];
        if (count.isEmpty())
            count = block_count_text(width, subnet.block.prefix_length, v6);
    }
    for (std::size_t s = 0; s < plan.subnets.size(); ++s) {
        if (text.size() >= piece)
            hand_on();
        const TreeSubnet& subnet = plan.subnets[s];
        const TreeRequirement& r = plan.requirements[subnet.requirement];
        const QString block = tree_block_text(subnet.block, width);
        text.resize(text.size() + 2 * r.level, u' ');
        text += r.name;
        text.resize(text.size() + name_width - name_widths[s] + 2, u' ');
        text += block;
        text.resize(text.size() + block_width - block.size() + 2, u' ');
        text += counts[std::size_t(subnet.block.prefix_length)];
        text += count_unit;
        append_small_number(text, subnet.can_double);
        text += u" 次"_s;
        if (subnet.unaligned_length != subnet.block.prefix_length) {
            text += unaligned_before;
            append_small_number(text, subnet.unaligned_length);
            text += u'）';
        }
        text += u'\n';
    }
    add(u"");
    QStringList free;
    for (const TreeBlock& block : plan.free)
        free.append(tree_block_text(block, width));
    add(u"地址池空闲：%1"_s.arg(free.isEmpty() ? u"无"_s : free.join(u", "_s)));
    address::Uint128 allocated = 0;
    for (const TreeSubnet& subnet : plan.subnets) {
        if (!plan.requirements[subnet.requirement].parent)
            allocated += tree_units(width, subnet.block.prefix_length);
    }
    const QString unit = v6 ? u"个 /64"_s : u"个地址"_s;
    add(u"已分配：%1 %2"_s.arg(address::decimal_text(allocated), unit));
    if (plan.options.align)
        add(u"对齐多占：%1 %2"_s.arg(address::decimal_text(tree_alignment_cost(plan)), unit));
    for (const TreeUnplaced& left : plan.unplaced) {
        const TreeRequirement& r = plan.requirements[left.requirement];
        add(left.needed_prefix_length ? u"未分配：%1（需要 /%2）"_s.arg(r.path).arg(*left.needed_prefix_length)
                                               : u"未分配：%1（超出地址空间）"_s.arg(r.path));
    }
    for (const QString& note : notation::line_note_texts(result.pool_adjustments))
        add(QString(u"地址池"_s + note));
    for (const QString& note : notation::line_note_texts(result.pool_problems))
        add(QString(u"地址池"_s + note));
    for (const QString& note : notation::line_note_texts(result.requirement_problems))
        add(QString(u"需求"_s + note));
    hand_on();
}

QString tree_report_text(const TreePlannerResult& result)
{
    QString text;
    write_tree_report(result, [&](QStringView piece) { text += piece; });
    return text;
}

QStringList tree_report_lines(const TreePlannerResult& result)
{
    QStringList lines = tree_report_text(result).split(u'\n');
    lines.removeLast(); // after the last line's end
    return lines;
}

} // namespace netcalc::vlsm
