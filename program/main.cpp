#include "program/application.h"
#include "program/desktop_integration.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const bool user_chose_style = ipv4::style_chosen_by_user(argc, argv);
    QApplication qt(argc, argv);
    ipv4::settle_on_desktop(user_chose_style);
    QApplication::setQuitOnLastWindowClosed(false); // the window manager decides
    ipv4::Application program(QApplication::arguments());
    program.start();
    return QApplication::exec();
}
