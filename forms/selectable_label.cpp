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

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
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

void select_all(QLabel& label) { label.setSelection(0, int(label.text().size())); }

// A selectable label of Qt's has a context menu only over a link; this one
// gives it the menu of a read-only text box.
class LabelContextMenu : public QObject
{
public:
    explicit LabelContextMenu(QLabel& label) : QObject(&label) { }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto& label = *static_cast<QLabel*>(watched);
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
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
};

} // namespace

void make_selectable(QLabel& label)
{
    // Qt gives a selectable label click focus only, which keeps it out of
    // the tab order.
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label.setFocusPolicy(Qt::ClickFocus);
    label.installEventFilter(new LabelContextMenu(label));
}

} // namespace ipv4
