#include "forms/table.h"

#include "forms/frame_pixels.h"

#include "forms/focus_mark.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QScopeGuard>
#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

bool breaks_the_grid(QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; }

QString cell_text(const QVariant& value)
{
    QString text = value.toString();
    // Looked at before it is changed: writing would copy every cell.
    if (std::any_of(text.cbegin(), text.cend(), breaks_the_grid))
        std::replace_if(text.begin(), text.end(), breaks_the_grid, u' ');
    return text;
}

// A palette whose inactive text colours are its active ones. Styles that
// follow GNOME grey out the text of a view without the focus (Adwaita and
// its high-contrast forms to #929595, 3.02:1 on white).
QPalette read_as_active(QPalette palette)
{
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    return palette;
}

class ReadableCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The option the cell is drawn with, from the view's.
    QStyleOptionViewItem cell_option(QStyleOptionViewItem option, const QModelIndex& index) const
    {
        initStyleOption(&option, index);
        return option;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette = read_as_active(option->palette);
    }
};

// Column captions in the caption colour of the palette. Adwaita and its
// high-contrast forms draw them dimmed (#929595 on #f6f5f4, 2.87:1) from
// colours of their own; the style still draws the section around them.
class ReadableHeader : public QHeaderView
{
public:
    explicit ReadableHeader(QWidget* table) : QHeaderView(Qt::Horizontal, table) { }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logical_index);
        option.rect = rect;
        const QString caption = std::exchange(option.text, QString());
        // Fusion leaves its clip behind.
        painter->save();
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
        const QRect room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
        QPalette ink = read_as_active(option.palette);
        ink.setCurrentColorGroup(QPalette::Active);
        style()->drawItemText(painter, room, int(option.textAlignment), ink, true,
            painter->fontMetrics().elidedText(caption, Qt::ElideRight, room.width()), QPalette::ButtonText);
    }
};

} // namespace

Table::Table(QWidget* container) : QTableView(container)
{
    setHorizontalHeader(new ReadableHeader(this));
    setItemDelegate(new ReadableCells(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setSortingEnabled(false);
    setTabKeyNavigation(false); // Tab goes on to the next control
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_sharing)
            m_widened_by_user = true;
    });
    fit_row_height();

    auto* copy = new QAction(u"复制"_s, this);
    connect(copy, &QAction::triggered, this, &Table::copy_selection);
    auto* select_all = new QAction(u"全选"_s, this);
    connect(select_all, &QAction::triggered, this, &QTableView::selectAll);
    addAction(copy);
    addAction(select_all);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString Table::selected_text() const
{
    const QAbstractItemModel* table = model();
    const QItemSelectionModel* selection = selectionModel();
    if (!table || !selection || !selection->hasSelection())
        return {};
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    // The selection is a list of ranges; marking their rows keeps a
    // selection of every row of a long table linear.
    std::vector<bool> chosen(std::size_t(rows), false);
    int chosen_rows = 0;
    for (const QItemSelectionRange& range : selection->selection()) {
        for (int row = std::max(range.top(), 0); row <= std::min(range.bottom(), rows - 1); ++row) {
            if (!chosen[std::size_t(row)]) {
                chosen[std::size_t(row)] = true;
                ++chosen_rows;
            }
        }
    }
    std::vector<int> shown;
    for (int column = 0; column < columns; ++column) {
        if (!isColumnHidden(column))
            shown.push_back(column);
    }
    QString text;
    const auto add_line = [&text, &shown](auto&& cell) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i > 0)
                text += u'\t';
            text += cell(shown[i]);
        }
        text += u'\n';
    };
    if (chosen_rows == rows) {
        add_line([table](int column) {
            return cell_text(table->headerData(column, Qt::Horizontal, Qt::DisplayRole));
        });
    }
    for (int row = 0; row < rows; ++row) {
        if (chosen[std::size_t(row)])
            add_line([table, row](int column) { return cell_text(table->index(row, column).data()); });
    }
    return text;
}

void Table::copy_selection()
{
    const QString text = selected_text();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void Table::set_column_weights(QList<int> weights)
{
    m_weights = std::move(weights);
    share_width();
}

void Table::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &Table::share_width);
        connect(model, &QAbstractItemModel::columnsInserted, this, &Table::share_width);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &Table::share_width);
    }
    share_width();
}

bool Table::is_cut_off(const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    if (const auto* cells = dynamic_cast<const ReadableCells*>(itemDelegateForIndex(index))) {
        option = cells->cell_option(option, index);
    } else {
        option.index = index;
        option.text = index.data().toString();
        option.features |= QStyleOptionViewItem::HasDisplay;
    }
    // The style draws the text inside its text area less a margin on
    // either side, cut off where it is wider.
    const QRect area = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1;
    return option.fontMetrics.horizontalAdvance(option.text) > area.width() - 2 * margin;
}

bool Table::viewportEvent(QEvent* event)
{
    // The viewport narrows when the vertical scroll bar appears.
    if (event->type() == QEvent::Resize)
        share_width();
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (is_cut_off(index))
            QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

void Table::share_width()
{
    const QAbstractItemModel* table = model();
    if (m_widened_by_user || !table)
        return;
    m_sharing = true;
    const auto done = qScopeGuard([this] { m_sharing = false; });
    const int columns = table->columnCount();
    const auto weight = [this](int column) {
        return isColumnHidden(column) ? 0 : std::max(column < m_weights.size() ? m_weights[column] : 1, 0);
    };
    qint64 total = 0;
    for (int column = 0; column < columns; ++column)
        total += weight(column);
    if (total == 0)
        return;
    // Edges rounded, not widths, so the columns end at the viewport's edge.
    const qint64 width = viewport()->width();
    qint64 before = 0;
    int used = 0;
    for (int column = 0; column < columns; ++column) {
        if (isColumnHidden(column))
            continue;
        before += weight(column);
        const int edge = int((width * before + total / 2) / total);
        horizontalHeader()->resizeSection(column, edge - used);
        used = edge;
    }
}

void Table::keyPressEvent(QKeyEvent* event)
{
    // Qt's own copy takes the current cell only.
    if (event->matches(QKeySequence::Copy)) {
        copy_selection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void Table::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit_row_height();
}

void Table::updateGeometries()
{
    // The headers take their room first, as viewport margins of their own.
    QTableView::updateGeometries();
    keep_viewport_off_frame();
}

void Table::fit_row_height()
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void Table::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        paint_focus_mark(painter, viewport()->rect(), palette().color(QPalette::Text));
    }
}

// The mark is painted on the viewport, which a change of focus alone does
// not repaint.
void Table::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void Table::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void Table::keep_viewport_off_frame()
{
    const QMargins gap = viewport_margins_off_frame(*this);
    QMargins margins = viewportMargins();
    if (margins.right() == gap.right() && margins.bottom() == gap.bottom())
        return;
    margins.setRight(gap.right());
    margins.setBottom(gap.bottom());
    setViewportMargins(margins);
}

} // namespace netcalc
