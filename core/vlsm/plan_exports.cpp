#include "core/vlsm/plan_exports.h"

#include "core/vlsm/plan_cells.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

QString csv_field(const QString& text)
{
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

void append_csv_row(QString& csv, const QStringList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            csv += u',';
        csv += csv_field(cells[i]);
    }
    csv += u"\r\n"_s;
}

QJsonArray cidr_array(const std::vector<AddressBlock>& blocks)
{
    QJsonArray array;
    for (const AddressBlock& block : blocks)
        array.append(cidr_text(block));
    return array;
}

QJsonObject subnet_object(const Plan& plan, const PlannedSubnet& subnet)
{
    const AddressBlock block = subnet.block;
    const HostRange hosts = host_range(block);
    return {
        {u"name"_s, plan.requirements[subnet.requirement].name},
        {u"hosts"_s, qint64(plan.requirements[subnet.requirement].hosts)},
        {u"usable"_s, qint64(usable_hosts(block.prefix_length))},
        {u"network"_s, dotted_quad(block.network)},
        {u"prefix_length"_s, block.prefix_length},
        {u"mask"_s, dotted_quad(prefix_mask(block.prefix_length))},
        {u"wildcard"_s, dotted_quad(~prefix_mask(block.prefix_length))},
        {u"first_host"_s, dotted_quad(hosts.first_host)},
        {u"last_host"_s, dotted_quad(hosts.last_host)},
        {u"broadcast"_s, hosts.broadcast ? QJsonValue(dotted_quad(*hosts.broadcast)) : QJsonValue()},
    };
}

QJsonArray note_array(const std::vector<LineNote>& notes)
{
    return QJsonArray::fromStringList(line_note_texts(notes));
}

} // namespace

QString plan_csv(const Plan& plan)
{
    QString csv;
    append_csv_row(csv, subnet_column_titles());
    for (std::size_t row = 0; row < plan.subnets.size(); ++row)
        append_csv_row(csv, subnet_row(plan, row));
    return csv;
}

QByteArray plan_json(const PlannerResult& result)
{
    const Plan& plan = result.plan;
    QJsonArray subnets;
    for (const PlannedSubnet& subnet : plan.subnets)
        subnets.append(subnet_object(plan, subnet));
    QJsonArray unplaced;
    for (const UnplacedRequirement& left : plan.unplaced) {
        const Requirement& requirement = plan.requirements[left.requirement];
        unplaced.append(QJsonObject{
            {u"name"_s, requirement.name},
            {u"hosts"_s, qint64(requirement.hosts)},
            {u"needed_prefix_length"_s,
                left.needed_prefix_length ? QJsonValue(*left.needed_prefix_length) : QJsonValue()},
        });
    }
    const QJsonObject object{
        {u"pool"_s, cidr_array(plan.pool)},
        {u"subnets"_s, subnets},
        {u"free"_s, cidr_array(plan.free)},
        {u"addresses_allocated"_s, qint64(plan.addresses_allocated)},
        {u"addresses_free"_s, qint64(plan.pool_addresses - plan.addresses_allocated)},
        {u"unplaced"_s, unplaced},
        {u"pool_notes"_s, note_array(result.pool.adjustments)},
        {u"pool_problems"_s, note_array(result.pool.problems)},
        {u"requirement_problems"_s, note_array(result.requirement_problems)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace ipv4
