#pragma once

#include "core/route_table/route.h"

#include <QString>
#include <QStringView>
#include <memory>

namespace netcalc::route_table {

// The shapes of table the reader recognises; one input is one of them,
// told by its first line that only one of them has.
enum class Format {
    unknown,
    vrp_rows,    // Huawei VRP / H3C Comware "display ip routing-table": one row a route
    vrp_entries, // "display ipv6 routing-table" (and verbose): "Key : value" lines, one block a route
    cisco,       // Cisco IOS "show ip route" / "show ipv6 route"
    plain,       // "PREFIX [NEXT-HOP…]", one line a route
};

// Reads the lines of one pasted routing table, both families, one line at
// a time, as a person reads it: the command echo, headers, code legends,
// separators and blank lines are skipped; Cisco's continuation lines (the
// further paths of an ECMP route, the path of a prefix wrapped onto a line
// of its own, the "via" lines of show ipv6 route) and Huawei's rows with an
// empty destination column (further next hops of the route above) belong
// to the route before them; a prefix listed twice is one route with the
// next hops of both. Every line that is none of these is a bad line with
// its number and a Chinese reason; none is dropped silently.
class TableReader
{
public:
    TableReader();
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // The next line of the input (numbered from 1 in the order given), its
    // line end removed.
    void add_line(QStringView line);

    // The format told so far (unknown until a line tells it).
    Format format() const;

    // Room for about `bytes` of input (a file's size), so that a table of
    // a million routes is not copied as it grows.
    void expect_bytes(qint64 bytes);

    // The routes read, sorted, and the bad lines in order; the reader is
    // spent afterwards.
    Table finish();

private:
    struct State;
    std::unique_ptr<State> m;
};

// All of `text`'s lines read by one TableReader.
Table read_table(QStringView text);

} // namespace netcalc::route_table
