#include "core/subnet/subnet_list.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::subnet {
namespace {

constexpr qsizetype network_width = 16;
constexpr qsizetype range_width = 34;
constexpr qsizetype broadcast_width = 16;
constexpr QStringView separator = u",   ";

// The text padded with blanks to the cell's width, or cut to it.
QString cell(QStringView text, qsizetype width) { return text.toString().leftJustified(width, u' ', true); }

QString line(QStringView network, QStringView range, QStringView broadcast)
{
    return cell(network, network_width) + separator + cell(range, range_width) + separator
        + cell(broadcast, broadcast_width);
}

} // namespace

QString squeeze(QStringView text)
{
    QString squeezed;
    squeezed.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ')
            squeezed.append(c);
    }
    return squeezed;
}

QString subnet_list_header() { return line(u"子网", u"有效的主机", u"广播地址"); }

QString subnet_list_row(QStringView network, QStringView host_range, QStringView broadcast)
{
    return line(squeeze(network), squeeze(host_range), squeeze(broadcast));
}

} // namespace netcalc::subnet
