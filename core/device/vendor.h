#pragma once

#include <QStringView>
#include <optional>

namespace netcalc::device {

// Whose command language a device speaks: Cisco IOS, Huawei VRP or
// H3C Comware. The route summarisation and the ACL generator write their
// device commands for one of these.
enum class Vendor { cisco, huawei, h3c };

// The H3C Comware release whose command language an H3C device speaks:
// Comware 5 devices write a prefix list `ip ip-prefix` and open an ACL with
// `acl number 2000`; Comware 7 writes `ip prefix-list` and `acl basic 2000`
// (`acl advanced 3000`).
enum class ComwareRelease { comware5, comware7 };

// A Comware release and the word that names it on the command line.
struct ComwareKeyword
{
    ComwareRelease release;
    QStringView keyword;
};

inline constexpr ComwareKeyword comware_release_keywords[] = {
    {ComwareRelease::comware5, u"5"},
    {ComwareRelease::comware7, u"7"},
};

// The Comware release a command-line word names: "5" or "7"; nothing for
// any other word.
inline std::optional<ComwareRelease> comware_release_of_keyword(QStringView word)
{
    for (const ComwareKeyword& row : comware_release_keywords)
        if (row.keyword == word)
            return row.release;
    return std::nullopt;
}

// A vendor's command language: on H3C, that of one Comware release.
struct Dialect
{
    Vendor vendor = Vendor::cisco;
    ComwareRelease comware = ComwareRelease::comware7;
};

// A vendor and the word that names it on the command line.
struct VendorKeyword
{
    Vendor vendor;
    QStringView keyword;
};

// Every vendor in the order the windows and the help list them.
inline constexpr VendorKeyword vendor_keywords[] = {
    {Vendor::cisco, u"cisco"},
    {Vendor::huawei, u"huawei"},
    {Vendor::h3c, u"h3c"},
};

// "cisco", "huawei" or "h3c".
inline QStringView vendor_keyword(Vendor vendor)
{
    for (const VendorKeyword& row : vendor_keywords)
        if (row.vendor == vendor)
            return row.keyword;
    return {};
}

// The vendor a command-line word names, or nothing for any other word.
inline std::optional<Vendor> vendor_of_keyword(QStringView word)
{
    for (const VendorKeyword& row : vendor_keywords)
        if (row.keyword == word)
            return row.vendor;
    return std::nullopt;
}

} // namespace netcalc::device
