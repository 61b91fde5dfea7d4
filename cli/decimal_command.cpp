#include "cli/decimal_command.h"

#include "cli/operands.h"
#include "cli/result_writer.h"
#include "core/decimal/decimal_conversion.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

std::optional<QString> compute(Operands operands, const Settings&, ResultWriter& out)
{
    const QString& value = operands[0];
    QString dotted_text;
    QString decimal_text;
    // A full stop makes it a dotted quad, anything else a number.
    if (value.contains(u'.')) {
        const Parsed<Octets> address = parse_address(value);
        if (!address)
            return address.reason();
        const Octets& octets = address.value();
        dotted_text = dotted(octets);
        decimal_text = decimal::dotted_to_decimal(QString::number(octets[0]), QString::number(octets[1]),
            QString::number(octets[2]), QString::number(octets[3]));
    } else {
        const Parsed<std::uint32_t> number = parse_decimal(value);
        if (!number)
            return number.reason();
        decimal_text = QString::number(number.value());
        dotted_text = decimal::decimal_to_dotted(decimal_text);
    }
    if (!out.json()) {
        out.text_block(QString((value.contains(u'.') ? decimal_text : dotted_text) + u'\n'));
        return std::nullopt;
    }
    out.json_object([&](JsonWriter& json) {
        json.text(u"dotted", dotted_text);
        json.number(u"decimal", decimal_text.toLongLong());
    });
    return std::nullopt;
}

} // namespace

const Subcommand& decimal_command()
{
    static const Subcommand command{
        .name = u"decimal",
        .aliases = {},
        .summary = u"十进制 IP 计算器：点分地址与其 32 位的十进制数互换",
        .synopsis = u"点分地址 | 十进制数",
        .description = u"点分地址（如 192.168.1.1）给出其 32 位的十进制数，0 到 4294967295 的十进制数\n"
                       "给出其点分地址，与十进制 IP 计算器的两个换算相同。\n",
        .flags = {},
        .least_operands = 1,
        .most_operands = 1,
        .input = EachInput{compute},
    };
    return command;
}

} // namespace netcalc::cli
