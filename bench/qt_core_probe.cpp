// The least a Qt Core program does: load Qt Core, make one string, print
// it. The floor of a subcommand's start-up, which links Qt Core alone.
#include <QString>
#include <cstdio>

int main()
{
    const QString text = QString::number(42);
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
