#include "tests/support/input_method.h"

#include "tests/support/native_keys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::test {

void play_input_method(const QStringList& steps)
{
    for (const QString& step : steps) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        const qsizetype blank = step.indexOf(u' ');
        QVERIFY2(blank > 0, qPrintable(step));
        const QStringView kind = QStringView(step).first(blank);
        const QString text = step.mid(blank + 1);
        if (kind == u"preedit") {
            QInputMethodEvent composing(text, {});
            QApplication::sendEvent(focus, &composing);
        } else if (kind == u"commit") {
            QInputMethodEvent committed;
            committed.setCommitString(text);
            QApplication::sendEvent(focus, &committed);
        } else if (kind == u"release" && text == u".") {
            const NativeKey key = native_keys::full_stop;
            QKeyEvent release(
                QEvent::KeyRelease, Qt::Key_Period, Qt::NoModifier, key.scan_code, key.key, 0, u"."_s);
            QApplication::sendEvent(focus, &release);
        } else {
            QFAIL(qPrintable(u"unknown input method step: "_s + step));
        }
    }
}

} // namespace netcalc::test
