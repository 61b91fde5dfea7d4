#include "cli/vlsm_command.h"

#include "cli/operands.h"
#include "cli/result_writer.h"
#include "core/notation/number_text.h"
#include "core/vlsm/plan_cells.h"
#include "core/vlsm/plan_report.h"
#include "core/vlsm/planner.h"
#include "core/vlsm/tree_csv.h"
#include "core/vlsm/tree_planner.h"
#include "core/vlsm/tree_reader.h"
#include "core/ipv6/address6.h"
#include "core/ipv6/reverse_dns.h"

#include <QFile>
#include <QStringList>
#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

constexpr Flag flags[] = {
    {u"p2p", u"点对点链路用 /31：2 台主机的需求用 /31，1 台的用 /32"},
    {.name = u"growth", .description = u"预留增长：主机数先加上这个百分比，向上取整", .value_name = u"百分比",
        .range = {0, vlsm::max_growth_percent}},
    {u"csv", u"输出 CSV 表格（与表格各列相同，与窗口导出的文件相同）"},
    {u"sparse", u"稀疏分配：同级各块按 RFC 3531 最左位次序彼此远离，各自留出原地扩大的余地"},
    {u"align", u"对齐：前缀长度取 4 的倍数（IPv6，默认）或 8 的倍数（IPv4）"},
    {u"no-align", u"不对齐（IPv6 默认对齐）"},
    {.name = u"check", .description = u"检查一份已有的规划表（本程序导出的 CSV，或有名称列和地址块列的表格）是否落在地址池内、有无重叠等",
        .value_name = u"文件", .complete_input = true},
};

bool is_pool_separator(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == QChar(0x3000) || c == u',' || c == u'，' || c == u'、'
        || c == u';' || c == u'；';
}

// What the strict readers find wrong with one of the pool's blocks, written
// "ADDRESS/LENGTH", "ADDRESS/MASK" or "ADDRESS" with its mask in `next`
// (which it then takes), or nothing.
std::optional<QString> block_fault(const QString& item, const QString* next, bool& took_next)
{
    took_next = false;
    const qsizetype slash = item.indexOf(u'/');
    const Parsed<Octets> address = parse_address(slash < 0 ? QStringView(item) : QStringView(item).first(slash));
    if (!address)
        return address.reason();
    QStringView mask;
    if (slash >= 0) {
        mask = QStringView(item).sliced(slash + 1);
        if (mask.isEmpty())
            return quoted(item) + u"：“/”后缺少掩码长度"_s;
        if (!mask.contains(u'.')) {
            const std::optional<quint64> length = notation::read_digits(mask, 2);
            if (!length || *length > 32)
                return quoted(item) + u"：掩码长度 %1 超出 0–32"_s.arg(quoted(mask));
            return std::nullopt;
        }
    } else if (next != nullptr && next->contains(u'.')) {
        mask = *next;
        took_next = true;
    } else {
        return quoted(item) + u"：缺少掩码长度或子网掩码"_s;
    }
    const Parsed<int> length = parse_netmask(mask);
    if (!length)
        return length.reason();
    return std::nullopt;
}

