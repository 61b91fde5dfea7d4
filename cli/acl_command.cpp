#include "cli/acl_command.h"

#include "cli/bad_lines.h"
#include "cli/input_lines.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/streams.h"
#include "core/acl/acl_reader.h"
#include "core/acl/acl_report.h"
#include "core/acl/acl_report6.h"
#include "core/acl/device_commands.h"
#include "core/acl/device_commands6.h"
#include "core/ipv6/address6.h"

#include <bit>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

struct AclRequest {
    acl::Mode mode = acl::Mode::fewest;
    std::optional<acl::Syntax> syntax;
    acl::Placement placement = acl::Placement::standard;
    QString number;
    QString name;
    device::ComwareRelease comware = device::ComwareRelease::comware7;
    acl::SearchBudget budget;
    bool json = false;
};

// The list the device commands are written for (the request has a syntax).
acl::DeviceList device_list(const AclRequest& request)
{
    acl::Syntax syntax = *request.syntax;
    syntax.comware = request.comware;
    return {syntax, request.placement, syntax.named ? request.name : request.number};
}

// The options' values, each checked.
Parsed<AclRequest> read_request(const Settings& settings)
{
    AclRequest request;
    request.json = settings.json;
    // The frame took only the listed words for these.
    if (const auto value = settings.value(u"mode"))
        request.mode = *acl::mode_of_keyword(*value);
    if (const auto value = settings.value(u"syntax"))
        request.syntax = acl::syntax_of_keyword(*value);
    if (const auto value = settings.value(u"extended")) {
        request.placement
            = *value == u"source" ? acl::Placement::extended_source : acl::Placement::extended_destination;
    }
    // The number is read (full-width digits folded) and checked against its
    // kind's range with the list below.
    if (const auto value = settings.value(u"number"))
        request.number = *value;
    if (const auto value = settings.value(u"name")) {
        if (value->isEmpty() || value->contains(u' '))
            return notation::refused(u"--name 应是不含空格的名字："_s + quoted(*value));
        request.name = *value;
    }
    if (const auto value = settings.value(u"budget")) {
        // Millions of the search's steps of work (acl::SearchBudget).
        bool ok = false;
        const qint64 millions = value->toLongLong(&ok);
        if (!ok || millions < 1 || millions > 1'000'000 || value->startsWith(u'+'))
            return notation::refused(u"--budget 应为 1 到 1000000 的整数（百万步）："_s + quoted(*value));
        request.budget = acl::SearchBudget::of_work(millions * 1'000'000);
    }
    if (!request.name.isEmpty() && !(request.syntax && request.syntax->named))
        return notation::refused(u"--name 只用于 --syntax cisco-named"_s);
    if (!request.number.isEmpty() && (!request.syntax || request.syntax->named))
        return notation::refused(u"--number 只用于 --syntax cisco、huawei 或 h3c"_s);
    // The frame took only the listed words for it.
    if (const auto release = settings.value(u"h3c-release"))
        request.comware = *device::comware_release_of_keyword(*release);
    if (request.syntax) {
        const auto checked = acl::checked_list(device_list(request));
        if (!checked)
            return notation::refused(checked.reason());
    }
    return request;
}

// The answer as the generator's report writes it, the device commands
// after it when a syntax was asked for.
void write_text(const acl::AclAnswer& answer, const AclRequest& request, const std::uint64_t addresses,
    TerminalStream& out)
{
    const QStringList commands
        = request.syntax ? acl::device_commands(answer.lines, device_list(request)) : QStringList();
    out.write(QString(acl::answer_report_lines(request.mode, answer, addresses, commands).join(u'\n') + u'\n'));
}

void write_json(const acl::AclAnswer& answer, const AclRequest& request, std::uint64_t addresses,
    std::span<const address::BadLine> bad_lines, TerminalStream& out)
{
    QByteArray line;
    ResultWriter results(line, true);
    results.json_object([&](JsonWriter& json) {
        json.text(u"mode", acl::mode_keyword(request.mode));
        json.number(u"family", 4);
        json.number(u"addresses", std::int64_t(addresses));
        json.begin_array(u"lines");
        for (const acl::AclLine& line : answer.lines) {
            json.begin_object();
            json.text(u"action", acl::action_keyword(line.action));
            json.text(u"address", acl::address_text(line.cube));
            json.text(u"wildcard", acl::wildcard_text(line.cube));
            json.number(u"matches", std::int64_t(acl::cube_size(line.cube)));
            json.end_object();
        }
        json.end_array();
        json.boolean(u"proven_minimal", answer.proven_minimal);
        json.number(u"lower_bound", answer.lower_bound);
        json.number(u"extra_addresses", std::int64_t(answer.extra_count));
        json.begin_array(u"extra_blocks");
        for (const acl::Cube& block : answer.extra_blocks)
            json.text_element(address::cidr_text({block.address, 32 - std::popcount(block.wildcard)}));
        json.end_array();
        if (request.syntax)
            json.texts(u"commands", acl::device_commands(answer.lines, device_list(request)));
        write_bad_lines(json, bad_lines);
    });
    out.write(line);
}

// The IPv6 answer as text, as write_text writes the IPv4 one.
void write_text6(const acl::AclAnswer6& answer, const AclRequest& request, const QString& addresses, TerminalStream& out)
{
    const QStringList commands
        = request.syntax ? acl::device_commands(answer.lines, device_list(request)) : QStringList();
    out.write(QString(acl::answer_report_lines(request.mode, answer, addresses, commands).join(u'\n') + u'\n'));
}

