#include "window/toolkit/Timer.h"

#include "window/toolkit/Application.h"

TTimer::TTimer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A copy, so a handler that replaces OnTimer does not destroy itself.
        const auto handler = OnTimer;
        Application::Dispatch(handler);
    });
}

void TTimer::SetInterval(int ms)
{
    if (ms != timer_.interval())
        timer_.setInterval(ms);
}

void TTimer::Start()
{
    // QTimer::start() would begin a running interval anew.
    if (!timer_.isActive())
        timer_.start();
}

void TTimer::Stop()
{
    timer_.stop();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled)
        Start();
    else
        Stop();
}
