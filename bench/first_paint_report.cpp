#include "bench/first_paint_report.h"

#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::bench {
namespace {

constexpr int give_up_after_ms = 20000;

// Peak resident memory so far, from /proc/self/status.
long peak_resident_kib()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget& window, std::int64_t spawned_at) : QObject(&window), m_spawned_at(spawned_at)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The window's own paint comes first; its controls paint and the
            // frame reaches the screen before the event loop turns again.
            QMetaObject::invokeMethod(
                this, [this] { report(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report() const
    {
        const std::int64_t elapsed = monotonic_ns() - m_spawned_at;
        std::printf(
            "first_paint_ns=%lld peak_kib=%ld\n", static_cast<long long>(elapsed), peak_resident_kib());
        std::fflush(stdout);
        _exit(0);
    }

    std::int64_t m_spawned_at;
    bool m_seen = false;
};

} // namespace

std::int64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t spawn_time_from_arguments(int argc, char* argv[])
{
    return argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 0;
}

void report_first_paint(QWidget& window, std::int64_t spawned_at)
{
    new FirstPaintWatch(window, spawned_at);
    QTimer::singleShot(give_up_after_ms, &window, [] { _exit(4); });
}

} // namespace netcalc::bench
