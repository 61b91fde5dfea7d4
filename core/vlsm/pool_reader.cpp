#include "core/vlsm/pool_reader.h"

#include "core/notation/blanks.h"
#include "core/vlsm/text_folding.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

bool separates_blocks(QChar c)
{
    return notation::is_blank(c) || notation::is_item_separator(c);
}

// One piece of a line between separators: its text as written (for the
// notes) and folded (for reading).
struct Piece {
    QStringView written;
    QStringView folded;
};

std::vector<Piece> pieces_of(QStringView written, QStringView folded)
{
    std::vector<Piece> pieces;
    qsizetype i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && separates_blocks(folded[i]))
            ++i;
        const qsizetype start = i;
        while (i < folded.size() && !separates_blocks(folded[i]))
            ++i;
        if (i > start)
            pieces.push_back({written.sliced(start, i - start), folded.sliced(start, i - start)});
    }
    return pieces;
}

bool is_ascii_number(QStringView text)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The blocks taken so far by network, with the line each came from, to
// find an overlap in logarithmic time however many blocks are pasted.
class TakenBlocks
{
public:
    // The taken block that shares an address with `block`, if any.
    const std::pair<address::CidrBlock, int>* overlapping(address::CidrBlock block) const
    {
        auto next = by_network_.lower_bound(block.network);
        if (next != by_network_.end() && next->first < block.end())
            return &next->second;
        if (next != by_network_.begin()) {
            const auto before = std::prev(next);
            if (before->second.first.end() > block.network)
                return &before->second;
        }
        return nullptr;
    }

    void take(address::CidrBlock block, int line) { by_network_.emplace(block.network, std::pair{block, line}); }

private:
    std::map<quint32, std::pair<address::CidrBlock, int>> by_network_;
};

class PoolParser
{
public:
    PoolInput take() { return std::move(input_); }

    void read_line(int line, QStringView written)
    {
        const QString folded = folded_planner_text(written);
        const std::vector<Piece> pieces = pieces_of(written, folded);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            if (piece.folded.contains(u'/')) {
                read_with_slash(line, piece);
                continue;
            }
            const std::optional<quint32> address = address::read_dotted(piece.folded);
            if (!address) {
                problem(line, notation::quoted_excerpt(piece.written) + u" 不是 IPv4 地址块"_s);
                continue;
            }
            // An address alone takes the dotted quad after it as its mask.
            const bool mask_follows = i + 1 < pieces.size() && !pieces[i + 1].folded.contains(u'/')
                && address::read_dotted(pieces[i + 1].folded);
            if (!mask_follows) {
                problem(line, notation::quoted_excerpt(piece.written) + u" 缺少前缀长度或掩码"_s);
                continue;
            }
            ++i;
            const QString written_pair = piece.written.toString() + u' ' + pieces[i].written.toString();
            read_with_mask(line, written_pair, *address, *address::read_dotted(pieces[i].folded));
        }
    }

private:
    void read_with_slash(int line, const Piece& piece)
    {
        const qsizetype slash = piece.folded.indexOf(u'/');
        const std::optional<quint32> address = address::read_dotted(piece.folded.first(slash));
        const QStringView after = piece.folded.sliced(slash + 1);
        const QString quoted = notation::quoted_excerpt(piece.written);
        if (!address) {
            problem(line, quoted + u" 不是 IPv4 地址块"_s);
            return;
        }
        if (is_ascii_number(after)) {
            const int length = after.toInt();
            if (length > 32)
                problem(line, quoted + u" 的前缀长度必须在 0 到 32 之间"_s);
            else
                take(line, piece.written.toString(), *address, length);
            return;
        }
        if (const std::optional<quint32> mask = address::read_dotted(after)) {
            read_with_mask(line, piece.written.toString(), *address, *mask);
            return;
        }
        problem(line, quoted + u" 的前缀长度必须在 0 到 32 之间"_s);
    }

    void read_with_mask(int line, const QString& written, quint32 address, quint32 mask)
    {
        const std::optional<int> length = address::prefix_length_of(mask);
        if (!length) {
            problem(line, notation::quoted_excerpt(written) + u" 的掩码 %1 不连续"_s.arg(address::dotted(mask)));
            return;
        }
        take(line, written, address, *length);
    }

    void take(int line, const QString& written, quint32 address, int length)
    {
        const address::CidrBlock block{address & address::netmask_of(length), length};
        if (block.network != address) {
            input_.adjustments.push_back(
                {line, notation::quoted_excerpt(written) + u" 含主机位，按 %1 计算"_s.arg(address::cidr_text(block))});
        }
        if (const auto* earlier = taken_.overlapping(block)) {
            problem(line, u"%1 与第 %2 行的 %3 重叠，未计入"_s.arg(
                              address::cidr_text(block), QString::number(earlier->second), address::cidr_text(earlier->first)));
            return;
        }
        taken_.take(block, line);
        input_.blocks.push_back(block);
    }

    void problem(int line, QString text) { input_.problems.push_back({line, std::move(text)}); }

    PoolInput input_;
    TakenBlocks taken_;
};

} // namespace

PoolInput read_pool(QStringView text)
{
    PoolParser parser;
    notation::for_each_line(text, [&](int line, QStringView written) { parser.read_line(line, written); });
    return parser.take();
}

} // namespace netcalc::vlsm
