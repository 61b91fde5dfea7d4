#include "forms/accessibility.h"

#include "forms/choice_controls.h"
#include "forms/line_control.h"
#include "forms/selectable_label.h"
#include "forms/simple_controls.h"
#include "forms/window.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace netcalc {
namespace {

// A result label: a static text whose name is its accessible name and
// whose value and text are what it shows, read live, so a screen reader
// gets the latest figure whenever it asks.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ResultLabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = is_selectable(*label());
        return state;
    }

    // The text interface: the label's text, its selection where it has one.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override { select_label_text(*label(), start, end - start); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // The label draws one line from its top left corner.
        const QString text = shown();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(label()->font());
        const QPoint origin = label()->mapToGlobal(label()->contentsRect().topLeft());
        const int left = metrics.horizontalAdvance(text.left(offset));
        return {
            origin + QPoint(left, 0), QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
    QString shown() const { return label()->text(); }
};

// A combo box named by its design row. Qt's own interface on Linux takes
// the chosen item for the name as well as the value, leaving the name to a
// caption's relation, which designed windows do not have. Its value is the
// chosen item; its one child is the list of its items, each an item of its
// own text, the chosen one selected, whether or not the list is open.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) { }

    int childCount() const override { return box()->view() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        if (index != 0 || !box()->view())
            return nullptr;
        return QAccessible::queryAccessibleInterface(box()->view());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && box()->view() && child->object() == box()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ComboBox* box() const { return static_cast<ComboBox*>(widget()); }

};

template <class Widget>
bool is(const QString& class_name)
{
    return class_name == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface* toolkit_interface(const QString& class_name, QObject* object)
{
    auto* widget = static_cast<QWidget*>(object); // every class below is a widget
    if (is<Window>(class_name))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Qt's frame would be one more "frame" to the screen reader, like a window.
    if (is<Frame>(class_name))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (is<LineControl>(class_name))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (is<ComboBox>(class_name))
        return new NamedComboBoxAccessible(static_cast<ComboBox*>(widget));
    if (is<Label>(class_name)) {
        auto* label = static_cast<Label*>(widget);
        if (!label->accessibleName().isEmpty())
            return new ResultLabelAccessible(label);
    }
    return nullptr;
}

} // namespace

void install_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(toolkit_interface);
        return true;
    }();
    (void)installed;
}

} // namespace netcalc
