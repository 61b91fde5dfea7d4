#include "forms/message_boxes.h"

#include <QMessageBox>

namespace netcalc {

void DesktopMessageBoxes::show(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace netcalc
