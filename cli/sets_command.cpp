#include "cli/sets_command.h"

#include "cli/bad_lines.h"
#include "cli/input_lines.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/streams.h"
#include "core/ipv6/address6.h"
#include "core/sets/group_name.h"
#include "core/sets/set_operation.h"
#include "core/sets/set_text.h"

#include <array>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

// The operators between A and B, and what each asks.
struct OperatorRow {
    QStringView keyword;
    sets::Operation operation;
};
constexpr OperatorRow operator_rows[] = {
    {u"or", sets::Operation::united},
    {u"and", sets::Operation::intersected},
    {u"minus", sets::Operation::a_minus_b},
    {u"xor", sets::Operation::symmetric_difference},
};
constexpr auto operator_words = keywords_of(operator_rows);

struct FormatRow {
    QStringView keyword;
    sets::Format format;
};
constexpr FormatRow format_rows[] = {
    {u"lines", sets::Format::lines},
    {u"comma", sets::Format::comma},
    {u"wireguard", sets::Format::wireguard},
    {u"cisco", sets::Format::cisco},
    {u"huawei", sets::Format::huawei},
    {u"h3c", sets::Format::h3c},
    {u"cisco-asa", sets::Format::cisco_asa},
};
constexpr auto format_words = keywords_of(format_rows);

constexpr Flag flags[] = {
    {.name = u"not", .description = u"只给一个列表 A：求 A 以外的全部地址（A 所含的每一族各自求补）"},
    {.name = u"overlaps", .description = u"不写结果，改为列出 A 与 B 中有共同地址的行，一对一行"},
    {.name = u"format", .description = u"结果的写法（缺省 lines：一行一个地址块）", .value_name = u"格式",
        .values = format_words},
    {.name = u"name", .description = u"cisco、cisco-asa、huawei、h3c 格式中地址组的名称（缺省 RESULT）", .value_name = u"名称"},
};

// The most pairs of overlapping lines listed: two lists of "any" would pair
// every line of one with every line of the other.
constexpr std::size_t most_overlaps = 100'000;

template <class F>
void write_family(JsonWriter& json, QStringView key, const std::optional<address::Set<F>>& set)
{
    if (!set) {
        json.null(key);
        return;
    }
    json.begin_object(key);
    json.begin_array(u"blocks");
    for (const address::Block<F>& block : set->blocks()) {
        if constexpr (F::width == 32)
            json.text_element(address::cidr_text(block));
        else
            json.text_element(ipv6::block_text(block));
    }
    json.end_array();
    json.begin_array(u"ranges");
    for (const address::Range<F>& range : set->ranges()) {
        json.begin_object();
        if constexpr (F::width == 32) {
            json.text(u"first", address::dotted(range.first));
            json.text(u"last", address::dotted(range.last));
        } else {
            json.text(u"first", ipv6::canonical_text(range.first));
            json.text(u"last", ipv6::canonical_text(range.last));
        }
        json.end_object();
    }
    json.end_array();
    json.text(u"addresses", address::count_text(std::span(set->ranges())));
    json.end_object();
}

template <class F>
std::vector<address::Block<F>> blocks_of(const std::optional<address::Set<F>>& set)
{
    return set ? set->blocks() : std::vector<address::Block<F>>{};
}

