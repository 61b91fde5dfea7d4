#include "calculators/window_names.h"
#include "forms/text_file.h"
#include "forms/window.h"
#include "program/application.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ipv4::test::pin_locale(); }

    // The program as main() starts it writes its files in the system's code
    // page: UTF-8 on Linux. The bytes of code page 936 are the text file
    // test's.
    void the_program_writes_files_in_the_system_code_page()
    {
#ifdef Q_OS_LINUX
        ipv4::Application program;
        program.start();
        ipv4::Window* launcher = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == ipv4::window_names::menu)
                launcher = qobject_cast<ipv4::Window*>(widget);
        }
        QVERIFY(launcher);
        const ipv4::FileEncoding& encoding = launcher->manager().file_encoding();
        QCOMPARE(ipv4::encode_lines({u"子网到"_s}, encoding),
            QByteArray("\xe5\xad\x90\xe7\xbd\x91\xe5\x88\xb0\r\n"));
#else
        QSKIP("The system code page is the machine's own here");
#endif
    }
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
