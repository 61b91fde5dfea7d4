#include "bench/plain_window.h"

#include "forms/control.h"
#include "forms/window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>

namespace netcalc::bench {
namespace {

// The plain Qt widget a control is made of, with the same contents and
// colours, so that it paints the same and only the toolkit's logic is gone.
QWidget* plain_widget_like(const Control& control, QWidget* parent)
{
    QWidget* real = control.widget();
    QWidget* plain = nullptr;
    switch (control.kind()) {
    case ControlKind::CommandButton:
        plain = new QPushButton(static_cast<QPushButton*>(real)->text(), parent);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(static_cast<QLabel*>(real)->alignment());
        label->setText(static_cast<QLabel*>(real)->text());
        plain = label;
        break;
    }
    case ControlKind::TextBox: {
        auto* original = static_cast<QLineEdit*>(real);
        auto* box = new QLineEdit(original->text(), parent);
        box->setFrame(original->hasFrame());
        box->setTextMargins(original->textMargins());
        box->setAlignment(original->alignment());
        plain = box;
        break;
    }
    case ControlKind::MultiLineTextBox: {
        auto* original = static_cast<QPlainTextEdit*>(real);
        auto* box = new QPlainTextEdit(original->toPlainText(), parent);
        box->setFrameShape(original->frameShape());
        box->setHorizontalScrollBarPolicy(original->horizontalScrollBarPolicy());
        box->setVerticalScrollBarPolicy(original->verticalScrollBarPolicy());
        plain = box;
        break;
    }
    case ControlKind::Frame:
        if (qobject_cast<QGroupBox*>(real)) {
            plain = new QGroupBox(parent);
        } else {
            auto* frame = new QFrame(parent);
            if (auto* original = qobject_cast<QFrame*>(real))
                frame->setFrameStyle(original->frameStyle());
            plain = frame;
        }
        break;
    case ControlKind::HorizontalScrollBar: {
        auto* original = static_cast<QScrollBar*>(real);
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(original->minimum(), original->maximum());
        bar->setValue(original->value());
        plain = bar;
        break;
    }
    case ControlKind::Line:
    case ControlKind::Picture:
        plain = new QWidget(parent);
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
        auto* original = static_cast<QAbstractButton*>(real);
        QAbstractButton* button = control.kind() == ControlKind::CheckBox
            ? static_cast<QAbstractButton*>(new QCheckBox(parent))
            : new QRadioButton(parent);
        button->setText(original->text());
        button->setChecked(original->isChecked());
        plain = button;
        break;
    }
    case ControlKind::ComboBox: {
        auto* original = static_cast<QComboBox*>(real);
        auto* box = new QComboBox(parent);
        for (int i = 0; i < original->count(); ++i)
            box->addItem(original->itemText(i));
        box->setCurrentIndex(original->currentIndex());
        plain = box;
        break;
    }
    case ControlKind::ProgressBar: {
        auto* original = static_cast<QProgressBar*>(real);
        auto* bar = new QProgressBar(parent);
        bar->setRange(original->minimum(), original->maximum());
        bar->setValue(original->value());
        plain = bar;
        break;
    }
    case ControlKind::Table: {
        auto* view = new QTableView(parent);
        view->setModel(static_cast<QTableView*>(real)->model());
        plain = view;
        break;
    }
    }
    plain->setPalette(real->palette());
    plain->setAutoFillBackground(real->autoFillBackground());
    plain->setFont(real->font());
    plain->setGeometry(real->geometry());
    plain->setHidden(real->isHidden());
    return plain;
}

QString content_of(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* bar = qobject_cast<QScrollBar*>(widget))
        return QString::number(bar->value());
    return {};
}

void show_content(QWidget* widget, const QString& content)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(content);
    else if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->setText(content);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        box->setPlainText(content);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(content);
    else if (auto* bar = qobject_cast<QScrollBar*>(widget))
        bar->setValue(content.toInt());
}

} // namespace

std::vector<Placement> placements_of(Window& window)
{
    std::vector<Placement> placements;
    for (const Control& control : window.controls())
        placements.push_back({control.widget()->geometry(), control.widget()->font()});
    return placements;
}

std::vector<QString> contents_of(Window& window)
{
    std::vector<QString> contents;
    for (const Control& control : window.controls())
        contents.push_back(content_of(control.widget()));
    return contents;
}

PlainWindow::PlainWindow(Window& window)
{
    m_window.setFont(window.font());
    m_window.setPalette(window.palette());
    m_window.setAutoFillBackground(window.autoFillBackground());
    m_window.resize(window.size());
    QHash<QWidget*, QWidget*> counterpart{{&window, &m_window}};
    for (const Control& control : window.controls()) {
        QWidget* parent = counterpart.value(control.widget()->parentWidget(), &m_window);
        QWidget* plain = plain_widget_like(control, parent);
        counterpart.insert(control.widget(), plain);
        m_widgets.push_back(plain);
        m_font_follows.push_back(control.has(ControlProperty::FontSize));
    }
}

void PlainWindow::place(QSize size, const std::vector<Placement>& placements)
{
    m_window.resize(size);
    for (std::size_t n = 0; n < m_widgets.size(); ++n) {
        m_widgets[n]->setGeometry(placements[n].geometry);
        if (m_font_follows[n])
            m_widgets[n]->setFont(placements[n].font);
    }
}

std::vector<PlainWindow::Change> PlainWindow::changes_between(
    const std::vector<QString>& from, const std::vector<QString>& to)
{
    std::vector<Change> changes;
    for (std::size_t n = 0; n < from.size() && n < to.size(); ++n) {
        if (from[n] != to[n])
            changes.push_back({n, to[n]});
    }
    return changes;
}

void PlainWindow::show(const std::vector<Change>& changes)
{
    for (const Change& change : changes)
        show_content(m_widgets[change.index], change.content);
}

} // namespace netcalc::bench
