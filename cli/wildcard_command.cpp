#include "cli/wildcard_command.h"

#include "cli/operands.h"
#include "cli/result_writer.h"
#include "core/mask_checker/match_report.h"
#include "core/mask_checker/octet_match_list.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

// The runs of one match list, " 172" or " 128- 159" a line.
std::vector<std::pair<int, int>> match_runs(const QString& list)
{
    std::vector<std::pair<int, int>> runs;
    for (const QStringView line : QStringView(list).split(u"\r\n"_s, Qt::SkipEmptyParts)) {
        const qsizetype dash = line.indexOf(u'-');
        const int first = line.first(dash < 0 ? line.size() : dash).trimmed().toInt();
        const int last = dash < 0 ? first : line.sliced(dash + 1).trimmed().toInt();
        runs.emplace_back(first, last);
    }
    return runs;
}

std::optional<QString> compute(Operands operands, const Settings&, ResultWriter& out)
{
    const Parsed<Octets> address = parse_address(operands[0]);
    if (!address)
        return address.reason();
    const Parsed<Octets> wildcard = parse_address(operands[1]);
    if (!wildcard)
        return wildcard.reason();

    // The checker's boxes hold the octets; every value 0..255 passes its
    // range rule unchanged, so the report shows them as given.
    std::array<QString, 8> boxes;
    std::array<QString, 4> lists;
    for (std::size_t k = 0; k < 4; ++k) {
        boxes[k] = QString::number(address.value()[k]);
        boxes[k + 4] = QString::number(wildcard.value()[k]);
        lists[k] = mask_checker::octet_match_list(address.value()[k], wildcard.value()[k]);
    }
    // The report file ends its lines with CR LF; a terminal's lines end
    // with LF.
    QString report = mask_checker::match_report_lines(boxes, lists).join(u'\n') + u'\n';
    report.replace(u"\r\n"_s, u"\n"_s);

    if (!out.json()) {
        out.text_block(report);
        return std::nullopt;
    }
    out.json_object([&](JsonWriter& json) {
        json.text(u"address", dotted(address.value()));
        json.text(u"wildcard", dotted(wildcard.value()));
        json.begin_array(u"octets");
        for (const QString& list : lists) {
            json.begin_array();
            for (const auto& [first, last] : match_runs(list)) {
                json.begin_array();
                json.number_element(first);
                json.number_element(last);
                json.end_array();
            }
            json.end_array();
        }
        json.end_array();
        json.text(u"report", report);
    });
    return std::nullopt;
}

} // namespace

const Subcommand& wildcard_command()
{
    static const Subcommand command{
        .name = u"wildcard",
        .aliases = {},
        .summary = u"通配符掩码检测器：地址与访问列表通配符掩码逐段匹配的取值",
        .synopsis = u"地址 通配符掩码",
        .description = u"给出通配符掩码检测器“发送到记事本”写入“temp.txt”的报告：每个 8 位组中\n"
                       "该地址与通配符掩码匹配的取值，连续的取值合为一段。通配符掩码的 1 位可以不连续。\n",
        .flags = {},
        .least_operands = 2,
        .most_operands = 2,
        .input = EachInput{compute},
    };
    return command;
}

} // namespace netcalc::cli
