#include "calculators/acl/acl_lines_model.h"

#include "core/acl/acl_report.h"
#include "core/acl/acl_report6.h"
#include "core/acl/device_commands.h"
#include "core/ipv6/address6.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

void AclLinesModel::set_lines(acl::AclLines lines, acl::PrefixLines6 lines6)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_lines6 = std::move(lines6);
    endResetModel();
}

int AclLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size() + m_lines6.size());
}

int AclLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant AclLinesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    if (index.row() >= int(m_lines.size())) {
        const acl::PrefixLine<address::V6>& line = m_lines6[std::size_t(index.row()) - m_lines.size()];
        switch (index.column()) {
        case 0:
            return acl::action_keyword(line.action);
        case 1:
            return ipv6::canonical_text(line.block.network, false);
        case 2:
            return QString(u"/"_s + QString::number(line.block.prefix_length));
        case 3:
            return acl::match_count_text(line);
        }
        return {};
    }
    const acl::AclLine& line = m_lines[std::size_t(index.row())];
    switch (index.column()) {
    case 0:
        return acl::action_keyword(line.action);
    case 1:
        return acl::address_text(line.cube);
    case 2:
        return acl::wildcard_text(line.cube);
    case 3:
        return QString::number(acl::cube_size(line.cube));
    }
    return {};
}

QVariant AclLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QString headers[] = {u"动作"_s, u"地址"_s, u"通配符"_s, u"匹配地址数"_s};
    return section >= 0 && section < 4 ? QVariant(headers[section]) : QVariant();
}

} // namespace netcalc
