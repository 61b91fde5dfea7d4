#include "core/vlsm/pool_reader.h"

#include "core/address/item_scanner.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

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

    // Reads the line's blocks through the address items' grammar; a piece
    // that is no block is a problem, and the rest of the line is still read.
    void read_line(int line, QStringView text)
    {
        address::ItemScanner scanner(text, address::ItemScanner::List::blocks);
        address::Item item;
        while (scanner.next(item)) {
            const QString quoted = notation::quoted_excerpt(scanner.written(item));
            if (item.family == 6) {
                problem(line, quoted + u" 是 IPv6 地址，地址池只取 IPv4 地址块"_s);
                continue;
            }
            switch (item.kind) {
            case address::Item::Kind::block:
                take(line, scanner.written(item).toString(), item.written_address, item.prefix_length);
                break;
            case address::Item::Kind::host:
                problem(line, quoted + u" 缺少前缀长度或掩码"_s);
                break;
            case address::Item::Kind::bad:
                problem(line, quoted + fault_text(item));
                break;
            default:
                problem(line, quoted + u" 不是 IPv4 地址块"_s);
                break;
            }
        }
    }

private:
    // The pool's words for an item that could not be read.
    static QString fault_text(const address::Item& item)
    {
        switch (item.fault) {
        case address::ItemFault::prefix_length:
            return u" 的前缀长度必须在 0 到 32 之间"_s;
        case address::ItemFault::mask_not_contiguous:
            return u" 的掩码 %1 不连续"_s.arg(address::dotted(item.mask));
        case address::ItemFault::wildcard_not_contiguous:
            return u" 的通配符 %1 不连续"_s.arg(address::dotted(item.mask));
        default:
            return u" 不是 IPv4 地址块"_s;
        }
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
