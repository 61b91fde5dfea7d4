#include "tests/support/oracle.h"

#include <QProcess>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::test {

QString oracle_output(const QString& program, const QStringList& arguments, const QString& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return u"failed: "_s + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).join(u'\n');
}

} // namespace netcalc::test
