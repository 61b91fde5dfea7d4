#include "core/notation/address_characters.h"

namespace netcalc::notation {
namespace {

constexpr char16_t fullwidth_zero = u'\uFF10';
constexpr char16_t fullwidth_nine = u'\uFF19';

} // namespace

bool is_full_stop(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'.' || u == u'\u3002' || u == u'\uFF0E' || u == u'\uFF61';
}

QChar folded_address_char(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= fullwidth_zero && u <= fullwidth_nine)
        return QChar(char16_t(u'0' + (u - fullwidth_zero)));
    if (is_full_stop(c))
        return QChar(u'.');
    return c;
}

QString folded_address_text(QStringView text)
{
    return folded_each(text, folded_address_char);
}

} // namespace netcalc::notation
