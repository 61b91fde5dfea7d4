#include "cli/result_writer.h"

namespace netcalc::cli {

void ResultWriter::text_block(QStringView lines)
{
    if (m_separate)
        m_sink.append('\n');
    m_separate = true;
    m_sink.append(lines.toUtf8());
}

} // namespace netcalc::cli
