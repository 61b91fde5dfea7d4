#include "core/address/address_items.h"

#include "core/notation/address_characters.h"
#include "core/notation/blanks.h"

#include <QVarLengthArray>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::address {
namespace {


bool is_dash(char16_t c) { return c == u'-' || c == u'\uFF0D' || c == u'\u2013'; }

// The address characters, and the full-width solidus a Chinese input
// method gives for "/".
char16_t folded_char(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    return u == u'\uFF0F' ? u'/' : notation::folded_address_char(c).unicode();
}

struct Token
{
    qsizetype at = 0;          // where it starts in the line
    qsizetype length = 0;
    bool after_hard = false;   // a comma or semicolon came before it
};

class LineParser
{
public:
    LineParser(QStringView line, std::vector<AddressRange>& out) : line_(line), out_(out)
    {
        folded_.resize(line.size());
        for (qsizetype i = 0; i < line.size(); ++i)
            folded_[i] = folded_char(line[i]);
    }

    notation::Parsed<ItemLine> run()
    {
        const qsizetype start = out_.size();
        tokenise();
        ItemLine result;
        qsizetype i = 0;
        while (i < tokens_.size() && reason_.isEmpty())
            i = item(i, result);
        if (!reason_.isEmpty()) {
            out_.resize(start);
            return notation::refused(reason_);
        }
        return result;
    }

private:
    void tokenise()
    {
        bool hard = false;
        qsizetype i = 0;
        const qsizetype end = folded_.size();
        while (i < end) {
            const char16_t c = folded_[i];
            if (c == u'#')
                break;
            if (notation::is_blank(c)) {
                ++i;
                continue;
            }
            if (notation::is_item_separator(c)) {
                hard = true;
                ++i;
                continue;
            }
            Token token{i, 1, hard};
            hard = false;
            if (!is_dash(c)) {
                while (i + token.length < end) {
                    const char16_t d = folded_[i + token.length];
                    if (d == u'#' || notation::is_blank(d) || notation::is_item_separator(d) || is_dash(d))
                        break;
                    ++token.length;
                }
            }
            tokens_.push_back(token);
            i += token.length;
        }
    }

    QStringView folded(const Token& t) const
    {
        return QStringView(folded_.constData() + t.at, t.length);
    }
    QString written(const Token& t) const { return line_.mid(t.at, t.length).toString(); }
    QString written(const Token& from, const Token& to) const
    {
        return line_.mid(from.at, to.at + to.length - from.at).toString();
    }

    // The token at `i` may continue the item: it exists and no comma came before it.
    bool continues(qsizetype i) const { return i < tokens_.size() && !tokens_[i].after_hard; }

    // The block of tokens `from`..`to`; their written text only when a note
    // needs it, since most blocks are written as networks.
    void add_block(Address address, int length, qsizetype from, qsizetype to, ItemLine& result)
    {
        const Address network = address & netmask_of(length);
        if (network != address) {
            const QString text = written(tokens_[from], tokens_[to]);
            result.notes.append(u"%1 含主机位，按 %2/%3 计"_s.arg(text, dotted(network)).arg(length));
        }
        out_.push_back(CidrBlock{network, length}.range());
        ++result.items;
    }

    // Reads the item starting at token `i`; returns the next token's index.
    qsizetype item(qsizetype i, ItemLine& result)
    {
        const Token& token = tokens_[i];
        const QStringView text = folded(token);
        // Words are rare: a cheap look at the first character first.
        const bool word = text[0] > u'9';
        if (word && text.compare(u"any", Qt::CaseInsensitive) == 0) {
            out_.push_back({0, 0xFFFFFFFFu});
            ++result.items;
            return i + 1;
        }
        if (word && text.compare(u"host", Qt::CaseInsensitive) == 0) {
            if (!continues(i + 1)) {
                reason_ = u"host 后面缺少地址"_s;
                return i + 1;
            }
            const std::optional<Address> address = read_dotted(folded(tokens_[i + 1]));
            if (!address) {
                reason_ = u"不是 IPv4 地址：%1"_s.arg(written(tokens_[i + 1]));
                return i + 2;
            }
            out_.push_back({*address, *address});
            ++result.items;
            return i + 2;
        }
        if (text.size() == 1 && is_dash(text[0].unicode())) {
            reason_ = u"范围缺少起点：%1"_s.arg(written(token));
            return i + 1;
        }
        const qsizetype slash = text.indexOf(u'/');
        if (slash >= 0)
            return cidr(i, slash, result);
        const std::optional<Address> address = read_dotted(text);
        if (!address) {
            reason_ = u"无法识别：%1"_s.arg(written(token));
            return i + 1;
        }
        if (continues(i + 1) && tokens_[i + 1].length == 1 && is_dash(folded(tokens_[i + 1])[0].unicode()))
            return range(i, *address, result);
        if (continues(i + 1)) {
            if (const auto mask = read_dotted(folded(tokens_[i + 1]))) {
                const std::optional<int> length = prefix_length_of(*mask);
                if (length && (*length > 0 || *address == 0)) {
                    add_block(*address, *length, i, i + 1, result);
                    return i + 2;
                }
            }
        }
        out_.push_back({*address, *address});
        ++result.items;
        return i + 1;
    }

