#pragma once

#include <QString>

class QWidget;

namespace netcalc {

// Message boxes with a title, a text and one OK button.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Returns when the user has closed the box.
    virtual void show(QWidget* parent, const QString& title, const QString& text) = 0;
};

class DesktopMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace netcalc
