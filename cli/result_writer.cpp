#include "cli/result_writer.h"

namespace ipv4::cli {

void ResultWriter::text_block(QStringView lines)
{
    if (!m_first_block)
        m_out.write("\n", 1);
    m_first_block = false;
    m_out.write(lines);
}

} // namespace ipv4::cli