// The first of the pool's blocks the strict readers refuse, or nothing.
std::optional<QString> pool_fault(const QString& pool)
{
    QStringList items;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= pool.size(); ++i) {
        if (i == pool.size() || is_pool_separator(pool[i])) {
            if (i > start)
                items.append(pool.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (items.isEmpty())
        return u"地址池为空"_s;
    for (qsizetype at = 0; at < items.size(); ++at) {
        bool took_next = false;
        if (const auto fault = block_fault(items[at], at + 1 < items.size() ? &items[at + 1] : nullptr, took_next))
            return u"地址池 "_s + *fault;
        if (took_next)
            ++at;
    }
    return std::nullopt;
}

void write_json(const vlsm::PlannerResult& result, ResultWriter& out)
{
    const vlsm::Plan& plan = result.plan;
    out.json_object([&](JsonWriter& json) {
        json.begin_array(u"pool");
        for (const address::CidrBlock& block : plan.pool)
            json.text_element(address::cidr_text(block));
        json.end_array();
        json.begin_array(u"subnets");
        for (const vlsm::PlannedSubnet& subnet : plan.subnets) {
            const vlsm::Requirement& requirement = plan.requirements[subnet.requirement];
            const address::CidrBlock block = subnet.block;
            const vlsm::HostRange hosts = vlsm::host_range(block);
            json.begin_object();
            json.text(u"name", requirement.name);
            json.number(u"hosts", requirement.hosts);
            json.number(u"usable", std::int64_t(vlsm::usable_hosts(block.prefix_length)));
            json.text(u"network", address::dotted(block.network));
            json.number(u"prefix_length", block.prefix_length);
            json.text(u"mask", address::dotted(address::netmask_of(block.prefix_length)));
            json.text(u"wildcard", address::dotted(~address::netmask_of(block.prefix_length)));
            json.text(u"first_host", address::dotted(hosts.first_host));
            json.text(u"last_host", address::dotted(hosts.last_host));
            json.text_or_null(u"broadcast",
                hosts.broadcast ? std::optional<QString>(address::dotted(*hosts.broadcast)) : std::nullopt);
            json.end_object();
        }
        json.end_array();
        json.begin_array(u"free");
        for (const address::CidrBlock& block : plan.free)
            json.text_element(address::cidr_text(block));
        json.end_array();
        json.number(u"addresses_allocated", std::int64_t(plan.addresses_allocated));
        json.number(u"addresses_free", std::int64_t(plan.pool_addresses - plan.addresses_allocated));
        json.begin_array(u"unplaced");
        for (const vlsm::UnplacedRequirement& left : plan.unplaced) {
            const vlsm::Requirement& requirement = plan.requirements[left.requirement];
            json.begin_object();
            json.text(u"name", requirement.name);
            json.number(u"hosts", requirement.hosts);
            json.number_or_null(u"needed_prefix_length",
                left.needed_prefix_length ? std::optional<std::int64_t>(*left.needed_prefix_length) : std::nullopt);
            json.end_object();
        }
        json.end_array();
        json.texts(u"pool_notes", notation::line_note_texts(result.pool.adjustments));
        json.texts(u"pool_problems", notation::line_note_texts(result.pool.problems));
        json.texts(u"requirement_problems", notation::line_note_texts(result.requirement_problems));
    });
}

// A tree plan's JSON: today's keys, IPv6 addresses in RFC 5952 text and
// their counts as decimal strings, and each block's place in the tree.
void write_tree_json(const vlsm::TreePlannerResult& result, ResultWriter& out)
{
    const vlsm::TreePlan& plan = result.plan;
    const int width = plan.width;
    const bool v6 = width == 128;
    const auto address_text = [&](address::Uint128 value) {
        return v6 ? ipv6::canonical_text(value) : address::dotted(quint32(value));
    };
    const auto count = [&](JsonWriter& json, QStringView key, address::Uint128 value) {
        if (v6)
            json.text(key, address::decimal_text(value));
        else
            json.number(key, std::int64_t(value));
    };
    out.json_object([&](JsonWriter& json) {
        json.begin_array(u"pool");
        for (const vlsm::TreeBlock& block : plan.pool)
            json.text_element(vlsm::tree_block_text(block, width));
        json.end_array();
        json.begin_array(u"subnets");
        for (const vlsm::TreeSubnet& subnet : plan.subnets) {
            const vlsm::TreeRequirement& r = plan.requirements[subnet.requirement];
            const vlsm::TreeBlock block = subnet.block;
            const address::Uint128 last = vlsm::last_address(block, width);
            const address::Uint128 mask = v6 ? address::leading_ones(block.prefix_length)
                                             : address::Uint128(address::netmask_of(block.prefix_length));
            const address::Uint128 host_mask = v6 ? ~mask : address::Uint128(~address::netmask_of(block.prefix_length));
            json.begin_object();
            json.text(u"name", r.name);
            json.text(u"path", r.path);
            json.text_or_null(u"parent",
                r.parent ? std::optional<QString>(plan.requirements[*r.parent].path) : std::nullopt);
            json.number(u"level", r.level);
            if (r.count == 0)
                json.null(u"hosts");
            else
                count(json, u"hosts", r.count);
            if (v6) {
                json.text(u"usable", vlsm::block_count_text(width, block.prefix_length, false));
            } else {
                json.number(u"usable", std::int64_t(vlsm::usable_hosts(block.prefix_length)));
            }
            json.text(u"network", address_text(block.network));
            json.number(u"prefix_length", block.prefix_length);
            json.text(u"mask", address_text(mask));
            json.text(u"wildcard", address_text(host_mask));
            if (v6) {
                json.text(u"first_host", address_text(block.network));
                json.text(u"last_host", address_text(last));
                json.null(u"broadcast");
            } else {
                const vlsm::HostRange hosts = vlsm::host_range({quint32(block.network), block.prefix_length});
                json.text(u"first_host", address::dotted(hosts.first_host));
                json.text(u"last_host", address::dotted(hosts.last_host));
                json.text_or_null(u"broadcast",
                    hosts.broadcast ? std::optional<QString>(address::dotted(*hosts.broadcast)) : std::nullopt);
            }
            json.number(u"unaligned_prefix_length", subnet.unaligned_length);
            json.number(u"can_double", subnet.can_double);
            if (v6) {
                json.text(u"count_64", vlsm::block_count_text(width, block.prefix_length, true));
                json.texts(u"reverse_zones", ipv6::reverse_zones({block.network, block.prefix_length}));
            }
            json.end_object();
        }
        json.end_array();
        json.begin_array(u"free");
        for (const vlsm::TreeBlock& block : plan.free)
            json.text_element(vlsm::tree_block_text(block, width));
        json.end_array();
        // Counts of the top level's blocks and of the pool's.
        const auto size_of = [&](int length) {
            return width - length >= 128 ? ~address::Uint128(0) : address::Uint128(1) << (width - length);
        };
        address::Uint128 allocated = 0, pool = 0;
        for (const vlsm::TreeBlock& block : plan.pool)
            pool += size_of(block.prefix_length);
        for (const vlsm::TreeSubnet& subnet : plan.subnets) {
            if (!plan.requirements[subnet.requirement].parent)
                allocated += size_of(subnet.block.prefix_length);
        }
        count(json, u"addresses_allocated", allocated);
        count(json, u"addresses_free", pool - allocated);
        json.begin_array(u"unplaced");
        for (const vlsm::TreeUnplaced& left : plan.unplaced) {
            const vlsm::TreeRequirement& r = plan.requirements[left.requirement];
            json.begin_object();
            json.text(u"name", r.name);
            json.text(u"path", r.path);
            if (r.count == 0)
                json.null(u"hosts");
            else
                count(json, u"hosts", r.count);
            json.number_or_null(u"needed_prefix_length",
                left.needed_prefix_length ? std::optional<std::int64_t>(*left.needed_prefix_length) : std::nullopt);
            json.end_object();
        }
        json.end_array();
        json.texts(u"pool_notes", notation::line_note_texts(result.pool_adjustments));
        json.texts(u"pool_problems", notation::line_note_texts(result.pool_problems));
        json.texts(u"requirement_problems", notation::line_note_texts(result.requirement_problems));
    });
}

// Why the run ends with status 1, a line each, for the standard error.
QStringList complaints_of(const vlsm::PlannerResult& result)
{
    QStringList complaints;
    // The strict readers took every block; one overlapping another is
    // still the plan's problem, planned without it.
    for (const QString& problem : notation::line_note_texts(result.pool.problems))
        complaints.append(u"地址池"_s + problem);
    for (const QString& problem : notation::line_note_texts(result.requirement_problems))
        complaints.append(u"需求"_s + problem);
    complaints.append(vlsm::unplaced_texts(result.plan));
    return complaints;
}

QStringList tree_complaints_of(const vlsm::TreePlannerResult& result)
{
    QStringList complaints;
    for (const QString& problem : notation::line_note_texts(result.pool_problems))
        complaints.append(u"地址池"_s + problem);
    for (const QString& problem : notation::line_note_texts(result.requirement_problems))
        complaints.append(u"需求"_s + problem);
    for (const vlsm::TreeUnplaced& left : result.plan.unplaced)
        complaints.append(u"未分配：%1"_s.arg(result.plan.requirements[left.requirement].path));
    return complaints;
}

// A plan of a tree, of IPv6, of explicit sizes, sparse or aligned.
std::optional<QString> compute_tree(const QString& pool, const QString& requirements, const Settings& settings,
    ResultWriter& out)
{
    const int width = vlsm::pool_width(pool);
    if (width == 32) {
        if (const auto fault = pool_fault(pool))
            return *fault;
    } else {
        std::vector<vlsm::TreeBlock> blocks;
        std::vector<notation::LineNote> problems, adjustments;
        vlsm::read_pool6(pool, blocks, problems, adjustments);
        if (!problems.empty())
            return u"地址池 "_s + problems.front().text;
        if (blocks.empty())
            return u"地址池为空"_s;
    }
    vlsm::TreeOptions options;
    options.point_to_point = settings.has(u"p2p");
    options.growth_percent = settings.value(u"growth").value_or(u"0"_s).toInt();
    options.align = settings.has(u"align") || (width == 128 && !settings.has(u"no-align"));
    options.placement = settings.has(u"sparse") ? vlsm::Placement::sparse : vlsm::Placement::packed;
    const vlsm::TreePlannerResult result = vlsm::plan_tree_from_text(pool, requirements, options);
    if (out.json())
        write_tree_json(result, out);
    else if (settings.has(u"csv"))
        out.text_block(vlsm::tree_plan_csv(result.plan));
    else
        out.text_block_in_pieces([&](const auto& write) { vlsm::write_tree_report(result, write); });
    if (result.incomplete()) {
        const bool text = !out.json() && !settings.has(u"csv");
        out.incomplete(text ? QStringList() : tree_complaints_of(result));
    }
    return std::nullopt;
}

// Reads a plan's sheet back and checks it against the pool: its faults on
// the standard error, or the plan as if planned here.
std::optional<QString> compute_check(const QString& file_name, Operands operands, const Settings& settings,
    ResultWriter& out)
{
    if (operands.size() != 1)
        return u"--check 只取一个操作数：地址池"_s;
    const QString& pool = operands[0];
    const int width = vlsm::pool_width(pool);
    std::vector<vlsm::TreeBlock> blocks;
    if (width == 32) {
        if (const auto fault = pool_fault(pool))
            return *fault;
        for (const address::CidrBlock& block : vlsm::read_pool(pool).blocks)
            blocks.push_back({block.network, block.prefix_length});
    } else {
        std::vector<notation::LineNote> problems, adjustments;
        vlsm::read_pool6(pool, blocks, problems, adjustments);
        if (!problems.empty())
            return u"地址池 "_s + problems.front().text;
    }
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable_file_complaint(file_name);
    const bool align = settings.has(u"align") || (width == 128 && !settings.has(u"no-align"));
    vlsm::CheckedPlan checked = vlsm::check_plan_sheet(vlsm::sheet_text(file.readAll()), width, blocks, align);
    if (!checked.faults.empty()) {
        out.incomplete(notation::line_note_texts(checked.faults));
        return std::nullopt;
    }
    vlsm::TreePlannerResult result;
    result.plan = std::move(checked.plan);
    result.plan.options.align = align;
    if (out.json())
        write_tree_json(result, out);
    else if (settings.has(u"csv"))
        out.text_block(vlsm::tree_plan_csv(result.plan));
    else
        out.text_block_in_pieces([&](const auto& write) { vlsm::write_tree_report(result, write); });
    return std::nullopt;
}

std::optional<QString> compute(Operands operands, const Settings& settings, ResultWriter& out)
{
    if (settings.json && settings.has(u"csv"))
        return u"--json 与 --csv 只能选一个"_s;
    if (settings.has(u"align") && settings.has(u"no-align"))
        return u"--align 与 --no-align 只能选一个"_s;
    if (const auto file = settings.value(u"check"))
        return compute_check(*file, operands, settings, out);

    // The requirements one a line, as the window's box holds them.
    qsizetype size = 0;
    for (const QString& operand : operands.subspan(1))
        size += operand.size() + 1;
    QString requirements;
    requirements.reserve(size);
    for (std::size_t k = 1; k < operands.size(); ++k) {
        if (k > 1)
            requirements += u'\n';
        requirements += operands[k];
    }
    // The sheet is the window's, a tree's for every plan.
    if (vlsm::pool_width(operands[0]) == 128 || settings.has(u"sparse") || settings.has(u"align")
        || settings.has(u"csv") || !vlsm::is_flat_requirement_text(requirements))
        return compute_tree(operands[0], requirements, settings, out);
    if (const auto fault = pool_fault(operands[0]))
        return *fault;
    const vlsm::PlannerResult result = vlsm::plan_from_text(
        operands[0], requirements, {settings.has(u"p2p"), settings.value(u"growth").value_or(u"0"_s).toInt()});

    if (out.json())
        write_json(result, out);
    else
        out.text_block(QString(vlsm::plan_report_lines(result).join(u'\n') + u'\n'));
    if (result.incomplete()) {
        // The text report says it all already; beside JSON the standard
        // error says why.
        out.incomplete(out.json() ? complaints_of(result) : QStringList());
    }
    return std::nullopt;
}

} // namespace

const Subcommand& vlsm_command()
{
    static const Subcommand command{
        .name = u"vlsm",
        .aliases = {},
        .summary = u"VLSM 子网规划：按各网络的主机数划分地址池",
        .synopsis = u"地址池 需求…",
        .description
        = u"地址池是一个或多个地址块（“192.168.10.0/24”、“10.0.0.0/255.255.0.0”，多个时用逗号或空格分隔，\n"
          "放在一个操作数里加引号）。每个需求是“名称=主机数”（也可用“:”“,”或空格分隔）或只写主机数\n"
          "（名为“子网 1”“子网 2”…）。按主机数从大到小，各自放在地址池中与其大小对齐的最低空闲地址，\n"
          "地址池的各块按给出的顺序使用。行号指第几个需求。\n"
          "IPv6 地址池（“2001:db8::/32”）的需求按 /64 网络数计；两种地址族都可写明大小（“北京=/48”）；\n"
          "以路径命名（“北京/销售部=12”）或在标准输入中缩进的需求规划在其上级之内。\n"
          "--check 文件 地址池：读回一份规划表并检查，有问题时逐条写出“第 N 行：…”，退出状态为 1。\n"
          "例：ipv4-toolkit vlsm 192.168.10.0/24 销售部=60 人事部=25 12 2\n"
          "　　ipv4-toolkit vlsm --sparse 2001:db8::/32 北京/销售部=12 北京/人事部=/60\n",
        .flags = flags,
        .least_operands = 1,
        .most_operands = INT_MAX,
        .input = WholeInput{compute},
    };
    return command;
}

} // namespace netcalc::cli
