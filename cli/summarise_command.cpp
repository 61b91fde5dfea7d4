#include "cli/summarise_command.h"

#include "cli/bad_lines.h"
#include "cli/input_lines.h"
#include "cli/json_writer.h"
#include "cli/operands.h"
#include "cli/streams.h"
#include "core/address/block_count.h"
#include "core/ipv6/address6.h"
#include "core/summarise/device_commands.h"
#include "core/summarise/summary_text.h"

#include <span>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

// What was asked for, or the complaint about the options.
struct Request
{
    summarise::SummaryMode mode = summarise::SummaryMode::exact;
    int budget = 1;
    std::optional<device::Vendor> vendor;
    summarise::DeviceFields fields;
};

Parsed<Request> read_request(const Settings& settings)
{
    Request request;
    int modes = 0;
    if (settings.has(u"exact"))
        ++modes;
    if (settings.has(u"single")) {
        request.mode = summarise::SummaryMode::single;
        ++modes;
    }
    if (const auto max = settings.value(u"max")) {
        request.mode = summarise::SummaryMode::at_most;
        request.budget = max->toInt(); // the frame checked its range
        ++modes;
    }
    if (modes > 1)
        return notation::refused(u"--exact、--single 和 --max 只能选一个"_s);
    if (const auto vendor = settings.value(u"syntax"))
        request.vendor = device::vendor_of_keyword(*vendor); // one of the listed words
    request.fields = {settings.value(u"name").value_or(QString()), settings.value(u"number").value_or(QString()),
        settings.value(u"area").value_or(QString()), settings.value(u"interface").value_or(QString())};
    // The frame took only the listed words for it.
    if (const auto release = settings.value(u"h3c-release"))
        request.fields.comware = *device::comware_release_of_keyword(*release);
    if (request.vendor) {
        const auto checked = summarise::checked_fields(*request.vendor, request.fields);
        if (!checked)
            return notation::refused(checked.reason());
    }
    return request;
}

template <class F>
QString commands_text(const Request& request, const summarise::SummaryOf<F>& summary)
{
    std::vector<address::Block<F>> blocks;
    blocks.reserve(summary.blocks.size());
    for (const summarise::SummaryBlockOf<F>& row : summary.blocks)
        blocks.push_back(row.block);
    // Cisco's comment lines start with "!", VRP's and Comware's with "#".
    const QString comment = *request.vendor == device::Vendor::cisco ? u"! "_s : u"# "_s;
    QStringList parts;
    for (const summarise::CommandFamily family : summarise::command_families(*request.vendor))
        parts.append(comment + summarise::command_family_name(family) + u'\n'
            + summarise::device_commands(*request.vendor, family, std::span<const address::Block<F>>(blocks),
                request.fields));
    return parts.join(u'\n');
}

QString mode_key(summarise::SummaryMode mode)
{
    switch (mode) {
    case summarise::SummaryMode::exact:
        return u"exact"_s;
    case summarise::SummaryMode::single:
        return u"single"_s;
    case summarise::SummaryMode::at_most:
        break;
    }
    return u"max"_s;
}

// The bad lines, every one counted, at most the reader's listed limit of
// them listed.
struct BadLines {
    std::vector<address::BadLine> listed;
    qint64 count = 0;
};

// What differs between the families' JSON: IPv4 writes the mask and the
// wildcard and its counts as numbers, IPv6 its counts as decimal strings
// (they reach 2^128).
void write_block_fields(JsonWriter& json, const summarise::SummaryBlock& row)
{
    json.text(u"network", address::dotted(row.block.network));
    json.number(u"prefix_length", row.block.prefix_length);
    json.text(u"mask", address::dotted(address::netmask_of(row.block.prefix_length)));
    json.text(u"wildcard", address::dotted(summarise::wildcard_of(row.block)));
    json.number(u"addresses", std::int64_t(row.block.size()));
    json.number(u"added", std::int64_t(row.added));
}

void write_block_fields(JsonWriter& json, const summarise::SummaryBlock6& row)
{
    json.text(u"network", ipv6::canonical_text(row.block.network, false));
    json.number(u"prefix_length", row.block.prefix_length);
    json.text(u"addresses", address::block_count_text(row.block));
    json.text(u"added", address::decimal_text(row.added));
}

void write_totals(JsonWriter& json, const summarise::Summary& summary)
{
    json.number(u"addresses_in_set", summary.addresses_in_set.toLongLong());
    json.number(u"addresses_added", std::int64_t(summary.addresses_added));
}

void write_totals(JsonWriter& json, const summarise::Summary6& summary)
{
    json.text(u"addresses_in_set", summary.addresses_in_set);
    json.text(u"addresses_added", address::decimal_text(summary.addresses_added));
}

// One family's object, one line of JSON.
template <class F>
void write_json(TerminalStream& out, const summarise::SummaryOf<F>& summary, qint64 items, const BadLines& bad,
    const Request& request, const QString& commands)
{
    QByteArray buffer;
    JsonWriter json(buffer);
    json.begin_object();
    json.number(u"family", F::width == 32 ? 4 : 6);
    json.text(u"mode", mode_key(summary.mode));
    if (summary.mode == summarise::SummaryMode::at_most)
        json.number(u"max_blocks", request.budget);
    json.begin_array(u"blocks");
    for (const summarise::SummaryBlockOf<F>& row : summary.blocks) {
        json.begin_object();
        write_block_fields(json, row);
        json.begin_array(u"added_blocks");
        for (const address::Block<F>& added : row.added_blocks)
            json.text_element(summarise::block_text(added));
        json.end_array();
        json.end_object();
        if (buffer.size() > (1 << 20)) {
            out.write(buffer);
            buffer.resize(0);
        }
    }
    json.end_array();
    json.number(u"input_items", items);
    write_totals(json, summary);
    write_bad_lines(json, bad.listed);
    json.number(u"bad_line_count", bad.count);
    if (request.vendor)
        json.text(u"commands", commands);
    json.end_object();
    buffer.append('\n');
    out.write(buffer);
}

