#pragma once

#include "lesson/LessonWindow.h"

#include <QObject>
#include <QTimer>

#include <functional>

// A repeating timer, as VCL's TTimer. It is created stopped with an interval of
// 1000 ms. Ticks arrive only through the event loop.
class TTimer : public QObject, public lesson::TimerControl {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    // Setting another interval on a running timer begins the interval anew.
    void SetInterval(int ms);
    int Interval() const { return m_timer.interval(); }

    // Starting a running timer leaves the interval under way as it is.
    void Start() override;
    void Stop() override;
    bool Running() const override { return m_timer.isActive(); }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    QTimer m_timer;
};
