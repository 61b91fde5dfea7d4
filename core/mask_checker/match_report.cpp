#include "core/mask_checker/match_report.h"

#include "core/product.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::mask_checker {
namespace {

QString dotted(std::span<const QString, 4> octets)
{
    return QStringList(octets.begin(), octets.end()).join(u'.');
}

} // namespace

QStringList match_report_lines(
    const std::array<QString, 8>& octet_texts, const std::array<QString, 4>& match_lists)
{
    const std::span<const QString, 8> octets(octet_texts);
    const QString octet_headings[] = {
        u"第一个 8 位组匹配"_s,
        u"第二个 8 位组匹配"_s,
        u"第三个 8 位组匹配"_s,
        u"第四个 8 位组匹配"_s,
    };

    QStringList lines;
    lines << maker_address.toString() + u" 通配符掩码检测器"_s << QString() << QString()
          << u"IP 地址:"_s + dotted(octets.first<4>()) << u"通配符掩码:"_s + dotted(octets.last<4>())
          << u" "_s;
    for (std::size_t k = 0; k < 4; ++k)
        lines << octet_headings[k] << match_lists[k] << u" "_s;
    return lines;
}

} // namespace netcalc::mask_checker