int run(std::span<NamedInput> inputs, const Settings& settings, Streams& streams)
{
    const bool complement = settings.has(u"not");
    std::optional<sets::Operation> operation;
    if (complement) {
        if (inputs.size() != 1 || !inputs[0].lines)
            return streams.refuse(u"--not 只取一个列表：ipv4-toolkit sets --not A"_s);
        operation = sets::Operation::complement;
    } else {
        if (inputs.size() != 3 || !inputs[0].lines || inputs[1].lines || !inputs[2].lines)
            return streams.refuse(u"应为“A 运算 B”，运算为 or、and、minus 或 xor"_s);
        for (const OperatorRow& row : operator_rows) {
            if (row.keyword == inputs[1].name)
                operation = row.operation;
        }
    }
    sets::Format format = sets::Format::lines;
    for (const FormatRow& row : format_rows) {
        if (settings.value(u"format") == row.keyword)
            format = row.format;
    }
    const notation::Parsed<QString> checked = sets::checked_group_name(format, settings.value(u"name").value_or(u"RESULT"_s));
    if (!checked)
        return streams.refuse(checked.reason());
    const QString name = *checked;
    if (name.isEmpty() || std::ranges::any_of(name, [](QChar c) { return c.isSpace(); }))
        return streams.refuse(u"地址组的名称不能为空，也不能含空白：%1"_s.arg(quoted(name)));

    // The lists are read at the same time, each on a thread of its own:
    // reading is most of the work, and the two readers share nothing.
    std::vector<NamedInput*> files;
    for (NamedInput& input : inputs) {
        if (input.lines)
            files.push_back(&input);
    }
    std::vector<sets::SetList> lists(files.size());
    const auto read = [&](std::size_t i) {
        sets::SetListReader reader;
        while (const auto line = files[i]->lines->next())
            reader.add_line(*line);
        lists[i] = reader.take();
    };
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 1; i < files.size(); ++i)
            readers.emplace_back(read, i);
        read(0);
    }
    std::vector<InputBadLines> bad_inputs;
    qint64 bad_count = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const qint64 count = lists[i].bad_line_count + files[i]->lines->too_long_count();
        bad_inputs.push_back({files[i]->name, merged_bad_lines(lists[i].bad_lines, files[i]->lines->too_long()), count});
        bad_count += count;
    }
    const sets::SetList none;
    const sets::SetList& b = lists.size() > 1 ? lists[1] : none;
    const sets::SetResult result = sets::compute(*operation, lists[0], b);

    const bool list_overlaps = settings.has(u"overlaps");
    if (list_overlaps && complement)
        return streams.refuse(u"--overlaps 需要两个列表：ipv4-toolkit sets A 运算 B --overlaps"_s);
    const sets::OverlapList overlap_list = complement || !(settings.json || list_overlaps)
        ? sets::OverlapList{}
        : sets::overlapping_lines(lists[0], b, most_overlaps);
    const std::vector<sets::Overlap>& overlaps = overlap_list.pairs;
    std::optional<QString> size_refusal; // the result too large for the group asked
    std::optional<QString> unwritten; // a family the group asked cannot hold
    if (settings.json) {
        QByteArray text;
        ResultWriter results(text, true);
        results.json_object([&](JsonWriter& json) {
            write_family(json, u"ipv4", result.v4);
            write_family(json, u"ipv6", result.v6);
            json.begin_array(u"overlaps");
            for (const sets::Overlap& overlap : overlaps) {
                json.begin_object();
                json.number(u"a_line", overlap.a_line);
                json.number(u"b_line", overlap.b_line);
                json.end_object();
            }
            json.end_array();
            write_bad_lines(json, bad_inputs);
        });
        streams.out.write(text);
    } else if (list_overlaps) {
        QString text;
        for (const sets::Overlap& overlap : overlaps) {
            text += u"%1 第 %2 行与 %3 第 %4 行有共同地址\n"_s.arg(input_name(files[0]->name)).arg(overlap.a_line)
                        .arg(input_name(files[1]->name)).arg(overlap.b_line);
        }
        streams.out.write(text);
    } else {
        const auto v4 = blocks_of(result.v4);
        const auto v6 = blocks_of(result.v6);
        size_refusal = sets::group_size_refusal(format, v4.size() + v6.size());
        if (!size_refusal) {
            streams.out.write(sets::formatted_text(v4, v6, format, name));
            unwritten = sets::unwritten_family_note(format, v6.size());
        }
    }
    complain_about_bad_lines(streams, bad_inputs);
    if (overlap_list.cut) {
        streams.complain(u"%1 与 %2 中有共同地址的行超过 %3 对，只列出了按地址先遇到的 %3 对"_s
                .arg(input_name(files[0]->name), input_name(files[1]->name)).arg(most_overlaps));
    }
    if (size_refusal)
        streams.complain(*size_refusal);
    if (unwritten)
        streams.complain(*unwritten);
    return bad_count > 0 || overlap_list.cut || size_refusal || unwritten ? some_lines_bad : all_computed;
}

} // namespace

const Subcommand& sets_command()
{
    static const Subcommand command{
        .name = u"sets",
        .aliases = {},
        .summary = u"地址集合运算：两个地址列表的并、交、差、对称差，或一个列表以外的全部地址",
        .synopsis = u"A or|and|minus|xor B | --not A",
        .description = u"A 与 B 是地址列表（文件，或“-”为标准输入），每行可写主机、前缀、掩码、范围、any、\n"
                       "::/0 与注释，IPv4 与 IPv6 可以混写，每一族各自计算。or 为 A ∪ B，and 为 A ∩ B，\n"
                       "minus 为 A − B（B − A 请交换两个文件），xor 为 A △ B；--not A 为 A 以外的全部地址。\n"
                       "结果写成最少的 CIDR 块（IPv4 在前）；--json 另给出范围、地址数与 A、B 中互相重叠的行。\n",
        .flags = flags,
        .least_operands = 1,
        .most_operands = 3,
        .input = FileInputs{.run = run, .words = operator_words},
    };
    return command;
}

} // namespace netcalc::cli
