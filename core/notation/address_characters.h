#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace netcalc::notation {

// What Chinese input methods give for the characters an address is written
// with. In full-width mode the digits arrive as U+FF10 to U+FF19, and in
// Chinese punctuation mode the full-stop key commits the ideographic full
// stop "。" (U+3002), the full-width full stop "．" (U+FF0E) or the
// half-width ideographic full stop "｡" (U+FF61). Everything that reads an
// address folds them to ASCII first, so "１９２。１６８" reads as "192.168".

// True for "." and for the three full stops above.
bool is_full_stop(QChar c);

// The ASCII digit or "." that `c` stands for; any other character as it is.
QChar folded_address_char(QChar c);

// `text` with every character folded by folded_address_char. Its length
// never changes, so a cursor position in `text` stays valid in the result.
QString folded_address_text(QStringView text);

// `text` with every character replaced by `fold(character)`, one for one:
// the length stays, as folded_address_text's does.
template <class Fold>
QString folded_each(QStringView text, Fold fold)
{
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        folded[i] = fold(text[i]);
    return folded;
}

} // namespace netcalc::notation