// One family's block of text: its title where the list has both, the
// table, the totals and the device commands.
template <class F>
void write_text(TerminalStream& out, const summarise::SummaryOf<F>& summary, qint64 items, const QString& title,
    const QString& commands)
{
    if (!title.isEmpty())
        out.write(QString(title + u'\n'));
    out.write(F::width == 32 ? summarise::summary_header() : summarise::summary_header6());
    std::string rows;
    constexpr std::size_t piece = 8192;
    for (std::size_t first = 0; first < summary.blocks.size(); first += piece) {
        rows.clear();
        summarise::append_summary_rows(rows, summary, first, piece);
        out.write(rows.data(), rows.size());
    }
    out.write(QString(u"\n"_s + summarise::summary_totals(summary, items) + u'\n'));
    if (!commands.isEmpty())
        out.write(QString(u"\n"_s + commands));
}

template <class F>
void write_family(Streams& streams, const Settings& settings, const Request& request,
    const summarise::SummaryOf<F>& summary, qint64 items, const BadLines& bad, const QString& title)
{
    const QString commands = request.vendor ? commands_text(request, summary) : QString();
    if (settings.json)
        write_json(streams.out, summary, items, bad, request, commands);
    else
        write_text(streams.out, summary, items, title, commands);
}

int run(InputLines& lines, const Settings& settings, Streams& streams)
{
    const Parsed<Request> read = read_request(settings);
    if (!read)
        return streams.refuse(read.reason());
    const Request& request = read.value();

    address::ItemReader reader(address::ItemReader::Families::both);
    while (const auto line = lines.next())
        reader.add_line(*line);
    BadLines bad{merged_bad_lines(reader.bad_lines(), lines.too_long()), reader.bad_line_count() + lines.too_long_count()};
    complain_about_bad_lines(streams, bad.listed, bad.count);
    for (const notation::LineNote& note : reader.notes())
        streams.complain_about_line(note.line, note.text);

    const address::AddressSet set = reader.take_set();
    const address::AddressSet6 set6 = reader.take_set6();
    const summarise::FamilySummaries summaries = *summarise::summarise_families(set, set6, request.mode, request.budget);
    // Each family on its own, IPv4 first; titled where the list has both.
    const bool both = summaries.shows_v4() && summaries.shows_v6();
    if (summaries.shows_v4())
        write_family(streams, settings, request, summaries.v4, reader.items() - reader.items6(), bad,
            both ? summarise::family_title(4) : QString());
    if (summaries.shows_v6()) {
        if (both && !settings.json)
            streams.out.write(QString(u"\n"_s));
        write_family(streams, settings, request, summaries.v6, reader.items6(), bad,
            both ? summarise::family_title(6) : QString());
    }
    return bad.count > 0 ? some_lines_bad : all_computed;
}

constexpr QStringView aliases[] = {u"summarize"};

constexpr auto syntaxes = keywords_of(device::vendor_keywords);
constexpr auto releases = keywords_of(device::comware_release_keywords);

constexpr Flag flags[] = {
    {u"exact", u"精确汇总：恰好覆盖这些地址的最少 CIDR 块（默认）"},
    {u"single", u"单条汇总：覆盖全部地址的最小单个块，并列出多出的地址"},
    {.name = u"max", .description = u"最多 N 条：至多 N 个块覆盖全部地址，多出的地址最少", .value_name = u"N",
        .range = {1, 1000000}},
    {.name = u"syntax", .description = u"另给出设备命令", .value_name = u"语法", .values = syntaxes,
        .old_name = u"commands"},
    {u"name", u"设备命令中前缀列表的名称（默认 SUMMARY）", u"名称"},
    {u"number", u"设备命令中 OSPF 进程号或 EIGRP 自治系统号（默认 1 或 100）", u"编号"},
    {u"area", u"设备命令中的 OSPF 区域（默认 0）", u"区域"},
    {u"interface", u"设备命令中 EIGRP 汇总所在的接口（默认 GigabitEthernet0/0）", u"接口"},
    {.name = u"h3c-release", .description = u"H3C 命令所依的 Comware 版本：7（默认，ip prefix-list）或 5（ip ip-prefix）",
        .value_name = u"版本", .values = releases},
};

} // namespace

const Subcommand& summarise_command()
{
    static const Subcommand command{
        .name = u"summarise",
        .aliases = aliases,
        .summary = u"路由汇总：一组地址汇总为最少的路由，或至多 N 条、多出的地址最少",
        .synopsis = u"[行…]",
        .description = u"每行可写一个或多个地址项：主机 10.1.1.1、host 10.1.1.1、CIDR 块 10.1.0.0/16、\n"
                       "地址加点分掩码 10.1.0.0 255.255.0.0、范围 10.1.1.10-10.1.1.200 或 10.1.1.10-200、any；\n"
                       "IPv6 地址、前缀 2001:db8::/32、范围和 host 同样可写，any 只指 0.0.0.0/0，\n"
                       "整个 IPv6 空间写作 ::/0；以空格、逗号或分号分隔，“#”之后为注释。\n"
                       "两族地址各自汇总，先 IPv4 后 IPv6。每个块列出网络/前缀、掩码和通配符（仅 IPv4）、\n"
                       "地址数和多出（加入）的地址数，加入的地址以块列在其下。\n",
        .flags = flags,
        .least_operands = 0,
        .most_operands = 0,
        .input = StreamedInput{run},
    };
    return command;
}

} // namespace netcalc::cli
