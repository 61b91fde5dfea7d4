#pragma once

#include "core/work/stop_token.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

namespace netcalc::notation {

// Something said about one line of the user's text: a line that could not
// be read, or one read differently from how it was written.
struct LineNote {
    qint64 line = 0; // 1-based; a streamed input may run past 2^31 lines
    QString text; // what is wrong, without the line number

    friend bool operator==(const LineNote&, const LineNote&) = default;
};

// "第 3 行：主机数必须是正整数".
QString line_note_text(const LineNote& note);

// The notes' texts, in order; only the first `most` of them.
QStringList line_note_texts(const std::vector<LineNote>& notes, std::size_t most = std::size_t(-1));

// How a piece of the user's text is quoted in a note: in “”, shortened to
// its first 32 characters and "…" when longer, so a huge paste makes a
// short note.
QString quoted_excerpt(QStringView text);

// The text's lines as the boxes count them: split at LF, CR LF or a lone
// CR, the line numbers 1-based; a line end at the very end starts no line.
// Tells `stop` every 4096 lines how many characters of how many are read,
// and gives false when it asked to stop there.
template <typename Visit>
bool for_each_line(QStringView text, Visit&& visit, const work::StopToken& stop = {})
{
    int number = 0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        if (number % 4096 == 4095 && !stop.keep_going(start, size))
            return false;
        qsizetype end = start;
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        visit(++number, text.sliced(start, end - start));
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return true;
}

// Hands a stream of text, read a piece at a time (pieces may cut lines
// anywhere), to `add_line` a whole line at a time, without its LF or
// CR LF. The last line waits in `pending` for the next piece, or for
// finish_lines at the end.
template <typename AddLine> void feed_lines(QString& pending, QStringView text, AddLine&& add_line)
{
    const auto without_carriage_return = [](QStringView line) {
        return line.endsWith(u'\r') ? line.chopped(1) : line;
    };
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf(u'\n');
        if (end < 0) {
            pending.append(text);
            return;
        }
        if (pending.isEmpty()) {
            add_line(without_carriage_return(text.first(end)));
        } else {
            pending.append(text.first(end));
            add_line(without_carriage_return(pending));
            pending.clear();
        }
        text = text.sliced(end + 1);
    }
}

// The line feed_lines held back, if any.
template <typename AddLine> void finish_lines(QString& pending, AddLine&& add_line)
{
    if (!pending.isEmpty())
        add_line(QStringView(pending));
    pending.clear();
}

} // namespace netcalc::notation
