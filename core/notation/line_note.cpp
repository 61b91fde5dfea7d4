#include "core/notation/line_note.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::notation {

QString line_note_text(const LineNote& note)
{
    return u"第 %1 行："_s.arg(note.line) + note.text;
}

QStringList line_note_texts(const std::vector<LineNote>& notes, std::size_t most)
{
    QStringList texts;
    const std::size_t count = std::min(notes.size(), most);
    texts.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i)
        texts.append(line_note_text(notes[i]));
    return texts;
}

QString quoted_excerpt(QStringView text)
{
    constexpr qsizetype longest = 32;
    if (text.size() <= longest)
        return u'“' + text.toString() + u'”';
    // Never cut a surrogate pair in two.
    qsizetype cut = longest;
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return u'“' + text.first(cut).toString() + u"…”"_s;
}

} // namespace netcalc::notation
