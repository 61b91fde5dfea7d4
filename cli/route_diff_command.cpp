#include "cli/route_diff_command.h"

#include "cli/bad_lines.h"
#include "cli/input_lines.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/streams.h"
#include "core/address/block_count.h"
#include "core/route_table/diff_report.h"
#include "core/route_table/table_reader.h"

#include <functional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

using route_table::FamilyDiff;
using route_table::Route;

template <class F>
void write_route(JsonWriter& json, const Route<F>& route, QStringView key = {})
{
    json.begin_object(key);
    json.text(u"prefix", route_table::prefix_text(route.prefix));
    json.texts(u"next_hops", route.next_hops);
    json.text_or_null(u"protocol", route.protocol.isEmpty() ? std::nullopt : std::optional<QString>(route.protocol));
    json.number_or_null(u"preference", route.preference);
    json.number_or_null(u"metric", route.metric);
    json.end_object();
}

// One family's diff; `spill` is called after each route or block, so that
// the caller can hand on what is written so far.
template <class F>
void write_family(JsonWriter& json, QStringView key, const std::optional<FamilyDiff<F>>& diff,
    const std::function<void()>& spill)
{
    if (!diff) {
        json.null(key);
        return;
    }
    json.begin_object(key);
    json.begin_array(u"added");
    for (const Route<F>& route : diff->added) {
        write_route(json, route);
        spill();
    }
    json.end_array();
    json.begin_array(u"removed");
    for (const Route<F>& route : diff->removed) {
        write_route(json, route);
        spill();
    }
    json.end_array();
    json.begin_array(u"changed");
    for (const auto& change : diff->changed) {
        json.begin_object();
        json.text(u"prefix", route_table::prefix_text(change.before.prefix));
        write_route(json, change.before, u"before");
        write_route(json, change.after, u"after");
        json.end_object();
        spill();
    }
    json.end_array();
    json.begin_object(u"traffic");
    for (const bool lost : {false, true}) {
        json.begin_array(lost ? u"lost" : u"moved");
        for (const auto& block : lost ? diff->lost : diff->moved) {
            json.begin_object();
            json.text(u"block", route_table::prefix_text(block.block));
            json.text(u"addresses", address::block_count_text(block.block));
            json.texts(u"before", block.before);
            if (!lost)
                json.texts(u"after", block.after);
            json.end_object();
            spill();
        }
        json.end_array();
    }
    json.end_object();
    json.end_object();
}

int run(std::span<NamedInput> inputs, const Settings& settings, Streams& streams)
{
    // The two tables are read at the same time, each on a thread of its
    // own: reading is most of the work, and the two readers share nothing.
    std::vector<route_table::Table> tables(inputs.size());
    const auto read = [&](std::size_t i) {
        route_table::TableReader reader;
        if (inputs[i].size > 0)
            reader.expect_bytes(inputs[i].size);
        while (const auto line = inputs[i].lines->next())
            reader.add_line(*line);
        tables[i] = reader.finish();
    };
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 1; i < inputs.size(); ++i)
            readers.emplace_back(read, i);
        read(0);
    }
    std::vector<InputBadLines> bad_inputs;
    qint64 bad_count = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const qint64 count = tables[i].bad_line_count + inputs[i].lines->too_long_count();
        bad_inputs.push_back({inputs[i].name, merged_bad_lines(tables[i].bad_lines, inputs[i].lines->too_long()), count});
        bad_count += count;
    }
    const route_table::TableDiff diff = route_table::diff_tables(std::move(tables[0]), std::move(tables[1]));
    if (settings.json) {
        // The text written so far goes out whenever it passes 64 KiB: the
        // JSON of a million removed routes is never held whole.
        QByteArray text;
        const std::function<void()> spill = [&] {
            if (text.size() >= 64 * 1024) {
                streams.out.write(text);
                text.resize(0);
            }
        };
        ResultWriter results(text, true);
        results.json_object([&](JsonWriter& json) {
            write_family(json, u"ipv4", diff.v4, spill);
            write_family(json, u"ipv6", diff.v6, spill);
            write_bad_lines(json, bad_inputs);
        });
        streams.out.write(text);
    } else {
        // Line by line into the buffered output: the report of a million
        // removed routes is never held whole.
        route_table::write_diff_report(diff, [&](QStringView line) {
            streams.out.write(line);
            streams.out.write("\n", 1);
        });
    }
    complain_about_bad_lines(streams, bad_inputs);
    return bad_count > 0 ? some_lines_bad : all_computed;
}

} // namespace

const Subcommand& route_diff_command()
{
    static const Subcommand command{
        .name = u"route-diff",
        .aliases = {},
        .summary = u"路由表对比：两张路由表之间增删改的路由，以及改走别处或失去路由的地址",
        .synopsis = u"之前 之后",
        .description = u"读取变更之前与之后的两张路由表（华为/H3C display ip routing-table、display ipv6\n"
                       "routing-table，思科 show ip route、show ipv6 route，或每行“前缀 [下一跳…]”的列表），\n"
                       "给出新增、删除与变化（下一跳、协议、优先级或开销）的路由；再按最长匹配比较两表，\n"
                       "给出下一跳改变与失去路由的地址，写成最少的 CIDR 块及其地址数（之前 → 之后）。\n",
        .flags = {},
        .least_operands = 2,
        .most_operands = 2,
        .input = FileInputs{run},
    };
    return command;
}

} // namespace netcalc::cli
