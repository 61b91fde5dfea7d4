#include "forms/job_runner.h"
#include "forms/simple_controls.h"
#include "tests/support/test_locale.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <new>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using netcalc::JobContext;
using netcalc::JobRunner;

namespace {

// A gate a job waits at until the test opens it, looking at its cancel
// token meanwhile; so a job is "long" exactly as long as the test wants.
struct Gate {
    QSemaphore open;
    QSemaphore reached;

    // Waits for the test; false when the job was cancelled first.
    bool pass(const JobContext& job)
    {
        reached.release();
        while (!open.tryAcquire(1, 5)) {
            if (job.cancelled())
                return false;
        }
        return true;
    }
};

// Counts the times a widget was shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

// A progress bar and a cancel button on a shown window, as a calculator
// has them.
struct ProgressDisplay {
    QWidget window;
    netcalc::ProgressBar* bar = new netcalc::ProgressBar(&window);
    netcalc::CommandButton* cancel = new netcalc::CommandButton(&window);

    ProgressDisplay() { window.show(); }
};

} // namespace

class TestJobRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The result comes back through finished(), on the GUI thread, while
    // the work ran on another.
    void a_result_arrives_on_the_gui_thread()
    {
        JobRunner runner;
        std::atomic<QThread*> worker{nullptr};
        QThread* delivered_on = nullptr;
        int value = 0;
        connect(&runner, &JobRunner::finished, this, [&](const QVariant& result) {
            delivered_on = QThread::currentThread();
            value = *JobRunner::result_of<int>(result);
        });
        runner.start([&worker](const JobContext&) {
            worker = QThread::currentThread();
            return 42;
        });
        QVERIFY(runner.busy());
        QTRY_COMPARE(value, 42);
        QVERIFY(worker.load() && worker.load() != QThread::currentThread());
        QCOMPARE(delivered_on, QThread::currentThread());
        QVERIFY(!runner.busy());
    }

    // A new request cancels the running job; neither its result nor that
    // of a job it replaced before it ran is ever delivered.
    void the_latest_request_wins()
    {
        JobRunner runner;
        QSignalSpy finished(&runner, &JobRunner::finished);
        Gate gate;
        std::atomic<bool> second_ran{false};
        // The first job holds the worker, deaf to its cancel token, until
        // both later requests are in: the second can only ever wait.
        std::atomic<bool> first_cancelled{false};
        runner.start([&gate, &first_cancelled](const JobContext& job) {
            gate.reached.release();
            gate.open.acquire();
            first_cancelled = job.cancelled();
            return u"first"_s;
        });
        gate.reached.acquire();
        runner.start([&second_ran](const JobContext&) {
            second_ran = true;
            return u"second"_s;
        });
        runner.start([](const JobContext&) { return u"third"_s; });
        gate.open.release();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QString>(), u"third"_s);
        QVERIFY(!second_ran);
        QVERIFY(first_cancelled);
    }

    // A handler of the result that starts the next job leaves the runner
    // busy with it, as the last busyChanged says.
    void a_result_handler_may_start_the_next_job()
    {
        JobRunner runner;
        QList<bool> busy;
        connect(&runner, &JobRunner::busyChanged, this, [&busy](bool now) { busy.append(now); });
        int results = 0;
        connect(&runner, &JobRunner::finished, this, [&](const QVariant&) {
            if (++results == 1)
                runner.start([](const JobContext&) { return 2; });
        });
        runner.start([](const JobContext&) { return 1; });
        QTRY_COMPARE(results, 2);
        QCOMPARE(busy, (QList<bool>{true, false, true, false}));
    }

    void long_work_shows_progress_and_the_cancel_button_cancels_it()
    {
        ProgressDisplay display;
        JobRunner runner;
        runner.set_progress_display(display.bar, display.cancel, std::chrono::milliseconds(0));
        QVERIFY(!display.bar->isVisible());
        QVERIFY(!display.cancel->isVisible());
        QSignalSpy finished(&runner, &JobRunner::finished);
        QSignalSpy cancelled(&runner, &JobRunner::cancelled);
        Gate gate;
        runner.start([&gate](const JobContext& job) {
            job.progress(1, 4);
            return gate.pass(job);
        });
        QTRY_VERIFY(display.bar->isVisible());
        QVERIFY(display.cancel->isVisible());
        QTRY_COMPARE(display.bar->value(), 25);
        QTest::mouseClick(display.cancel, Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!runner.busy());
        QVERIFY(!display.bar->isVisible());
        QVERIFY(!display.cancel->isVisible());
        gate.open.release(); // too late: the job saw its cancel token
        // A later job runs normally once the cancelled one has returned.
        runner.start([](const JobContext&) { return true; });
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 1);
    }

    // Esc in the window cancels a job running long, as the cancel button
    // does; while no job shows the button, Esc is left to the window.
    void escape_cancels_a_long_job()
    {
        ProgressDisplay display;
        QVERIFY(QTest::qWaitForWindowActive(&display.window));
        JobRunner runner;
        runner.set_progress_display(display.bar, display.cancel, std::chrono::milliseconds(0));
        QSignalSpy cancelled(&runner, &JobRunner::cancelled);
        QTest::keyClick(&display.window, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 0);
        Gate gate;
        runner.start([&gate](const JobContext& job) { return gate.pass(job); });
        QTRY_VERIFY(display.cancel->isVisible());
        QTest::keyClick(&display.window, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!runner.busy());
        QVERIFY(!display.cancel->isVisible());
    }

    // Cancelling with nothing running, before the first job or after the
    // last one's result, raises nothing and leaves nothing shown.
    void cancel_while_idle_raises_nothing_data()
    {
        QTest::addColumn<bool>("after_a_job");
        QTest::newRow("before any job") << false;
        QTest::newRow("after a finished job") << true;
    }

    void cancel_while_idle_raises_nothing()
    {
        QFETCH(bool, after_a_job);
        ProgressDisplay display;
        JobRunner runner;
        runner.set_progress_display(display.bar, display.cancel, std::chrono::milliseconds(0));
        QSignalSpy finished(&runner, &JobRunner::finished);
        if (after_a_job) {
            runner.start([](const JobContext&) { return 1; });
            QTRY_COMPARE(finished.count(), 1);
        }
        QSignalSpy cancelled(&runner, &JobRunner::cancelled);
        QSignalSpy busy(&runner, &JobRunner::busyChanged);
        runner.cancel();
        QCOMPARE(cancelled.count(), 0);
        QCOMPARE(busy.count(), 0);
        QVERIFY(!display.bar->isVisible());
    }

    // Work that ends within the delay never shows the display, and work
    // still running before the delay is up does not show it yet.
    void quick_work_shows_no_progress()
    {
        ProgressDisplay display;
        ShowCounter bar_shown(display.bar);
        JobRunner runner;
        runner.set_progress_display(display.bar, display.cancel, std::chrono::hours(1));
        QSignalSpy finished(&runner, &JobRunner::finished);
        Gate gate;
        runner.start([&gate](const JobContext& job) { return gate.pass(job); });
        gate.reached.acquire();
        QCoreApplication::processEvents();
        QVERIFY(!display.bar->isVisible());
        gate.open.release();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!runner.progress_shown());
        QCOMPARE(bar_shown.shown, 0);
    }

    void a_job_that_throws_reports_why()
    {
        JobRunner runner;
        QSignalSpy failed(&runner, &JobRunner::failed);
        QSignalSpy finished(&runner, &JobRunner::finished);
        runner.start([](const JobContext&) -> int { throw std::runtime_error("no such thing"); });
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), u"no such thing"_s);
        QCOMPARE(finished.count(), 0);
        QVERIFY(!runner.busy());
    }

    // A window hears its jobs one way: an outcome of its type, or a Chinese
    // message for a cancelled or failed job (memory running out named so).
    void a_window_hears_outcomes_and_their_absence()
    {
        JobRunner runner;
        QObject window;
        QList<int> outcomes;
        QStringList messages;
        runner.on_outcome<int>(
            &window, [&](int outcome) { outcomes.append(outcome); },
            [&](const QString& message) { messages.append(message); });
        runner.start([](const JobContext&) { return 7; });
        QTRY_COMPARE(outcomes, QList<int>{7});
        runner.start([](const JobContext&) -> int { throw std::bad_alloc(); });
        QTRY_COMPARE(messages, QStringList{u"计算失败：内存不足"_s});
        Gate gate;
        runner.start([&gate](const JobContext& job) { return int(gate.pass(job)); });
        runner.cancel();
        QCOMPARE(messages, (QStringList{u"计算失败：内存不足"_s, u"已取消"_s}));
        QCOMPARE(outcomes, QList<int>{7});
    }

    // Work run on the spot, outside any runner, is never cancelled.
    void work_runs_on_the_spot_with_a_plain_context()
    {
        const JobContext context;
        QVERIFY(!context.cancelled());
        context.progress(1, 2); // reported nowhere
    }

    // Destroying the runner while a job runs cancels it and waits for it.
    void a_runner_destroyed_mid_job_stops_it()
    {
        Gate gate;
        std::atomic<bool> saw_cancel{false};
        {
            JobRunner runner;
            runner.start([&](const JobContext& job) {
                saw_cancel = !gate.pass(job);
                return 0;
            });
            gate.reached.acquire();
        }
        QVERIFY(saw_cancel);
    }
};

QTEST_MAIN(TestJobRunner)
#include "test_job_runner.moc"
