#pragma once

#include "forms/message_boxes.h"
#include "forms/shell.h"

#include <QList>
#include <QString>

namespace netcalc::test {

// A shell that starts nothing and remembers what it was asked to run. It
// starts everything unless told `starts = false`; a started request can be
// made to fail later, as an opener's exit status would.
class RecordingShell final : public Shell
{
public:
    bool run(const ShellRequest& request, FailureHandler failed) override
    {
        requests.append(request);
        handlers.append(failed);
        if (!starts && failed)
            failed({false, 0});
        return starts;
    }

    // Reports the failure of the last request, as the event loop would.
    void fail_last(const ShellFailure& failure) const
    {
        if (!handlers.isEmpty() && handlers.last())
            handlers.last()(failure);
    }

    bool starts = true;
    QList<ShellRequest> requests;
    QList<FailureHandler> handlers;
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

} // namespace netcalc::test
