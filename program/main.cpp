#include "program/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the window manager decides
    ipv4::Application program;
    program.start();
    return QApplication::exec();
}
