#pragma once

#include "core/address/address_items.h"
#include "core/prefix_list/prefix_list_line.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace netcalc::prefix_list {

// A prefix list of one family as the device matches it: its lines in the
// order of their sequence numbers, and the input line each came from.
template <class F>
struct PastedList {
    std::vector<PrefixListLine<F>> lines;
    std::vector<qint64> input_lines; // one per line, numbered from 1
};

// Reads a prefix list pasted from a device's configuration, line by line,
// in any of the syntaxes the devices write:
//   Cisco IOS        ip|ipv6 prefix-list NAME [seq N] permit|deny P/L [ge G] [le L]
//   Huawei VRP,      ip ip-prefix|ipv6-prefix NAME [index N] permit|deny P L
//   H3C Comware 5      [greater-equal G] [less-equal L]
//   H3C Comware 7    ip|ipv6 prefix-list NAME [index N] permit|deny P L [greater-equal G] [less-equal L]
// The device matches a list by its sequence numbers, least first; a line
// without one comes after every line before it, and a line with a number
// already used replaces the line that had it. A prompt before the command
// ("[HUAWEI]", "R1(config)#"), blank lines, comments ("!", "#") and the
// lists' descriptions are skipped. Each family is one list: the first
// name read; a line of another list, a command of another kind, an
// unreadable prefix or a length range the devices refuse (prefix length <=
// ge <= le <= the family's width) is a bad line with its reason. Host bits
// past the prefix's length are ignored, as the devices ignore them.
class ListReader
{
public:
    void add_line(QStringView line);

    PastedList<address::V4> list4() const;
    PastedList<address::V6> list6() const;
    // The names of the lists read (empty when that family had no line).
    const QString& name4() const { return name4_; }
    const QString& name6() const { return name6_; }

    static constexpr std::size_t listed_limit = 10000;
    const std::vector<address::BadLine>& bad_lines() const { return bad_lines_; }
    qint64 bad_line_count() const { return bad_line_count_; }

    template <class F>
    struct Entry {
        quint64 sequence;
        qint64 input_line;
        PrefixListLine<F> line;
    };

private:
    void refuse(QStringView line, QString reason);

    qint64 number_ = 0;
    QString name4_;
    QString name6_;
    quint64 last_sequence4_ = 0;
    quint64 last_sequence6_ = 0;
    std::vector<Entry<address::V4>> entries4_;
    std::vector<Entry<address::V6>> entries6_;
    QHash<quint64, std::size_t> by_sequence4_; // where each number's entry is
    QHash<quint64, std::size_t> by_sequence6_;
    std::vector<address::BadLine> bad_lines_;
    qint64 bad_line_count_ = 0;
};

} // namespace netcalc::prefix_list
