#include "calculators/summarise/summary_model.h"

#include "core/address/block_count.h"
#include "core/summarise/summary_text.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

enum Column { block_column, mask_column, wildcard_column, addresses_column, added_column, added_blocks_column, columns };

// A cell shows this many added blocks at most; the rest are counted.
constexpr std::size_t shown_added_blocks = 8;

template <class F>
QString added_blocks_text(const summarise::SummaryBlockOf<F>& row)
{
    QStringList texts;
    for (std::size_t i = 0; i < std::min(row.added_blocks.size(), shown_added_blocks); ++i)
        texts.append(summarise::block_text(row.added_blocks[i]));
    if (row.added_blocks.size() > shown_added_blocks)
        texts.append(u"等 %1 块"_s.arg(row.added_blocks.size()));
    return texts.join(u' ');
}

QString count_text(address::V4::Count count) { return QString::number(count); }
QString count_text(address::Uint128 count) { return address::decimal_text(count); }

QString mask_text(const address::Block<address::V4>& block)
{
    return address::dotted(address::netmask_of(block.prefix_length));
}
QString wildcard_text(const address::Block<address::V4>& block)
{
    return address::dotted(summarise::wildcard_of(block));
}
QString mask_text(const address::Block<address::V6>&) { return u"—"_s; }
QString wildcard_text(const address::Block<address::V6>&) { return u"—"_s; }

template <class F>
QVariant cell(const summarise::SummaryBlockOf<F>& row, int column)
{
    switch (column) {
    case block_column:
        return summarise::block_text(row.block);
    case mask_column:
        return mask_text(row.block);
    case wildcard_column:
        return wildcard_text(row.block);
    case addresses_column:
        return address::block_count_text(row.block);
    case added_column:
        return count_text(row.added);
    case added_blocks_column:
        return added_blocks_text(row);
    }
    return {};
}

} // namespace

void SummaryModel::set_summary(std::shared_ptr<const summarise::FamilySummaries> summary)
{
    beginResetModel();
    m_summary = std::move(summary);
    endResetModel();
}

std::size_t SummaryModel::v4_rows() const
{
    return m_summary && m_summary->shows_v4() ? m_summary->v4.blocks.size() : 0;
}

std::size_t SummaryModel::v6_rows() const
{
    return m_summary && m_summary->shows_v6() ? m_summary->v6.blocks.size() : 0;
}

int SummaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(v4_rows() + v6_rows());
}

int SummaryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns; }

QVariant SummaryModel::data(const QModelIndex& index, int role) const
{
    if (!m_summary || !index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole && (index.column() == addresses_column || index.column() == added_column))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::TextAlignmentRole && (index.column() == mask_column || index.column() == wildcard_column)
        && std::size_t(index.row()) >= v4_rows())
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const std::size_t row = std::size_t(index.row());
    if (row < v4_rows())
        return cell(m_summary->v4.blocks[row], index.column());
    if (role == Qt::AccessibleTextRole && (index.column() == mask_column || index.column() == wildcard_column))
        return u"无（IPv6）"_s;
    return cell(m_summary->v6.blocks[row - v4_rows()], index.column());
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
