#include "program/windows_module.h"

#include "cli/terminal_stream.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

// The executable's own folder, known before any QCoreApplication exists.
QString executable_folder()
{
#ifdef Q_OS_WIN
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
#else
    return QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_s)).absolutePath();
#endif
}

} // namespace

int start_windows(int argc, char* argv[])
{
    const QDir folder(executable_folder());
    const QString name = QStringLiteral(IPV4_WINDOWS_MODULE);
    const QStringList candidates = {
        folder.filePath(name),
        QDir::cleanPath(folder.filePath(QStringLiteral(IPV4_WINDOWS_MODULE_FOLDER) + u'/' + name)),
    };
    QString failure;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (auto* entry = reinterpret_cast<WindowsEntry*>(module.resolve(windows_entry_name)))
            return entry(argc, argv); // the module stays loaded until the process ends
        failure = module.errorString();
        break;
    }
    if (failure.isEmpty())
        failure = u"找不到 "_s + candidates.join(u"、"_s);
    cli::attach_standard_streams();
    cli::TerminalStream error(cli::TerminalStream::Which::error);
    error.write(u"ipv4-toolkit：无法载入窗口模块：%1\n"_s.arg(failure));
    return 1;
}

} // namespace netcalc
