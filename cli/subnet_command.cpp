#include "cli/subnet_command.h"

#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/subnet_walk.h"
#include "cli/text_table.h"
#include "core/subnet/subnet_computation.h"
#include "core/subnet/subnet_list.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

constexpr QStringView range_separator = u"  到 ";

// ADDRESS[/LENGTH] or ADDRESS MASK: the subnet calculator's boxes after the
// address was typed and the scroll bar moved to the length.
Parsed<SubnetterBoxes> read_operands(Operands operands)
{
    const Parsed<AddressAndLength> address = parse_address_and_length(operands[0]);
    if (!address)
        return notation::refused(address.reason());
    const AddressAndLength& given = address.value();
    int length = given.length;
    if (operands.size() == 2) {
        if (length != 0)
            return notation::refused(quoted(operands[0]) + u"：已有掩码长度，不能再给掩码 "_s + quoted(operands[1]));
        const Parsed<int> mask = parse_netmask(operands[1]);
        if (!mask)
            return notation::refused(mask.reason());
        length = mask.value();
    }
    return typed_boxes(given.address, length);
}

std::pair<QString, QString> host_range_ends(const QString& host_range)
{
    const qsizetype separator = host_range.indexOf(range_separator);
    return {host_range.left(separator), host_range.sliced(separator + range_separator.size())};
}

QString bit_row(const std::array<QString, 4>& octets)
{
    return QStringList(octets.begin(), octets.end()).join(u' ');
}

void write_text(const SubnetterBoxes& boxes, const std::array<QString, 4>& host_bits, const subnet::SubnetDisplay& shown,
    ResultWriter& out)
{
    // The window's own captions (or the names a screen reader gives the
    // results that have none), in the order the window shows them.
    out.text_block(labelled_lines({
        {u"主机 IP", dotted(boxes.octets)},
        {u"地址类别", boxes.address_class.caption},
        {u"掩码位", shown.mask_length},
        {u"子网掩码", shown.subnet_mask},
        {u"子网位", shown.subnet_bits},
        {u"子网最多", shown.subnet_count},
        {u"主机位", shown.host_bits},
        {u"主机最多", shown.host_count},
        {u"掩码说明", shown.shown_remark()},
        {u"当前网络", shown.network},
        {u"广播地址", shown.broadcast},
        {u"当前主机范围", shown.host_range},
        {u"主机二进制", bit_row(host_bits)},
        {u"掩码二进制", bit_row(shown.mask_octets)},
        {u"子网二进制", bit_row(shown.network_octets)},
        {u"广播地址二进制", bit_row(shown.broadcast_octets)},
    }));
}

std::optional<std::int64_t> shown_number(bool shown, const QString& text)
{
    if (!shown)
        return std::nullopt;
    return text.toLongLong();
}

void write_json(const SubnetterBoxes& boxes, const std::array<QString, 4>& host_bits, const subnet::SubnetDisplay& shown,
    ResultWriter& out)
{
    out.json_object([&](JsonWriter& json) {
        const bool counts = !shown.supernetting;
        const auto [first_host, last_host] = host_range_ends(shown.host_range);
        json.text(u"address", dotted(boxes.octets));
        json.number(u"mask_length", boxes.mask_length);
        json.text(u"mask", shown.subnet_mask);
        json.text(u"class", boxes.address_class.caption);
        json.number_or_null(u"subnet_bits", shown_number(counts, shown.subnet_bits));
        json.number_or_null(u"subnet_count", shown_number(counts, shown.subnet_count));
        json.number_or_null(u"host_bits", shown_number(counts, shown.host_bits));
        json.number_or_null(u"host_count", shown_number(counts, shown.host_count));
        json.text(u"remark", shown.remark);
        json.text_or_null(u"warning", shown.field_warning);
        json.text(u"network", shown.network);
        json.text(u"broadcast", shown.broadcast);
        json.text(u"first_host", first_host);
        json.text(u"last_host", last_host);
        json.begin_object(u"bits");
        json.texts(u"host", host_bits);
        json.texts(u"mask", shown.mask_octets);
        json.texts(u"network", shown.network_octets);
        json.texts(u"broadcast", shown.broadcast_octets);
        json.end_object();
    });
}

void write_list(const SubnetterBoxes& start, ResultWriter& out)
{
    const std::vector<subnet::SubnetDisplay> subnets = listed_subnets(start);
    if (!out.json()) {
        QString lines = subnet::subnet_list_header() + u'\n';
        for (const subnet::SubnetDisplay& shown : subnets)
            lines += subnet::subnet_list_row(shown.network, shown.host_range, shown.broadcast) + u'\n';
        out.text_block(lines);
        return;
    }
    out.json_object([&](JsonWriter& json) {
        json.text(u"address", dotted(start.octets));
        json.number(u"mask_length", start.mask_length);
        json.begin_array(u"subnets");
        for (const subnet::SubnetDisplay& shown : subnets) {
            const auto [first_host, last_host] = host_range_ends(shown.host_range);
            json.begin_object();
            json.text(u"network", shown.network);
            json.text(u"first_host", first_host);
            json.text(u"last_host", last_host);
            json.text(u"broadcast", shown.broadcast);
            json.end_object();
        }
        json.end_array();
    });
}

std::optional<QString> compute(Operands operands, const Settings& settings, ResultWriter& out)
{
    const Parsed<SubnetterBoxes> read = read_operands(operands);
    if (!read)
        return read.reason();
    const SubnetterBoxes& boxes = read.value();
    if (settings.has(u"list")) {
        write_list(boxes, out);
        return std::nullopt;
    }
    const std::array<QString, 4> host_bits = host_bit_strings(boxes);
    const subnet::SubnetDisplay shown = shown_subnet(boxes, host_bits);
    if (out.json())
        write_json(boxes, host_bits, shown, out);
    else
        write_text(boxes, host_bits, shown, out);
    return std::nullopt;
}

constexpr Flag flags[] = {
    {u"list", u"列出从此子网起的 20 个子网，即“显示下 20 个子网”写入“子网.txt”的各行"},
};

} // namespace

const Subcommand& subnet_command()
{
    static const Subcommand command{
        .name = u"subnet",
        .aliases = {},
        .summary = u"子网掩码计算器：地址与掩码长度（或掩码）的子网、主机范围和广播地址",
        .synopsis = u"地址[/长度] | 地址 掩码",
        .description = u"给出子网掩码计算器在四个框中输入该地址、再把掩码位滚动条移到该长度后显示的\n"
                       "全部结果。没有长度时取地址类别的默认长度（A 类 8，B 类和回环 16，C 类及其余 24）。\n"
                       "长度为 1 到 32；掩码须为连续的点分掩码，如 255.255.255.192。\n",
        .flags = flags,
        .least_operands = 1,
        .most_operands = 2,
        .input = EachInput{compute},
    };
    return command;
}

} // namespace netcalc::cli
