#include "program/application.h"
#include "program/command_line.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto status = ipv4::answer_information_options(argc, argv))
        return *status;
    QApplication qt(argc, argv);
    if (const auto status = ipv4::refuse_leftover_arguments(QApplication::arguments()))
        return *status;
    QApplication::setQuitOnLastWindowClosed(false); // the window manager decides
    ipv4::Application program(QApplication::arguments());
    program.start();
    return QApplication::exec();
}
