#include "window/toolkit/Timer.h"

#include "window/toolkit/Application.h"

TTimer::TTimer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A copy, so a handler that replaces OnTimer does not destroy itself.
        const auto handler = OnTimer;
        Application::Dispatch(handler);
    });
}

void TTimer::SetInterval(int ms)
{
    if (ms != m_timer.interval())
        m_timer.setInterval(ms);
}

void TTimer::Start()
{
    // QTimer::start() would begin a running interval anew.
    if (!m_timer.isActive())
        m_timer.start();
}

void TTimer::Stop()
{
    m_timer.stop();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled)
        Start();
    else
        Stop();
}
