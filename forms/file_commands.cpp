#include "forms/file_commands.h"

#include "forms/message_boxes.h"
#include "forms/text_file.h"
#include "forms/window.h"
#include "forms/window_manager.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

QString write_failure_reason(const FileWriteResult& result)
{
    switch (result.cause) {
    case WriteFailure::NoPermission:
        return u"没有写入权限"_s;
    case WriteFailure::IsFolder:
        return u"已有同名的文件夹"_s;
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

std::optional<QString> write_command_file(Window& window, const QString& file_name, const QStringList& lines)
{
    WindowManager& manager = window.manager();
    const QString path = manager.file_folder().path_for_writing(file_name);
    const FileWriteResult result = write_text_file(path, lines, manager.file_encoding());
    if (!result.ok) {
        manager.messages().show(&window, window.windowTitle(), write_failure_message(path, result));
        return std::nullopt;
    }
    return path;
}

} // namespace ipv4