// The IPv6 answer in the IPv4 answer's keys, every count a decimal text
// (an IPv6 count outgrows JSON's numbers); each line also as its prefix.
void write_json6(const acl::AclAnswer6& answer, const AclRequest& request, const QString& addresses,
    std::span<const address::BadLine> bad_lines, TerminalStream& out)
{
    QByteArray line;
    ResultWriter results(line, true);
    results.json_object([&](JsonWriter& json) {
        json.text(u"mode", acl::mode_keyword(request.mode));
        json.number(u"family", 6);
        json.text(u"addresses", addresses);
        json.begin_array(u"lines");
        for (const acl::PrefixLine<address::V6>& prefix_line : answer.lines) {
            json.begin_object();
            json.text(u"action", acl::action_keyword(prefix_line.action));
            json.text(u"address", ipv6::canonical_text(prefix_line.block.network, false));
            json.text(u"wildcard", ipv6::canonical_text(~address::netmask_of<address::V6>(prefix_line.block.prefix_length), false));
            json.text(u"prefix", ipv6::block_text(prefix_line.block));
            json.text(u"matches", acl::match_count_text(prefix_line));
            json.end_object();
        }
        json.end_array();
        json.boolean(u"proven_minimal", answer.proven_minimal);
        json.number(u"lower_bound", answer.lower_bound);
        json.text(u"extra_addresses", answer.extra_count);
        json.begin_array(u"extra_blocks");
        for (const address::Block<address::V6>& block : answer.extra_blocks)
            json.text_element(ipv6::block_text(block));
        json.end_array();
        if (request.syntax)
            json.texts(u"commands", acl::device_commands(answer.lines, device_list(request)));
        write_bad_lines(json, bad_lines);
    });
    out.write(line);
}

int run(InputLines& lines, const Settings& settings, Streams& streams)
{
    const Parsed<AclRequest> read = read_request(settings);
    if (!read)
        return streams.refuse(read.reason());
    const AclRequest& request = read.value();
    acl::AclReader reader;
    while (const auto line = lines.next())
        reader.add_line(*line);
    const auto set = reader.permitted();
    if (!set) {
        streams.complain(set.reason());
        return some_lines_bad;
    }
    const std::vector<address::BadLine> bad_lines = merged_bad_lines(reader.bad_lines(), lines.too_long());
    // Each family on its own, IPv4 first; IPv4 alone (an empty one too) when
    // no IPv6 line came.
    const address::AddressSet6 set6 = reader.permitted6();
    if (!set->empty() || set6.empty()) {
        const acl::AclAnswer answer = acl::minimise(set->ranges(), request.mode, request.budget);
        if (request.json)
            write_json(answer, request, set->address_count(), bad_lines, streams.out);
        else
            write_text(answer, request, set->address_count(), streams.out);
    }
    if (!set6.empty()) {
        if (!set->empty() && !request.json)
            streams.out.write(u"\n"_s);
        const acl::AclAnswer6 answer6 = acl::minimise(set6.ranges(), request.mode);
        const QString addresses6 = address::count_text(set6.ranges());
        if (request.json)
            write_json6(answer6, request, addresses6, bad_lines, streams.out);
        else
            write_text6(answer6, request, addresses6, streams.out);
    }
    const qint64 bad_count = reader.bad_line_count() + lines.too_long_count();
    complain_about_bad_lines(streams, bad_lines, bad_count);
    return bad_count > 0 ? some_lines_bad : all_computed;
}

// The help names the search's default work.
static_assert(acl::SearchBudget::default_work == 280'000'000);

constexpr QStringView modes[] = {u"contiguous", u"contiguous-deny", u"fewest", u"deny", u"single"};
constexpr auto syntaxes = keywords_of(acl::syntax_keywords);
constexpr auto releases = keywords_of(device::comware_release_keywords);
constexpr QStringView placements[] = {u"source", u"destination"};

constexpr Flag flags[] = {
    {.name = u"mode", .description = u"contiguous 连续掩码、contiguous-deny 连续掩码允许 deny、fewest 最少条数（默认）、deny 允许 deny、single 单条",
        .value_name = u"方式", .values = modes},
    {.name = u"syntax", .description = u"另给出设备命令", .value_name = u"语法", .values = syntaxes,
        .old_name = u"commands"},
    {.name = u"extended", .description = u"设备命令写成扩展 ACL 的源地址或目的地址", .value_name = u"位置",
        .values = placements},
    {u"number", u"ACL 编号（cisco、huawei、h3c）", u"编号"},
    {u"name", u"ACL 名字（cisco-named）", u"名字"},
    {.name = u"h3c-release", .description = u"H3C 命令所依的 Comware 版本：7（默认，acl basic 2000）或 5（acl number 2000）",
        .value_name = u"版本", .values = releases},
    {u"budget", u"最少条数的搜索工作量，以百万步计，默认 280（约 1 秒）", u"百万步数"},
};

} // namespace

const Subcommand& acl_command()
{
    static const Subcommand command{
        .name = u"acl",
        .aliases = {},
        .summary = u"ACL 生成器：恰好匹配一组地址的最少地址/通配符行",
        .synopsis = u"[行…]",
        .description = u"所有行合起来是一个地址集合：地址、CIDR 块、地址与掩码、范围、any，或按先匹配\n"
                       "先生效读取的 Cisco、华为、H3C 标准 ACL 行与地址/通配符对。给出恰好允许这个集合的\n"
                       "ACL 行：动作、地址、通配符、匹配的地址数。IPv6 地址、前缀、范围与 IPv6 ACL 行\n"
                       "（Cisco permit ipv6 P/L any、华为与 H3C rule permit source P/L）另成一个集合，\n"
                       "在 IPv4 之后单独给出 IPv6 ACL（只用前缀行；JSON 每族一个对象，带 family）。\n",
        .flags = flags,
        .least_operands = 0,
        .most_operands = 0,
        .input = StreamedInput{run},
    };
    return command;
}

} // namespace netcalc::cli
