#include "forms/choice_controls.h"

#include <QSignalBlocker>

namespace netcalc {

OptionButton::OptionButton(QWidget* container) : QRadioButton(container)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit chosen();
    });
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
    if (currentIndex() != old_index || currentText() != old_text)
        emit currentIndexChanged(currentIndex());
}

} // namespace netcalc
