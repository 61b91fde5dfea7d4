#include "calculators/summarise/summary_model.h"

#include "core/summarise/summary_text.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

enum Column { block_column, mask_column, wildcard_column, addresses_column, added_column, added_blocks_column, columns };

// A cell shows this many added blocks at most; the rest are counted.
constexpr std::size_t shown_added_blocks = 8;

QString added_blocks_text(const summarise::SummaryBlock& row)
{
    QStringList texts;
    for (std::size_t i = 0; i < std::min(row.added_blocks.size(), shown_added_blocks); ++i)
        texts.append(address::cidr_text(row.added_blocks[i]));
    if (row.added_blocks.size() > shown_added_blocks)
        texts.append(u"等 %1 块"_s.arg(row.added_blocks.size()));
    return texts.join(u' ');
}

} // namespace

void SummaryModel::set_summary(std::shared_ptr<const summarise::Summary> summary)
{
    beginResetModel();
    m_summary = std::move(summary);
    endResetModel();
}

int SummaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_summary ? 0 : int(m_summary->blocks.size());
}

int SummaryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns; }

QVariant SummaryModel::data(const QModelIndex& index, int role) const
{
    if (!m_summary || !index.isValid() || std::size_t(index.row()) >= m_summary->blocks.size())
        return {};
    if (role == Qt::TextAlignmentRole && (index.column() == addresses_column || index.column() == added_column))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const summarise::SummaryBlock& row = m_summary->blocks[std::size_t(index.row())];
    switch (index.column()) {
    case block_column:
        return address::cidr_text(row.block);
    case mask_column:
        return address::dotted(address::netmask_of(row.block.prefix_length));
    case wildcard_column:
        return address::dotted(summarise::wildcard_of(row.block));
    case addresses_column:
        return QString::number(row.block.size());
    case added_column:
        return QString::number(row.added);
    case added_blocks_column:
        return added_blocks_text(row);
    }
    return {};
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const QString titles[] = {u"网络/前缀"_s, u"掩码"_s, u"通配符"_s, u"地址数"_s, u"加入"_s, u"加入的地址"_s};
    return section >= 0 && section < columns ? titles[section] : QVariant();
}

} // namespace netcalc
