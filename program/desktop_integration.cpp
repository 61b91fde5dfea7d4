#include "program/desktop_integration.h"

#include <QApplication>
#include <QStyleFactory>
#include <string_view>

namespace netcalc {

bool style_chosen_by_user(int argc, const char* const* argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const std::string_view option : {"-style", "--style"}) {
            if (argument == option || (argument.starts_with(option) && argument[option.size()] == '='))
                return true;
        }
    }
    return false;
}

void settle_on_desktop(bool user_chose_style)
{
    // Fusion takes the palette of the desktop's platform theme when there
    // is one, so a dark scheme stays dark.
    if (!user_chose_style) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    }
    // Wayland compositors match the app id, the desktop entry's name; X11
    // docks match WM_CLASS, whose class is the application name, to the
    // entry's StartupWMClass. Named here, the class stays the same however
    // the binary is called or linked.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ipv4_toolkit"));
    QCoreApplication::setApplicationName(QStringLiteral("ipv4-toolkit"));
}

} // namespace netcalc
