#include "cli/vlsm_command.h"

#include "cli/operands.h"
#include "cli/result_writer.h"
#include "core/notation/number_text.h"
#include "core/vlsm/plan_cells.h"
#include "core/vlsm/plan_csv.h"
#include "core/vlsm/plan_report.h"
#include "core/vlsm/planner.h"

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

std::optional<QString> compute(Operands operands, const Settings& settings, ResultWriter& out)
{
    if (settings.json && settings.has(u"csv"))
        return u"--json 与 --csv 只能选一个"_s;
    if (const auto fault = pool_fault(operands[0]))
        return *fault;

    QStringList requirement_lines;
    for (const QString& operand : operands.subspan(1))
        requirement_lines.append(operand);
    const vlsm::PlannerResult result = vlsm::plan_from_text(
        operands[0], requirement_lines.join(u'\n'), {settings.has(u"p2p"), settings.value(u"growth").value_or(u"0"_s).toInt()});

    if (out.json()) {
        write_json(result, out);
    } else if (settings.has(u"csv")) {
        out.text_block(vlsm::plan_csv(result.plan)); // the window's file, byte for byte
    } else {
        out.text_block(QString(vlsm::plan_report_lines(result).join(u'\n') + u'\n'));
    }
    if (result.incomplete()) {
        // The text report says it all already; beside JSON and CSV the
        // standard error says why.
        const bool text = !out.json() && !settings.has(u"csv");
        out.incomplete(text ? QStringList() : complaints_of(result));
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
          "例：ipv4-toolkit vlsm 192.168.10.0/24 销售部=60 人事部=25 12 2\n",
        .flags = flags,
        .least_operands = 1,
        .most_operands = INT_MAX,
        .input = WholeInput{compute},
    };
    return command;
}

} // namespace netcalc::cli
