#include "calculators/window_names.h"
#include "forms/window.h"
#include "program/application.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::window_names;

namespace {

// The words of a menu entry without its mnemonic "(&U)" and its shortcut.
QString words(const QString& entry)
{
    static const QRegularExpression mnemonic(u"\\(&.\\)|&"_s);
    return entry.section(u'\t', 0, 0).remove(mnemonic).trimmed();
}

} // namespace

// Qt's own texts follow the interface's language once the program runs,
// whatever the system's locale (the tests pin an English one).
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void the_context_menus_are_chinese_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("octet box") << names::subnetter << u"sub_address(0)"_s;
        QTest::newRow("multi-line box") << names::mask_checker << u"validip(0)"_s;
    }

    void the_context_menus_are_chinese()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        netcalc::Application program(QApplication::arguments());
        netcalc::test::TestDesktop desktop;
        QWidget* widget = desktop.show(window)->control(box)->widget();
        std::unique_ptr<QMenu> menu;
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            menu.reset(line->createStandardContextMenu());
        else
            menu.reset(qobject_cast<QPlainTextEdit*>(widget)->createStandardContextMenu());
        static const QRegularExpression chinese_only(u"^[\\x{4e00}-\\x{9fff}]+$"_s);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries.append(words(action->text()));
        }
        QVERIFY(entries.size() >= 5); // undo, redo, cut, copy, paste, delete, select all
        for (const QString& entry : entries)
            QVERIFY2(chinese_only.match(entry).hasMatch(), qPrintable(entries.join(u", "_s)));
    }

    void the_message_box_button_is_chinese()
    {
        netcalc::Application program(QApplication::arguments());
        QMessageBox box(QMessageBox::NoIcon, u"标题"_s, u"文本"_s, QMessageBox::Ok);
        QCOMPARE(words(box.button(QMessageBox::Ok)->text()), u"确定"_s);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
