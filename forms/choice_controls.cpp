#include "forms/choice_controls.h"

#include "forms/contrast.h"
#include "forms/focus_mark.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>
#include <vector>

namespace netcalc {
namespace {

// Outlines the button's box or circle where the style's own fill and edge
// fade into the window around it: Fusion fills it with the box colour and
// darkens the window's for the edge, 1.3:1 on a dark scheme.
void outline_indicator(QAbstractButton& button, QStyle::SubElement indicator, bool round)
{
    const QWidget* container = button.parentWidget();
    if (!container)
        return;
    const QPalette& outside = container->palette();
    const QColor around = outside.color(QPalette::Window);
    if (contrast_ratio(button.palette().color(QPalette::Base), around) >= visible_contrast)
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect box = button.style()->subElementRect(indicator, &option, &button);
    QPainter painter(&button);
    const QColor edge = visible_against(around, outside.color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    if (round) {
        // Smoothed, a one-pixel circle covers no pixel whole: a wider pen
        // gives its outermost pixels the colour itself.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(edge, 1.5));
        painter.drawEllipse(QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75));
    } else {
        painter.setPen(QPen(edge, 1));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

// Marks the focus around a focused button's caption, where the style puts
// its own focus frame: Fusion draws that only after a key moved the focus,
// and then in a tint of the highlight colour, which hardly stands out.
void mark_button_focus(QAbstractButton& button, QStyle::SubElement focus_frame)
{
    if (!button.hasFocus())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // The style's frame hugs the caption; the mark goes just outside it.
    const QRect area = button.style()->subElementRect(focus_frame, &option, &button).adjusted(-1, -1, 1, 1);
    QPainter painter(&button);
    paint_focus_mark(painter, area & button.rect(), button.palette().color(QPalette::WindowText));
}

// Makes each group of options one stop for Tab and Shift+Tab: its chosen
// option, or its first while none is chosen. The arrow keys reach the rest.
void keep_one_tab_stop_per_group(QWidget& window)
{
    std::map<QWidget*, std::vector<QAbstractButton*>> groups;
    for (auto* option : window.findChildren<OptionButton*>()) {
        if (option->autoExclusive())
            groups[option->parentWidget()].push_back(option);
    }
    for (const auto& [container, options] : groups) {
        const auto chosen = std::find_if(options.begin(), options.end(), [](auto* o) { return o->isChecked(); });
        const QAbstractButton* stop = chosen != options.end() ? *chosen : options.front();
        for (QAbstractButton* option : options) {
            const int policy = option == stop ? option->focusPolicy() | Qt::TabFocus : option->focusPolicy() & ~Qt::TabFocus;
            if (policy != option->focusPolicy())
                option->setFocusPolicy(Qt::FocusPolicy(policy));
        }
    }
}

} // namespace

void CheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    outline_indicator(*this, QStyle::SE_CheckBoxIndicator, false);
    mark_button_focus(*this, QStyle::SE_CheckBoxFocusRect);
}

void OptionButton::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    outline_indicator(*this, QStyle::SE_RadioButtonIndicator, true);
    mark_button_focus(*this, QStyle::SE_RadioButtonFocusRect);
}

OptionButton::OptionButton(QWidget* container) : QRadioButton(container)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) {
            keep_one_tab_stop_per_group(*window());
            emit chosen();
        }
    });
}

ComboBox::ComboBox(QWidget* container) : QComboBox(container)
{
    setEditable(false);
    // Qt selects the chosen item in the list only as it opens.
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::select_chosen_in_list);
}

void ComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // Drawn like a command button, it is marked like one.
    if (hasFocus()) {
        QPainter painter(this);
        paint_focus_mark(painter, rect().adjusted(1, 1, -1, -1), palette().color(QPalette::ButtonText));
    }
}

void ComboBox::select_chosen_in_list()
{
    if (QItemSelectionModel* selection = view()->selectionModel())
        selection->setCurrentIndex(model()->index(currentIndex(), modelColumn()), QItemSelectionModel::ClearAndSelect);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    // Qt makes the option that has the focus its group's one stop (and
    // takes the stops of options in frames when one on the window gets the
    // focus); the chosen ones are the stops again.
    QRadioButton::focusInEvent(event);
    keep_one_tab_stop_per_group(*window());
}

void OptionButton::showEvent(QShowEvent* event)
{
    QRadioButton::showEvent(event);
    keep_one_tab_stop_per_group(*window());
}

void ComboBox::set_items(const QStringList& items)
{
    const int old_index = currentIndex();
    const QString old_text = currentText();
    {
        // clear() and addItems() would each raise Change on their own.
        const QSignalBlocker quiet(this);
        clear();
        addItems(items);
        const int same = items.indexOf(old_text);
        setCurrentIndex(same >= 0 ? same : (items.isEmpty() ? -1 : 0));
    }
    select_chosen_in_list();
    if (currentIndex() != old_index || currentText() != old_text)
        emit currentIndexChanged(currentIndex());
}

} // namespace netcalc
