// The two file commands on Windows itself (run under Wine in Simplified
// Chinese, code page 936): the real shell starts notepad and the batch file,
// the files are in the system's code page, and a file that cannot be
// written starts nothing.
#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/window.h"
#include "forms/window_manager.h"
#include "program/window_catalogue.h"
#include "tests/support/files.h"
#include "tests/support/recording_shell.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <qt_windows.h>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::window_names;
namespace checker = netcalc::mask_checker_names;
namespace subnetter = netcalc::subnetter_names;
using netcalc::test::click;
using netcalc::test::InTemporaryDirectory;
using netcalc::test::read_all;

namespace {

// The platform's shell, counted, so that a test can tell nothing started.
class CountingShell final : public netcalc::Shell
{
public:
    bool run(const netcalc::ShellRequest& request, FailureHandler failed) override
    {
        ++runs;
        return m_shell.run(request, std::move(failed));
    }

    int runs = 0;

private:
    netcalc::DesktopShell m_shell;
};

// The program as it runs on Windows: the real shell and the system's code
// page. Message boxes are recorded, so none waits for a click.
struct WindowsDesktop {
    WindowsDesktop()
    {
        netcalc::register_windows(windows);
        windows.on_program_end = [] {};
    }
    ~WindowsDesktop() { netcalc::test::TestDesktop::flush_deleted_windows(); }

    netcalc::Window* show(const QString& name)
    {
        netcalc::Window* window = windows.show(name);
        if (window)
            (void)QTest::qWaitForWindowActive(window);
        netcalc::test::TestDesktop::flush_deleted_windows();
        return window;
    }

