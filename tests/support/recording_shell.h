#pragma once

#include "forms/message_boxes.h"
#include "forms/shell.h"

#include <QList>
#include <QString>

namespace ipv4::test {

// A shell that starts nothing and remembers what it was asked to run.
class RecordingShell final : public Shell
{
public:
    bool run(const ShellRequest& request) override
    {
        requests.append(request);
        return true;
    }

    QList<ShellRequest> requests;
};

struct ShownMessage {
    QString title;
    QString text;
};

// Message boxes that return at once and remember what they said.
class RecordingMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget*, const QString& title, const QString& text) override
    {
        messages.append({title, text});
    }

    QList<ShownMessage> messages;
};

} // namespace ipv4::test
