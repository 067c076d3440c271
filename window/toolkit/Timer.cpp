#include "window/toolkit/Timer.h"

#include "window/toolkit/Application.h"

#include <algorithm>

TTimer::TTimer(QObject* parent, Clock clock)
    : QObject(parent)
    , m_clock(clock ? std::move(clock) : Clock(MonotonicNow))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { Wake(); });
}

int TTimer::MaxCatchUp(int intervalMs)
{
    return std::max(1, 250 / std::max(intervalMs, 1));
}

void TTimer::SetInterval(int ms)
{
    ms = std::max(ms, 1);
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_running)
        Begin();
}

void TTimer::Start()
{
    if (m_running)
        return;
    m_running = true;
    Begin();
}

void TTimer::Stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_pending = 0;
    m_timer.stop();
}

// A new interval from now; a catch-up under way ends.
void TTimer::Begin()
{
    m_pending = 0;
    const std::chrono::nanoseconds now = m_clock();
    m_due = now + Period();
    Arm(now);
}

void TTimer::Arm(std::chrono::nanoseconds now)
{
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(m_due - now, std::chrono::nanoseconds(0)));
    m_timer.start(int(wait.count()));
}

void TTimer::Wake()
{
    if (!m_running)
        return;
    const std::chrono::nanoseconds now = m_clock();
    if (now >= m_due) {
        const auto due = (now - m_due) / Period() + 1;
        m_due += due * Period();
        m_pending = int(std::min<decltype(due)>(m_pending + due, MaxCatchUp(m_interval)));
    }
    // Armed before the handlers run, so ticks still come while one of them
    // holds a message box open.
    Arm(now);
    // A handler that stops, restarts or re-times the timer clears what is pending.
    while (m_pending > 0) {
        --m_pending;
        // A copy, so a handler that replaces OnTimer does not destroy itself.
        const auto handler = OnTimer;
        Application::Dispatch(handler, this);
    }
}