    CountingShell shell;
    netcalc::test::RecordingMessageBoxes messages;
    netcalc::WindowManager windows{shell, messages};
};

// The text in code page 936, word by word from a table, so that the
// expected bytes do not come from the conversion under test.
QByteArray in_code_page_936(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // Longer words first: one holds another.
    const std::pair<const char*, const char*> words[] = {
        {"通配符掩码检测器", "cda8c5e4b7fbd1dac2ebbcecb2e2c6f7"},
        {"通配符掩码", "cda8c5e4b7fbd1dac2eb"},
        {"地址", "b5d8d6b7"},
        {"第一个", "b5dad2bbb8f6"},
        {"第二个", "b5dab6feb8f6"},
        {"第三个", "b5dac8fdb8f6"},
        {"第四个", "b5dacbc4b8f6"},
        {"位组匹配", "cebbd7e9c6a5c5e4"},
        {"子网", "d7d3cdf8"},
        {"有效的主机", "d3d0d0a7b5c4d6f7bbfa"},
        {"广播", "b9e3b2a5"},
        {"到", "b5bd"},
    };
    for (const auto& [word, hex] : words)
        bytes.replace(QByteArray(word), QByteArray::fromHex(hex));
    return bytes;
}

struct FoundWindow {
    HWND handle = nullptr;
    DWORD process = 0;
};

// The visible top-level window whose title holds `text`.
FoundWindow find_window(const QString& text)
{
    struct Search {
        std::wstring text;
        FoundWindow found;
    } search{text.toStdWString(), {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            wchar_t title[512] = {};
            GetWindowTextW(window, title, 512);
            if (!IsWindowVisible(window) || std::wstring(title).find(search->text) == std::wstring::npos)
                return TRUE;
            search->found.handle = window;
            GetWindowThreadProcessId(window, &search->found.process);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Ends the program that shows the window: each test closes what it opened.
void end_program(const FoundWindow& window)
{
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, window.process)) {
        TerminateProcess(process, 0);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
    }
}

// Waits for a window whose title holds `text`; null when none comes.
FoundWindow wait_for_window(const QString& text, int milliseconds = 15000)
{
    FoundWindow found;
    (void)QTest::qWaitFor([&] { return (found = find_window(text)).handle != nullptr; }, milliseconds);
    return found;
}

} // namespace

class TestWindowsDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QCOMPARE(GetACP(), UINT(936)); // the tests' locale: Simplified Chinese
    }

    void the_report_is_in_code_page_936_and_opens_in_notepad_maximised()
    {
        InTemporaryDirectory directory;
        WindowsDesktop desktop;
        netcalc::Window* window = desktop.show(names::mask_checker);
        click(window, checker::compute);
        click(window, checker::send_report);

        const QString report = u"ipv4-toolkit 通配符掩码检测器\r\n\r\n\r\n"
                               u"IP 地址:172.16.128.0\r\n通配符掩码:0.0.31.255\r\n \r\n"
                               u"第一个 8 位组匹配\r\n 172\r\n\r\n \r\n"
                               u"第二个 8 位组匹配\r\n 16\r\n\r\n \r\n"
                               u"第三个 8 位组匹配\r\n 128- 159\r\n\r\n \r\n"
                               u"第四个 8 位组匹配\r\n 0- 255\r\n\r\n \r\n"_s;
        QCOMPARE(read_all(directory.path(u"temp.txt"_s)), in_code_page_936(report));
        QCOMPARE(desktop.shell.runs, 1);

        const FoundWindow notepad = wait_for_window(u"temp.txt"_s);
        QVERIFY2(notepad.handle, "notepad did not open temp.txt");
        const bool maximised = IsZoomed(notepad.handle);
        const bool active = QTest::qWaitFor([&] { return GetForegroundWindow() == notepad.handle; }, 5000);
        end_program(notepad);
        QVERIFY2(maximised, "notepad's window is not maximised");
        QVERIFY2(active, "notepad's window did not get the focus");
        QVERIFY(desktop.messages.messages.isEmpty());
    }

    void the_subnet_list_is_in_code_page_936_and_its_batch_file_opens_it()
    {
        InTemporaryDirectory directory;
        WindowsDesktop desktop;
        netcalc::Window* window = desktop.show(names::subnetter);
        window->find<netcalc::TextBox>(netcalc::element_name(subnetter::address, 0))->setFocus(Qt::TabFocusReason);
        netcalc::test::type_keys(u"192.168.1.77"_s);
        window->find<netcalc::HorizontalScrollBar>(subnetter::mask_length)->setValue(26);
        click(window, subnetter::list_subnets);

        const QList<QByteArray> lines = read_all(directory.path(u"子网.txt"_s)).split('\n');
        QCOMPARE(lines.size(), 22); // 21 lines, each ended by CR LF
        QCOMPARE(lines[0],
            in_code_page_936(
                u"子网              ,   有效的主机                             ,   广播地址            \r"_s));
        QCOMPARE(lines[1],
            in_code_page_936(
                u"192.168.1.64    ,   192.168.1.65到192.168.1.126        ,   192.168.1.127   \r"_s));
        QCOMPARE(lines[20],
            in_code_page_936(
                u"192.168.6.0     ,   192.168.6.1到192.168.6.62          ,   192.168.6.63    \r"_s));
        QCOMPARE(read_all(directory.path(u"subnet.bat"_s)), in_code_page_936(u"start 子网.txt\r\n"_s));
        QCOMPARE(desktop.shell.runs, 1);

        // The batch file's "start" opens the list in the program for .txt.
        const FoundWindow list = wait_for_window(u"子网.txt"_s);
        QVERIFY2(list.handle, "the batch file did not open 子网.txt");
        end_program(list);
        QVERIFY(desktop.messages.messages.isEmpty());
    }

    void the_shell_starts_a_program_in_the_window_state_asked_for_data()
    {
        QTest::addColumn<netcalc::ShellWindow>("window");
        QTest::addColumn<int>("shown");
        QTest::newRow("maximised with the focus, as notepad")
            << netcalc::ShellWindow::MaximisedWithFocus << int(SW_SHOWMAXIMIZED);
        QTest::newRow("minimised without the focus, as the batch file")
            << netcalc::ShellWindow::MinimisedWithoutFocus << int(SW_SHOWMINNOACTIVE);
    }

    void the_shell_starts_a_program_in_the_window_state_asked_for()
    {
        QFETCH(netcalc::ShellWindow, window);
        QFETCH(int, shown);
        InTemporaryDirectory directory;
        const QString probe
            = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u"/show_state_probe.exe"_s);
        netcalc::DesktopShell shell;
        QVERIFY(shell.run({probe + u" shown.txt"_s, u"shown.txt"_s, window}, {}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(directory.path(u"shown.txt"_s)), 15000);
        QCOMPARE(read_all(directory.path(u"shown.txt"_s)), "1 " + QByteArray::number(shown));
    }

    void a_file_that_cannot_be_written_starts_nothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("blocked");
        QTest::newRow("the report") << names::mask_checker << checker::send_report.toString()
                                    << u"temp.txt"_s;
        QTest::newRow("the subnet list")
            << names::subnetter << subnetter::list_subnets.toString() << u"子网.txt"_s;
        QTest::newRow("the batch file")
            << names::subnetter << subnetter::list_subnets.toString() << u"subnet.bat"_s;
    }

    void a_file_that_cannot_be_written_starts_nothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, blocked);
        InTemporaryDirectory directory;
        QVERIFY(QDir(directory.path(QString())).mkdir(blocked));
        WindowsDesktop desktop;
        click(desktop.show(window), button);

        QCOMPARE(desktop.shell.runs, 0);
        QCOMPARE(desktop.messages.messages.size(), 1);
        const QString message = desktop.messages.messages[0].text;
        QVERIFY2(message.contains(blocked), qPrintable(message));
    }
};

QTEST_MAIN(TestWindowsDesktop)
#include "test_windows_desktop.moc"
