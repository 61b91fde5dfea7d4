#include "core/notation/blanks.h"

namespace netcalc::notation {
namespace {

template <typename Blank> QStringView trimmed(QStringView text, Blank blank)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    return text.sliced(first, end - first);
}

} // namespace

bool is_blank(QChar c)
{
    return c.isSpace() || c == u'\uFEFF';
}

bool is_item_separator(QChar c)
{
    switch (c.unicode()) {
    case u',':
    case u';':
    case u'\uFF0C':
    case u'\uFF1B':
    case u'\u3001':
        return true;
    default:
        return false;
    }
}

QStringView trimmed_blanks(QStringView text)
{
    return trimmed(text, is_blank);
}

QStringView trimmed_spaces(QStringView text)
{
    return trimmed(text, [](QChar c) { return c == u' '; });
}

} // namespace netcalc::notation
