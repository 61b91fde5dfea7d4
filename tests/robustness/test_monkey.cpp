#include "calculators/acl/acl_names.h"
#include "calculators/ipv6/ipv6_names.h"
#include "calculators/sets/sets_names.h"
#include "calculators/prefix_list/prefix_list_names.h"
#include "calculators/decimal/decimal_names.h"
#include "calculators/vlsm/vlsm_names.h"
#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/summarise/summarise_names.h"
#include "calculators/window_names.h"
#include "forms/simple_controls.h"
#include "tests/robustness/monkey.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// IPV4_MONKEY_SEEDS="7,8" and IPV4_MONKEY_EVENTS=100000 replay or extend a
// run; by default a few fixed seeds keep the suite quick and repeatable.
QList<quint64> seeds()
{
    const QString given = qEnvironmentVariable("IPV4_MONKEY_SEEDS");
    if (given.isEmpty())
        return {1, 2, 3, 4};
    QList<quint64> result;
    for (const QString& seed : given.split(u',', Qt::SkipEmptyParts))
        result.append(seed.trimmed().toULongLong());
    return result;
}

int events_per_seed()
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("IPV4_MONKEY_EVENTS", &ok);
    return ok && given > 0 ? given : 1500;
}

// QtTest's watchdog ends a test function after five minutes, which a long
// run outlasts on a small machine (about 4 ms an event on 2 cores): each
// event gets 20 ms, and never less than QtTest's own five minutes.
constexpr qint64 watchdog_ms_per_event = 20;
constexpr qint64 qtest_default_watchdog_ms = 5 * 60 * 1000;

qint64 watchdog_ms(int events) { return std::max(qtest_default_watchdog_ms, events * watchdog_ms_per_event); }

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

public:
    // Before QtTest starts its watchdog; a watchdog the caller set stands.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(watchdog_ms(events_per_seed())));
    }

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QVERIFY(m_work.isValid());
        m_previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work.path()));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    // A long run ends by its own events, never by QtTest's watchdog.
    void the_watchdog_gives_every_event_its_time()
    {
        bool ok = false;
        const qint64 watchdog = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
        QVERIFY(ok);
        QVERIFY2(watchdog >= qint64(events_per_seed()) * watchdog_ms_per_event, qPrintable(QString::number(watchdog)));
    }

    void random_actions_keep_every_invariant_data()
    {
        QTest::addColumn<quint64>("seed");
        for (const quint64 seed : seeds())
            QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
    }

    void random_actions_keep_every_invariant()
    {
        QFETCH(quint64, seed);
        netcalc::test::TestDesktop desktop;
        QVERIFY(desktop.show(netcalc::window_names::menu));
        netcalc::test::Monkey monkey(desktop, seed);
        const bool kept = monkey.run(events_per_seed());
        qInfo("seed %llu: %d events", static_cast<unsigned long long>(seed), monkey.events_run);
        QVERIFY2(kept, qPrintable(monkey.failure));
    }

    void the_exit_button_ends_the_program_after_random_actions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("subnet calculator")
            << netcalc::window_names::subnetter << netcalc::subnetter_names::exit.toString();
        QTest::newRow("wildcard checker")
            << netcalc::window_names::mask_checker << netcalc::mask_checker_names::exit.toString();
        QTest::newRow("decimal converter")
            << netcalc::window_names::decimal << netcalc::decimal_names::exit.toString();
        QTest::newRow("VLSM planner") << netcalc::window_names::vlsm << netcalc::vlsm_names::exit.toString();
        QTest::newRow("route summarisation")
            << netcalc::window_names::summarise << netcalc::summarise_names::exit.toString();
        QTest::newRow("acl generator") << netcalc::window_names::acl << netcalc::acl_names::exit.toString();
        QTest::newRow("ipv6 calculator") << netcalc::window_names::ipv6 << netcalc::ipv6_names::exit.toString();
        QTest::newRow("set operations") << netcalc::window_names::sets << netcalc::sets_names::exit.toString();
        QTest::newRow("prefix lists")
            << netcalc::window_names::prefix_list << netcalc::prefix_list_names::exit.toString();
    }

    void the_exit_button_ends_the_program_after_random_actions()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        netcalc::test::TestDesktop desktop;
        QVERIFY(desktop.show(window));
        netcalc::test::Monkey monkey(desktop, 99);
        // Random actions may leave the window; come back to it if they do.
        (void)monkey.run(200);
        if (!desktop.loaded(window))
            QVERIFY(desktop.show(window));
        QTest::mouseClick(desktop.loaded(window)->find<netcalc::CommandButton>(button), Qt::LeftButton);
        QCOMPARE(desktop.ended, 1);
        QCOMPARE(desktop.windows.loaded_names(), QStringList{});
    }

private:
    QTemporaryDir m_work;
    QString m_previous;
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
