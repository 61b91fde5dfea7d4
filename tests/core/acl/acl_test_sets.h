#pragma once

// Sets, lines and an independent expansion for the access-list tests: the
// expansion looks at every address of a window one by one, knowing nothing
// of blocks or trees.

#include "core/acl/acl_line.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <bit>
#include <vector>

namespace netcalc::acl::test {

inline std::uint32_t address_of(const QString& dotted)
{
    const QStringList parts = dotted.split(u'.');
    std::uint32_t address = 0;
    for (const QString& part : parts)
        address = (address << 8) | part.toUInt();
    return address;
}

inline QString dotted(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 255)
        .arg((address >> 8) & 255)
        .arg(address & 255);
}

// "10.0.0.1-10.0.0.254 10.1.0.0" as ranges, a lone address being one.
inline RangeList ranges_of(const QString& text)
{
    RangeList ranges;
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = item.split(u'-');
        ranges.push_back({address_of(ends.first()), address_of(ends.last())});
    }
    return ranges;
}

inline QString cidr_text(Cube cube)
{
    return dotted(cube.address) + u'/' + QString::number(32 - std::popcount(cube.wildcard));
}

// The set of a window's bitmap as sorted, separate ranges.
inline RangeList ranges_of_bitmap(std::uint32_t base, const std::vector<bool>& in)
{
    RangeList ranges;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!in[i])
            continue;
        const std::uint32_t address = base + std::uint32_t(i);
        if (!ranges.empty() && ranges.back().last + 1 == address)
            ranges.back().last = address;
        else
            ranges.push_back({address, address});
    }
    return ranges;
}

// What the list does to one address: the first line that matches decides.
inline bool permits(const AclLines& lines, std::uint32_t address)
{
    for (const AclLine& line : lines)
        if (((address ^ line.cube.address) & ~line.cube.wildcard) == 0)
            return line.action == Action::permit;
    return false;
}

// Every address of the window [base, base + size) gets the answer the bitmap
// gives, and no line reaches outside the window, so nothing outside it can be
// permitted. Returns the first address that differs, as text, or "".
inline QString difference_in_window(const AclLines& lines, std::uint32_t base, const std::vector<bool>& in)
{
    const std::uint64_t end = std::uint64_t(base) + in.size();
    for (const AclLine& line : lines)
        if (line.cube.address < base || std::uint64_t(line.cube.address | line.cube.wildcard) >= end)
            return QStringLiteral("line %1 leaves the window").arg(cidr_text(line.cube));
    for (std::size_t i = 0; i < in.size(); ++i)
        if (permits(lines, base + std::uint32_t(i)) != in[i])
            return dotted(base + std::uint32_t(i));
    return {};
}

// A random set of a window of `size` addresses: `runs` runs of 1..`longest`
// addresses each, overlapping as they fall.
inline std::vector<bool> random_window_set(QRandomGenerator& random, std::size_t size, int runs, int longest)
{
    std::vector<bool> in(size, false);
    for (int r = 0; r < runs; ++r) {
        const std::size_t first = random.bounded(quint32(size));
        const std::size_t length = 1 + random.bounded(quint32(longest));
        for (std::size_t i = first; i < std::min(size, first + length); ++i)
            in[i] = true;
    }
    return in;
}

} // namespace netcalc::acl::test
