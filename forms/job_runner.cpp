#include "forms/job_runner.h"

#include "forms/simple_controls.h"

#include <QKeySequence>
#include <QShortcut>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace job_detail {

struct JobState {
    std::atomic<bool> cancelled{false};
    std::atomic<int> percent{-1};
};

struct Job {
    JobRunner::Work work;
    quint64 generation = 0;
    std::shared_ptr<JobState> state;
};

// The runner's one thread: takes the latest job waiting, runs it, posts
// its result back to the runner's thread, and sleeps when there is none.
class Worker : public QThread
{
public:
    explicit Worker(JobRunner& runner) : m_runner(runner) { }

    ~Worker() override
    {
        {
            const QMutexLocker lock(&m_mutex);
            m_stopping = true;
            m_waiting.reset();
            if (m_running)
                m_running->cancelled = true;
        }
        m_wake.wakeAll();
        wait();
    }

    // Replaces any job still waiting and cancels the running one.
    void submit(Job job)
    {
        {
            const QMutexLocker lock(&m_mutex);
            if (m_running)
                m_running->cancelled = true;
            m_waiting = std::move(job);
        }
        m_wake.wakeOne();
        if (!isRunning())
            start();
    }

    void cancel_all()
    {
        const QMutexLocker lock(&m_mutex);
        m_waiting.reset();
        if (m_running)
            m_running->cancelled = true;
    }

protected:
    void run() override
    {
        for (;;) {
            Job job;
            {
                QMutexLocker lock(&m_mutex);
                while (!m_waiting && !m_stopping)
                    m_wake.wait(&m_mutex);
                if (m_stopping)
                    return;
                job = std::move(*m_waiting);
                m_waiting.reset();
                m_running = job.state;
            }
            run_one(job);
            const QMutexLocker lock(&m_mutex);
            m_running.reset();
        }
    }

private:
    void run_one(const Job& job)
    {
        const JobContext context(job.state, &m_runner, job.generation);
        QVariant result;
        QString error;
        bool ok = false;
        try {
            result = job.work(context);
            ok = true;
        } catch (const std::bad_alloc&) {
            error = u"内存不足"_s;
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            error = u"未知错误"_s;
        }
        // Posted to the runner's thread; dropped if the runner is gone,
        // and ignored there if a newer job has started meanwhile (also
        // when it started after this one returned, its result unread).
        JobRunner* runner = &m_runner;
        QMetaObject::invokeMethod(
            runner,
            [runner, generation = job.generation, result, error, ok] {
                runner->deliver(generation, result, error, ok);
            },
            Qt::QueuedConnection);
    }

    JobRunner& m_runner;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::optional<Job> m_waiting;
    std::shared_ptr<JobState> m_running;
    bool m_stopping = false;
};

} // namespace job_detail

JobContext::JobContext(std::shared_ptr<job_detail::JobState> state, QObject* runner, quint64 generation)
    : m_state(std::move(state)), m_runner(runner), m_generation(generation)
{ }

bool JobContext::cancelled() const { return m_state && m_state->cancelled.load(std::memory_order_relaxed); }

void JobContext::progress(qint64 done, qint64 total) const
{
    if (total <= 0 || !m_state)
        return;
    const int percent = int(std::clamp<qint64>(done, 0, total) * 100 / total);
    if (m_state->percent.exchange(percent, std::memory_order_relaxed) == percent)
        return;
    auto* runner = static_cast<JobRunner*>(m_runner);
    QMetaObject::invokeMethod(
        runner,
        [runner, generation = m_generation, percent] { runner->report_progress(generation, percent); },
        Qt::QueuedConnection);
}

JobRunner::JobRunner(QObject* parent) : QObject(parent), m_worker(std::make_unique<job_detail::Worker>(*this))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(std::chrono::milliseconds(100));
    connect(&m_delay, &QTimer::timeout, this, [this] {
        if (m_busy)
            show_progress(true);
    });
}

JobRunner::~JobRunner()
{
    // The worker goes first, while the runner its jobs post to still exists.
    m_worker.reset();
}

void JobRunner::set_progress_display(
    ProgressBar* bar, CommandButton* cancel_button, std::chrono::milliseconds delay)
{
    if (m_cancel_button) {
        disconnect(m_cancel_button, nullptr, this, nullptr);
        delete m_cancel_button->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
    }
    m_bar = bar;
    m_cancel_button = cancel_button;
    m_delay.setInterval(delay);
    if (m_cancel_button) {
        connect(m_cancel_button, &QPushButton::clicked, this, &JobRunner::cancel);
        // A shortcut of the button's acts only while the button shows: while a job runs long.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_cancel_button, nullptr, nullptr, Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, &JobRunner::cancel);
    }
    show_progress(m_busy && m_progress_shown);
}

void JobRunner::start_work(Work work)
{
    ++m_generation;
    m_worker->submit({std::move(work), m_generation, std::make_shared<job_detail::JobState>()});
    if (m_bar)
        m_bar->setValue(0);
    // A display already shown stays up for the job that replaces its job,
    // rather than flicker with every keystroke.
    if (!m_progress_shown)
        m_delay.start();
    if (!m_busy) {
        m_busy = true;
        emit busyChanged(true);
    }
}

void JobRunner::cancel()
{
    if (!m_busy)
        return;
    ++m_generation; // whatever the cancelled job still posts is stale
    m_worker->cancel_all();
    end_job();
    emit busyChanged(false);
    emit cancelled();
}

QString JobRunner::cancelled_text() { return u"已取消"_s; }

QString JobRunner::failure_text(const QString& reason) { return u"计算失败："_s + reason; }

void JobRunner::deliver(quint64 generation, const QVariant& result, const QString& error, bool ok)
{
    if (generation != m_generation || !m_busy)
        return;
    end_job();
    // Idle first: a handler of the result may well start the next job.
    emit busyChanged(false);
    if (ok)
        emit finished(result);
    else
        emit failed(error);
}

void JobRunner::report_progress(quint64 generation, int percent)
{
    if (generation != m_generation || !m_busy)
        return;
    if (m_bar)
        m_bar->setValue(percent);
    emit progressChanged(percent);
}

void JobRunner::end_job()
{
    m_busy = false;
    m_delay.stop();
    show_progress(false);
}

void JobRunner::show_progress(bool shown)
{
    m_progress_shown = shown;
    if (m_bar)
        m_bar->setVisible(shown);
    if (m_cancel_button)
        m_cancel_button->setVisible(shown);
}

} // namespace netcalc
