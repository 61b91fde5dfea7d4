#include "cli/result_writer.h"

#include <QStringEncoder>

namespace netcalc::cli {

void ResultWriter::text_block(QStringView lines)
{
    begin_text_block();
    append_text(lines);
}

void ResultWriter::begin_text_block()
{
    if (m_separate)
        m_sink.append('\n');
    m_separate = true;
}

void ResultWriter::append_text(QStringView text)
{
    // Encoded straight into the sink: room for the longest UTF-8 (three
    // bytes a UTF-16 unit), then cut to what was written.
    const qsizetype at = m_sink.size();
    m_sink.resize(at + 3 * text.size());
    QStringEncoder utf8(QStringEncoder::Utf8);
    char* end = utf8.appendToBuffer(m_sink.data() + at, text);
    m_sink.resize(end - m_sink.constData());
}

} // namespace netcalc::cli
