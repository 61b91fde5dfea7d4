#include "cli/streams.h"

#include "cli/subcommand.h"
#include "core/product.h"

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {

QString program_name()
{
    return maker_address.toString();
}

QString masked(QStringView text)
{
    QString shown = text.toString();
    for (QChar& c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format || c.isSurrogate())
            c = QChar(0xfffd);
    }
    return shown;
}

QString usage_text(QStringView command_name, QStringView what)
{
    const QString program = program_name();
    const QString help = command_name.isEmpty() ? program : program + u' ' + command_name;
    return u"%1：%2\n请用 “%3 --help” 查看用法。\n"_s.arg(program, masked(what), help);
}

QString write_failure_text(int error)
{
    switch (error) {
    case ENOSPC:
        return u"设备上没有空间"_s;
    case EBADF:
        return u"标准输出已关闭"_s;
    case EPIPE:
        return u"管道的另一端已关闭"_s;
    case EIO:
        return u"输入/输出错误"_s;
#ifdef EDQUOT
    case EDQUOT:
        return u"超出磁盘配额"_s;
#endif
    case EFBIG:
        return u"文件过大"_s;
    default:
        return u"错误 %1（%2）"_s.arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

Streams::Streams(const Subcommand& command) : m_command(command) {}

void Streams::complain(QStringView what)
{
    out.flush();
    err.write(QString(program_name() + u"："_s + masked(what) + u'\n'));
    err.flush();
}

void Streams::complain_about_line(qint64 number, QStringView what)
{
    complain(u"第 %1 行：%2"_s.arg(number).arg(what));
}

void Streams::complain_about_file_line(QStringView file, qint64 number, QStringView what)
{
    complain(u"%1：第 %2 行：%3"_s.arg(file).arg(number).arg(what));
}

int Streams::refuse(QStringView what)
{
    err.write(usage_text(m_command.name, what));
    err.flush();
    return usage_error;
}

int Streams::finish(int status)
{
    out.flush();
    if (out.failure() == 0)
        return status;
    err.write(QString(program_name() + u"：无法写入标准输出："_s + write_failure_text(out.failure()) + u'\n'));
    err.flush();
    return output_failed;
}

} // namespace netcalc::cli
