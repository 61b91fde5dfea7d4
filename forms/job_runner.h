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
    bool cancelled() const;
    // `done` of `total` steps; a total of 0 or below reports nothing.
    void progress(qint64 done, qint64 total) const;

private:
    friend class job_detail::Worker;
    JobContext(std::shared_ptr<job_detail::JobState> state, QObject* runner, quint64 generation);

    std::shared_ptr<job_detail::JobState> m_state;
    QObject* m_runner;
    quint64 m_generation;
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
    // progress display hides and cancelled() is raised.
    void cancel();

    // Whether a job has been started and has not finished, failed or been
    // cancelled.
    bool busy() const { return m_busy; }

    // Shows `bar` and `cancel_button` while a job runs longer than `delay`
    // and hides them now; the button cancels the job. Either may be null.
    void set_progress_display(ProgressBar* bar, CommandButton* cancel_button,
        std::chrono::milliseconds delay = std::chrono::milliseconds(100));

    // Whether the progress display is shown now.
    bool progress_shown() const { return m_progress_shown; }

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
    // The latest job threw; `reason` is the exception's message.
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
