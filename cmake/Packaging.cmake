# The Debian package, built by `cpack -G DEB` (or the `package` target) in
# the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ipv4-toolkit)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ipv4-toolkit")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IPv4 calculators for network engineers (Simplified Chinese)")
set(CPACK_PACKAGE_CONTACT "ipv4-toolkit developers <maintainers@ipv4-toolkit.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
# CPack puts the summary above this and indents its lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A subnet mask calculator, a wildcard mask checker and a converter between
dotted-quad addresses and their decimal numbers, each in a window of its own,
opened from a small launcher window. The interface is in Simplified Chinese.")
# dpkg-shlibdeps finds the libraries the program links. It cannot see what
# the program only draws with, loads or starts: a font with the Chinese
# captions, Qt's own texts in Chinese, and xdg-open for the files the
# calculators hand to the desktop's editor.
# Debian's libqt6gui6 carries the X11 platform plugin itself, so no plugin
# package is needed beside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, qt6-translations-l10n, xdg-utils")

include(CPack)
