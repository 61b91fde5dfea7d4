#include "cli/result_writer.h"

namespace netcalc::cli {

void ResultWriter::text_block(QStringView lines)
{
    if (m_separate)
        m_sink.append('\n');
    m_separate = true;
    if (m_sink.isEmpty())
        m_sink = lines.toUtf8(); // a long report is not copied again
    else
        m_sink.append(lines.toUtf8());
}

} // namespace netcalc::cli
