#pragma once

#include "window/toolkit/MonotonicClock.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// Paints a window at most once per refresh of its screen. Repaints asked for
// between two refreshes are joined into the next frame, which shows them all,
// since the screen could not have shown them apart: a passing run moves its
// target every 5 ms, a screen refreshes every 16.7 ms. Exposed areas are
// painted at once, as before.
class FramePacer : public QObject {
public:
    using Clock = MonotonicClock;

    explicit FramePacer(QWidget* window, Clock clock = {});

    // The time between two frames on a screen of this refresh rate; a rate
    // the screen does not know counts as 60 Hz.
    static std::chrono::nanoseconds FrameInterval(double refreshHz);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::chrono::nanoseconds Interval() const;
    void Deliver();

    QWidget* m_window = nullptr;
    Clock m_clock;
    QTimer m_deferred;
    std::chrono::nanoseconds m_lastFrame {};
    bool m_painted = false;
    bool m_delivering = false;
};
