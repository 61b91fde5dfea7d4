#include "forms/selectable_label.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

// A command as Qt's own text menus show it: Qt's text, which Qt's
// translation turns into the user's language, its shortcut and its icon.
QAction* add_command(QMenu& menu, const char* text, QKeySequence::StandardKey shortcut, const QString& icon)
{
    const QString label = QCoreApplication::translate("QWidgetTextControl", text) + u'\t'
        + QKeySequence(shortcut).toString(QKeySequence::NativeText);
    QAction* action = menu.addAction(label);
    action->setObjectName(icon);
    const QIcon themed = QIcon::fromTheme(icon);
    if (!themed.isNull())
        action->setIcon(themed);
    return action;
}

// Qt's selectable label: a text control of its own, click focus only,
// which keeps it out of the tab order.
void turn_selection_on(QLabel& label)
{
    if (label.textInteractionFlags() & Qt::TextSelectableByMouse)
        return;
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label.setFocusPolicy(Qt::ClickFocus);
}

void select_all(QLabel& label) { label.setSelection(0, int(label.text().size())); }

// Turns the selection on at the first press of a mouse button, and gives a
// selectable label of Qt's, which has a context menu only over a link,
// the menu of a read-only text box.
class LabelSelection : public QObject
{
public:
    explicit LabelSelection(QLabel& label) : QObject(&label) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& label = *static_cast<QLabel*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!(label.textInteractionFlags() & Qt::TextSelectableByMouse)) {
                turn_selection_on(label);
                // Qt gave the focus out before the label could take it.
                label.setFocus(Qt::MouseFocusReason);
            }
            return false; // the label's own handling selects
        case QEvent::ContextMenu:
            turn_selection_on(label);
            show_menu(label, static_cast<QContextMenuEvent*>(event)->globalPos());
            event->accept();
            return true;
        default:
            return false;
        }
    }

private:
    static void show_menu(QLabel& label, QPoint where)
    {
        // A right click means the value when nothing is selected.
        if (!label.hasSelectedText())
            select_all(label);

        auto* menu = new QMenu(&label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction* copy = add_command(*menu, "&Copy", QKeySequence::Copy, u"edit-copy"_s);
        copy->setEnabled(label.hasSelectedText());
        const QPointer<QLabel> target(&label);
        connect(copy, &QAction::triggered, &label, [target] {
            if (target)
                QGuiApplication::clipboard()->setText(target->selectedText());
        });
        menu->addSeparator();
        QAction* all = add_command(*menu, "Select All", QKeySequence::SelectAll, u"select-all"_s);
        all->setEnabled(!label.text().isEmpty());
        connect(all, &QAction::triggered, &label, [target] {
            if (target)
                select_all(*target);
        });
        menu->popup(where);
    }
};

} // namespace

void make_selectable(QLabel& label)
{
    if (!is_selectable(label))
        label.installEventFilter(new LabelSelection(label));
}

bool is_selectable(const QLabel& label)
{
    const QObjectList& children = label.children();
    return std::any_of(children.begin(), children.end(),
        [](const QObject* child) { return dynamic_cast<const LabelSelection*>(child) != nullptr; });
}

void select_label_text(QLabel& label, int start, int length)
{
    if (!is_selectable(label))
        return;
    turn_selection_on(label);
    label.setSelection(start, length);
}

} // namespace netcalc
