#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

namespace netcalc {

class CommandButton;
class ProgressBar;

namespace job_detail {
struct JobState;
class Worker;
} // namespace job_detail

// What a running job sees of its runner: whether it has been cancelled
// (a newer request replaced it, or the user pressed cancel), and where to
// report how far it is. Both may be called from the job's thread as often
// as it likes; a progress report that changes no whole per cent costs
// nothing.
class JobContext
{
public:
    // A context for running a job's work on the spot, on the caller's
    // thread (a window's first result, shown as it opens): never
    // cancelled, its progress reported nowhere.
    JobContext() = default;

    bool cancelled() const;
    // `done` of `total` steps; a total of 0 or below reports nothing.
    void progress(qint64 done, qint64 total) const;

private:
    friend class job_detail::Worker;
    JobContext(std::shared_ptr<job_detail::JobState> state, QObject* runner, quint64 generation);

    std::shared_ptr<job_detail::JobState> m_state;
    QObject* m_runner = nullptr;
    quint64 m_generation = 0;
};

// Runs a window's computation off the GUI thread, one job at a time on one
// worker thread of its own, the latest request winning: start() cancels
// the job that is running and replaces one still waiting, and only the
// latest job's result is ever delivered. The result comes back on the GUI
// thread, through finished(). A job is a pure function of what it
// captured: it must not touch widgets, and it should look at
// JobContext::cancelled() often, since a cancelled job still holds the
// worker until it returns.
//
// With a progress display, a job still running after the delay (100 ms)
// shows the progress bar and the cancel button; they are hidden again when
// the job ends or is cancelled, and the button cancels it. Quicker jobs
// never show them.
class JobRunner : public QObject
{
    Q_OBJECT

public:
    // The type-erased job: its result wrapped in a QVariant.
    using Work = std::function<QVariant(const JobContext&)>;

    explicit JobRunner(QObject* parent = nullptr);
    // Cancels the job and waits for the worker to return from it.
    ~JobRunner() override;

    // Starts `work`, a callable taking `const JobContext&` and returning
    // the result of any copyable type (finished() delivers it as a
    // QVariant: `result.value<Plan>()`, or result_of<Plan>(result) to read
    // it without a copy).
    template <class F>
    void start(F work)
    {
        using Result = std::invoke_result_t<F&, const JobContext&>;
        if constexpr (std::is_same_v<Result, QVariant>)
            start_work(Work(std::move(work)));
        else
            start_work([work = std::move(work)](
                           const JobContext& job) mutable { return QVariant::fromValue(work(job)); });
    }

    // Stops the running job, if any: its result is never delivered, the
    // progress display hides and cancelled() is raised. While no job runs
    // it does nothing and raises nothing.
    void cancel();

    // Whether a job has been started and has not finished, failed or been
    // cancelled.
    bool busy() const { return m_busy; }

    // Shows `bar` and `cancel_button` while a job runs longer than `delay`
    // and hides them now; the button, or Esc in its window while it shows,
    // cancels the job. Either may be null.
    void set_progress_display(ProgressBar* bar, CommandButton* cancel_button,
        std::chrono::milliseconds delay = std::chrono::milliseconds(100));

    // Whether the progress display is shown now.
    bool progress_shown() const { return m_progress_shown; }

    // The one way a window hears its jobs: `show` gets each result of type
    // Outcome, on the GUI thread; `show_none` gets a message in Chinese
    // when the latest job was cancelled ("已取消") or failed ("计算失败：…"),
    // and the window clears what it shows, which no longer answers its
    // inputs. `context` ends the connections when it goes.
    template <class Outcome, class Show, class ShowNone>
    void on_outcome(QObject* context, Show show, ShowNone show_none)
    {
        connect(this, &JobRunner::finished, context, [show](const QVariant& result) {
            if (const Outcome* outcome = result_of<Outcome>(result))
                show(*outcome);
        });
        connect(this, &JobRunner::cancelled, context, [show_none] { show_none(cancelled_text()); });
        connect(this, &JobRunner::failed, context,
            [show_none](const QString& reason) { show_none(failure_text(reason)); });
    }

    // "已取消"; "计算失败：内存不足" for a job that failed for `reason`.
    static QString cancelled_text();
    static QString failure_text(const QString& reason);

    // The result of a finished() signal as its type, without a copy; null
    // when it is of another type.
    template <class Result>
    static const Result* result_of(const QVariant& result)
    {
        return result.metaType() == QMetaType::fromType<Result>()
            ? static_cast<const Result*>(result.constData())
            : nullptr;
    }

signals:
    // The latest job's result, on the GUI thread.
    void finished(const QVariant& result);
    // The latest job threw; `reason` is the exception's message ("内存不足"
    // when memory ran out).
    void failed(const QString& reason);
    void cancelled();
    // How far the latest job is, in per cent.
    void progressChanged(int percent);
    void busyChanged(bool busy);

private:
    friend class JobContext;
    friend class job_detail::Worker;

    void start_work(Work work);
    void deliver(quint64 generation, const QVariant& result, const QString& error, bool ok);
    void report_progress(quint64 generation, int percent);
    void end_job();
    void show_progress(bool shown);

    std::unique_ptr<job_detail::Worker> m_worker;
    quint64 m_generation = 0;
    bool m_busy = false;
    bool m_progress_shown = false;
    QPointer<ProgressBar> m_bar;
    QPointer<CommandButton> m_cancel_button;
    QTimer m_delay;
};

} // namespace netcalc
