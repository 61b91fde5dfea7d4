#pragma once

#include <QList>
#include <QTableView>

namespace netcalc {

// A table of results: a Qt item view on a model the window owns and sets
// with setModel (a QAbstractTableModel, kept alive as long as the table
// shows it). Built for long results: every row has the same height and no
// cell has a widget, so 100,000 rows cost no more than the rows on screen.
// The columns share the table's width, equally or by the weights the
// window gives, and follow it when the window resizes, until the user drags
// a column's edge: from then on the columns keep the widths the user gave
// them, and a scroll bar shows what runs past the right edge. A cell too
// narrow for its text shows it cut off with "…" and whole in its tooltip.
// Cells and column captions are drawn in the colours of a focused view
// whether or not the table has the focus (some styles grey them out
// without it, below a readable contrast). Whole rows are selected; Ctrl+C
// and the context menu's "复制" copy them as text (selected_text). A
// screen reader reads every cell through Qt's table interface; the table's
// own name comes from its design row.
class Table : public QTableView
{
    Q_OBJECT

public:
    explicit Table(QWidget* container);

    // The selected rows as spreadsheets paste them: one line per row in the
    // model's order, each ending in "\n", the cells of the shown columns
    // separated by tabs (a tab or line end inside a cell becomes a blank,
    // so the grid holds). With every row selected the header line comes
    // first, so a whole table pastes with its column names. Empty when
    // nothing is selected.
    QString selected_text() const;

    // Puts selected_text() on the clipboard, when there is any.
    void copy_selection();

    // Shares the width among the shown columns in proportion to these
    // weights, column by column (a column beyond them weighs 1); empty, the
    // default, shares it equally.
    void set_column_weights(QList<int> weights);

    // Whether the cell's text is wider than the room its column gives it,
    // so that it is drawn cut off.
    bool is_cut_off(const QModelIndex& index) const;

    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    // With the focus the viewport gets the toolkit's focus mark, whether
    // or not a current cell shows: the style frames that cell only after a
    // key moved the focus, and then faintly.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The viewport off the frame's last device rows (forms/frame_pixels.h),
    // beside the headers' own margins.
    void keep_viewport_off_frame();

    void share_width();

    // Rows are as high as the font needs, and the font follows the layout.
    void fit_row_height();

    QList<int> m_weights;
    // Set while share_width sizes the columns, so a resize seen then is
    // the table's own, not the user's.
    bool m_sharing = false;
    bool m_widened_by_user = false;
};

} // namespace netcalc
