#pragma once

#include "forms/message_boxes.h"
#include "forms/shell.h"
#include "forms/window_manager.h"
#include "program/window_catalogue.h"

#include <QList>

namespace ipv4::bench {

// A shell that starts nothing, so commands run end to end without opening
// an editor.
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

// Message boxes that return at once instead of waiting for a click.
class SilentMessageBoxes final : public MessageBoxes
{
public:
    void show(QWidget*, const QString&, const QString&) override { ++shown; }

    int shown = 0;
};

// The whole program with every window registered, whose end only takes
// note, so a figure can load and unload windows as it likes.
class BenchDesktop
{
public:
    BenchDesktop() : windows(shell, messages)
    {
        register_windows(windows);
        windows.on_program_end = [] {};
    }

    RecordingShell shell;
    SilentMessageBoxes messages;
    WindowManager windows;
};

} // namespace ipv4::bench
