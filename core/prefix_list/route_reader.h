#pragma once

#include "core/address/address_items.h"
#include "core/address/family.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace netcalc::prefix_list {

// The routes a prefix list is asked to permit, read one a line: an IPv4
// route "10.1.0.0/24" or an IPv6 one "2001:db8::/48" (full-width forms
// folded, blanks around it dropped). A blank line is skipped; any other
// line that is not one route is a bad line with its reason, and so is a
// route with host bits set past its length (which names the route meant).
class RouteReader
{
public:
    // Reads the next line (numbered from 1 in the order given).
    void add_line(QStringView line);

    // The routes read, in the order given, repeats kept.
    const std::vector<address::Block<address::V4>>& routes4() const { return routes4_; }
    const std::vector<address::Block<address::V6>>& routes6() const { return routes6_; }
    // The lines refused, the first `listed_limit` listed, all counted.
    static constexpr std::size_t listed_limit = 10000;
    const std::vector<address::BadLine>& bad_lines() const { return bad_lines_; }
    qint64 bad_line_count() const { return bad_line_count_; }

private:
    void refuse(QStringView line, QString reason);

    qint64 number_ = 0;
    std::vector<address::Block<address::V4>> routes4_;
    std::vector<address::Block<address::V6>> routes6_;
    std::vector<address::BadLine> bad_lines_;
    qint64 bad_line_count_ = 0;
};

} // namespace netcalc::prefix_list
