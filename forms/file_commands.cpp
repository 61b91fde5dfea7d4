#include "forms/file_commands.h"

#include "forms/message_boxes.h"
#include "forms/text_file.h"
#include "forms/window.h"
#include "forms/window_manager.h"

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

QString write_failure_message(const QString& file_name, const QString& reason)
{
    return u"无法写入文件 “%1”：%2"_s.arg(file_name, reason);
}

bool write_command_file(Window& window, const QString& file_name, const QStringList& lines)
{
    WindowManager& manager = window.manager();
    const FileWriteResult result = write_text_file(file_name, lines, manager.file_encoding());
    if (!result.ok)
        manager.messages().show(
            &window, window.windowTitle(), write_failure_message(file_name, result.error));
    return result.ok;
}

} // namespace ipv4