    qsizetype cidr(qsizetype i, qsizetype slash, ItemLine& result)
    {
        const QStringView text = folded(tokens_[i]);
        const std::optional<Address> address = read_dotted(text.left(slash));
        if (!address) {
            reason_ = u"不是 IPv4 地址：%1"_s.arg(written(tokens_[i]));
            return i + 1;
        }
        const QStringView digits = text.mid(slash + 1);
        bool ok = digits.size() >= 1 && digits.size() <= 2;
        int length = 0;
        for (const QChar c : digits.left(2)) {
            ok = ok && c >= u'0' && c <= u'9';
            length = length * 10 + (c.unicode() - u'0');
        }
        if (!ok || length > 32) {
            reason_ = u"掩码长度应为 0 到 32：%1"_s.arg(written(tokens_[i]));
            return i + 1;
        }
        add_block(*address, length, i, i, result);
        return i + 1;
    }

    qsizetype range(qsizetype i, Address first, ItemLine& result)
    {
        if (!continues(i + 2)) {
            reason_ = u"范围缺少终点：%1"_s.arg(written(tokens_[i], tokens_[i + 1]));
            return i + 2;
        }
        const QStringView end = folded(tokens_[i + 2]);
        std::optional<Address> last = read_dotted(end);
        if (!last && end.size() >= 1 && end.size() <= 3) {
            unsigned octet = 0;
            bool digits = true;
            for (const QChar c : end) {
                digits = digits && c >= u'0' && c <= u'9';
                octet = octet * 10 + unsigned(c.unicode() - u'0');
            }
            if (digits && octet <= 255)
                last = (first & 0xFFFFFF00u) | octet;
        }
        if (!last) {
            reason_ = u"范围的终点无法识别：%1"_s.arg(written(tokens_[i], tokens_[i + 2]));
            return i + 3;
        }
        if (*last < first) {
            reason_ = u"范围的终点小于起点：%1"_s.arg(written(tokens_[i], tokens_[i + 2]));
            return i + 3;
        }
        out_.push_back({first, *last});
        ++result.items;
        return i + 3;
    }

    QStringView line_;
    std::vector<AddressRange>& out_;
    QVarLengthArray<char16_t, 128> folded_;
    QVarLengthArray<Token, 16> tokens_;
    QString reason_; // why the line is bad, once a part could not be read
};

// A Windows line end's carriage return is not part of the line's text.
QStringView without_carriage_return(QStringView line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

} // namespace

notation::Parsed<ItemLine> read_item_line(QStringView line, std::vector<AddressRange>& out)
{
    return LineParser(line, out).run();
}

void ItemReader::add_line(QStringView line)
{
    ++lines_;
    line_ranges_.clear();
    notation::Parsed<ItemLine> result = read_item_line(line, line_ranges_);
    if (!result) {
        ++bad_line_count_;
        if (bad_lines_.size() < listed_limit)
            bad_lines_.push_back({lines_, line.toString(), result.reason()});
        return;
    }
    items_ += result->items;
    for (const AddressRange& range : line_ranges_)
        builder_.add(range);
    for (QString& note : result->notes) {
        ++note_count_;
        if (notes_.size() < listed_limit)
            notes_.push_back({lines_, std::move(note)});
    }
}

void ItemReader::feed(QStringView text)
{
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf(u'\n');
        if (end < 0) {
            pending_.append(text);
            return;
        }
        if (pending_.isEmpty()) {
            add_line(without_carriage_return(text.left(end)));
        } else {
            pending_.append(text.left(end));
            add_line(without_carriage_return(pending_));
            pending_.clear();
        }
        text = text.mid(end + 1);
    }
}

void ItemReader::finish()
{
    if (!pending_.isEmpty())
        add_line(pending_);
    pending_.clear();
}

AddressSet ItemReader::take_set()
{
    return builder_.build();
}

} // namespace netcalc::address
