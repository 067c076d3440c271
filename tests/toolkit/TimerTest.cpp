#include "window/toolkit/Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(Timer, StartingARunningTimerDoesNotBeginTheIntervalAnew)
{
    TTimer timer;
    timer.SetInterval(200);
    QElapsedTimer clock;
    qint64 firstTick = -1;
    timer.OnTimer = [&] {
        if (firstTick < 0)
            firstTick = clock.elapsed();
    };
    clock.start();
    timer.Start();
    QTest::qWait(100);
    timer.Start();
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTick >= 0; }, 1000));
    // Begun anew it would tick at 300 ms or later.
    EXPECT_LT(firstTick, 270);
    EXPECT_GE(firstTick, 190);
}

TEST(Timer, TicksRepeatUntilStoppedAndOnlyThroughTheEventLoop)
{
    TTimer timer;
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(timer.Interval(), 1000);
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };

    timer.Start();
    QThread::msleep(50);
    EXPECT_EQ(ticks, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 1000));

    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    const int stoppedAt = ticks;
    QTest::qWait(80);
    EXPECT_EQ(ticks, stoppedAt);

    timer.Stop();
    EXPECT_FALSE(timer.Running());
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > stoppedAt; }, 500));
}

}
