#pragma once

#include <QStringView>
#include <cstddef>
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

// A vendor's command language: on H3C, that of one Comware release.
struct Dialect
{
    Vendor vendor = Vendor::cisco;
    ComwareRelease comware = ComwareRelease::comware7;
};

// A value and the word that names it on the command line.
template <class T>
struct Keyword
{
    T value;
    QStringView keyword;
};

// The value `word` names in `rows`, or nothing for any other word.
template <class T, std::size_t count>
std::optional<T> value_of_keyword(const Keyword<T> (&rows)[count], QStringView word)
{
    for (const Keyword<T>& row : rows)
        if (row.keyword == word)
            return row.value;
    return std::nullopt;
}

// Every vendor in the order the help lists them.
inline constexpr Keyword<Vendor> vendor_keywords[] = {
    {Vendor::cisco, u"cisco"},
    {Vendor::huawei, u"huawei"},
    {Vendor::h3c, u"h3c"},
};

// The Comware releases the H3C commands follow.
inline constexpr Keyword<ComwareRelease> comware_release_keywords[] = {
    {ComwareRelease::comware5, u"5"},
    {ComwareRelease::comware7, u"7"},
};

// The vendor a command-line word names ("cisco", "huawei" or "h3c"), or
// nothing for any other word.
inline std::optional<Vendor> vendor_of_keyword(QStringView word) { return value_of_keyword(vendor_keywords, word); }

// The Comware release a command-line word names: "5" or "7"; nothing for
// any other word.
inline std::optional<ComwareRelease> comware_release_of_keyword(QStringView word)
{
    return value_of_keyword(comware_release_keywords, word);
}

} // namespace netcalc::device
