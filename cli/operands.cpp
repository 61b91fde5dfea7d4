#include "cli/operands.h"

#include "cli/streams.h"
#include "core/notation/address_characters.h"
#include "core/notation/number_text.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

// A complaint need not repeat a megabyte of input.
constexpr qsizetype longest_quote = 60;

bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool all_digits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), is_digit);
}

QString complaint(QStringView operand, const QString& what)
{
    return quoted(operand) + u"："_s + what;
}

} // namespace

QString quoted(QStringView text)
{
    const bool shortened = text.size() > longest_quote;
    const QString shown = masked(text.left(longest_quote));
    return u"“"_s + shown + (shortened ? u"…"_s : QString()) + u"”"_s;
}

QString folded_operand(const QString& text)
{
    // A piped list's every line is an operand, most with nothing to fold:
    // those stay the one string.
    if (std::none_of(text.begin(), text.end(),
            [](QChar c) { return c.unicode() >= 0x80 && (c == QChar(0xff0f) || notation::folded_address_char(c) != c); }))
        return text;
    QString folded = notation::folded_address_text(text);
    folded.replace(QChar(0xff0f), u'/'); // a full-width input method's slash
    return folded;
}

QString unreadable_file_complaint(const QString& name)
{
    const QFileInfo info(name);
    const QString why = !info.exists() ? u"没有这个文件"_s
        : info.isDir()                 ? u"这是一个目录"_s
                                       : u"无法打开（没有读取权限？）"_s;
    return u"无法读取 %1：%2"_s.arg(quoted(name), why);
}

QString dotted(const Octets& octets)
{
    // A batch writes a million of them: digits by hand, no formatting.
    QString text;
    text.reserve(15);
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0)
            text += u'.';
        const int value = octets[i];
        if (value >= 100)
            text += QChar(u'0' + value / 100);
        if (value >= 10)
            text += QChar(u'0' + value / 10 % 10);
        text += QChar(u'0' + value % 10);
    }
    return text;
}

// What is wrong with an address, or nothing, its octets then in `octets`.
static std::optional<QString> address_fault(QStringView text, Octets& octets)
{
    if (text.isEmpty())
        return u"地址为空"_s;
    qsizetype start = 0;
    for (int part = 0; part < 4; ++part) {
        qsizetype end = text.indexOf(u'.', start);
        if (end < 0)
            end = text.size();
        const QStringView written = text.sliced(start, end - start);
        if (written.isEmpty())
            return u"第 %1 段为空"_s.arg(part + 1);
        if (!all_digits(written))
            return u"第 %1 段 %2 不是十进制数"_s.arg(part + 1).arg(quoted(written));
        const std::optional<quint64> octet = notation::read_digits(written, 3);
        if (!octet || *octet > 255)
            return u"第 %1 段 %2 超出 0–255"_s.arg(part + 1).arg(written.left(longest_quote));
        // inet_aton reads a leading zero as octal (010 is 8), others as
        // decimal: an answer either way would be a guess.
        if (written.size() > 1 && written[0] == u'0')
            return u"第 %1 段 %2 有前导 0（有的程序按八进制读），请去掉"_s.arg(part + 1).arg(written);
        octets[std::size_t(part)] = int(*octet);
        if (end == text.size() && part < 3)
            return u"只有 %1 段，IPv4 地址应有 4 段"_s.arg(part + 1);
        start = end + 1;
    }
    if (start <= text.size())
        return u"多出第 5 段，IPv4 地址只有 4 段"_s;
    return std::nullopt;
}

Parsed<Octets> parse_address(QStringView text)
{
    Octets octets{};
    if (const auto fault = address_fault(text, octets))
        return notation::refused(complaint(text, *fault));
    return octets;
}

Parsed<AddressAndLength> parse_address_and_length(QStringView text)
{
    const qsizetype slash = text.indexOf(u'/');
    const QStringView address_part = slash < 0 ? text : text.first(slash);
    AddressAndLength parsed;
    if (const auto fault = address_fault(address_part, parsed.address))
        return notation::refused(complaint(text, *fault));
    if (slash < 0)
        return parsed;
    const QStringView length = text.sliced(slash + 1);
    if (length.isEmpty())
        return notation::refused(complaint(text, u"“/”后缺少掩码长度"_s));
    if (!all_digits(length))
        return notation::refused(complaint(text, u"掩码长度 %1 不是十进制数"_s.arg(quoted(length))));
    const std::optional<quint64> length_value = notation::read_digits(length, 2);
    if (!length_value || *length_value < 1 || *length_value > 32)
        return notation::refused(complaint(text, u"掩码长度 %1 超出 1–32"_s.arg(length.left(longest_quote))));
    parsed.length = int(*length_value);
    return parsed;
}

Parsed<int> parse_netmask(QStringView text)
{
    const Parsed<Octets> mask = parse_address(text);
    if (!mask)
        return notation::refused(mask.reason());
    const Octets& octets = mask.value();
    const std::uint32_t bits = std::uint32_t(octets[0]) << 24 | std::uint32_t(octets[1]) << 16
        | std::uint32_t(octets[2]) << 8 | std::uint32_t(octets[3]);
    // Contiguous: the ones, inverted, are a run of low zeros then ones.
    const std::uint32_t host_part = ~bits;
    if ((host_part & (host_part + 1)) != 0)
        return notation::refused(complaint(text, u"子网掩码的 1 位不连续"_s));
    const int length = std::popcount(bits);
    if (length == 0)
        return notation::refused(complaint(text, u"子网掩码长度 0 超出 1–32"_s));
    return length;
}

Parsed<std::uint32_t> parse_decimal(QStringView text)
{
    if (text.isEmpty())
        return notation::refused(u"“”：数值为空"_s);
    if (!all_digits(text))
        return notation::refused(complaint(text, u"不是十进制整数"_s));
    qsizetype first = 0;
    while (first + 1 < text.size() && text[first] == u'0')
        ++first;
    const QStringView significant = text.sliced(first);
    const std::optional<quint64> value = notation::read_digits(significant, 10);
    if (!value || *value > 4294967295u)
        return notation::refused(complaint(text, u"超出 0–4294967295"_s));
    return std::uint32_t(*value);
}

} // namespace netcalc::cli
