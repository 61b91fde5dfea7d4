#include "forms/file_commands.h"

#include "forms/message_boxes.h"
#include "forms/text_file.h"
#include "forms/window.h"
#include "forms/window_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

QString write_failure_reason(const FileWriteResult& result)
{
    switch (result.cause) {
    case WriteFailure::NoPermission:
        return u"没有写入权限"_s;
    case WriteFailure::IsFolder:
        return u"已有同名的文件夹"_s;
    case WriteFailure::IsFile:
        return u"已有同名的文件"_s;
    case WriteFailure::DiskFull:
        return u"磁盘已满"_s;
    case WriteFailure::NoSuchFolder:
        return u"文件夹不存在"_s;
    case WriteFailure::ReadOnlyFileSystem:
        return u"文件系统为只读"_s;
    case WriteFailure::None:
    case WriteFailure::Other:
        break;
    }
    return u"写入出错（%1）"_s.arg(result.error);
}

QString write_failure_message(const QString& file_name, const FileWriteResult& result)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(file_name).absoluteFilePath());
    return u"无法写入文件 “%1”：%2"_s.arg(path, write_failure_reason(result));
}

QString folder_failure_message(const FolderFailure& failure)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(failure.folder).absoluteFilePath());
    return u"无法创建文件夹 “%1”：%2"_s.arg(path, write_failure_reason(failure.result));
}

QString open_failure_message(const QString& file_name, const ShellFailure& failure)
{
    const QString path = QDir::toNativeSeparators(QFileInfo(file_name).absoluteFilePath());
    QString reason = u"无法启动打开它的程序"_s;
    if (failure.started && failure.exit_status < 0)
        reason = u"打开它的程序意外退出"_s;
    else if (failure.started)
        reason = u"打开它的程序报告失败（退出状态 %1）"_s.arg(failure.exit_status);
    return u"无法打开文件 “%1”：%2。请手动打开它"_s.arg(path, reason);
}

void open_command_file(Window& window, const ShellRequest& request)
{
    // The message is made now: the file's full path from the current
    // directory, and the title, stay what they are when the opener fails.
    MessageBoxes& messages = window.manager().messages();
    const QString title = window.windowTitle();
    const QString file = QFileInfo(request.file).absoluteFilePath();
    window.manager().shell().run(request, [&messages, title, file, parent = QPointer<Window>(&window)](
                                              const ShellFailure& failure) {
        messages.show(parent, title, open_failure_message(file, failure));
    });
}

std::optional<QString> write_command_file(Window& window, const QString& file_name, const QStringList& lines)
{
    WindowManager& manager = window.manager();
    if (const auto failure = manager.file_folder().make()) {
        manager.messages().show(&window, window.windowTitle(), folder_failure_message(*failure));
        return std::nullopt;
    }
    const QString path = manager.file_folder().path_for(file_name);
    const FileWriteResult result = write_text_file(path, lines, manager.file_encoding());
    if (!result.ok) {
        manager.messages().show(&window, window.windowTitle(), write_failure_message(path, result));
        return std::nullopt;
    }
    return path;
}

} // namespace netcalc
