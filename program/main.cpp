#include "program/application.h"
#include "program/command_line.h"
#include "program/desktop_integration.h"
#include "program/scale_factors.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto status = ipv4::answer_information_options(argc, argv))
        return *status;
    const bool user_chose_style = ipv4::style_chosen_by_user(argc, argv);
    ipv4::make_scale_factors_usable();
    QApplication qt(argc, argv);
    if (const auto status = ipv4::refuse_leftover_arguments(QApplication::arguments()))
        return *status;
    ipv4::settle_on_desktop(user_chose_style);
    QApplication::setQuitOnLastWindowClosed(false); // the window manager decides
    ipv4::Application program(QApplication::arguments());
    program.start();
    return QApplication::exec();
}
