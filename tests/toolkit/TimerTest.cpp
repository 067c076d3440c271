#include "window/toolkit/Timer.h"

#include "TestSupport.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// The timer reads this clock, which moves only when the test moves it. The
// system timer still wakes the timer in real time (after at most one interval),
// so after each move the test waits for the ticks the clock makes due.
class TimerOnSimulatedClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        timer.OnTimer = [this] {
            ticks.push_back(now);
            if (onTick)
                onTick(int(ticks.size()));
        };
    }

    void Advance(nanoseconds by) { now += by; }

    // Waits until `count` ticks have come; the catch-up of one wake-up is
    // delivered at once, so more than due would already show.
    ::testing::AssertionResult AwaitTicks(std::size_t count)
    {
        if (!QTest::qWaitFor([&] { return ticks.size() >= count; }, 2000))
            return ::testing::AssertionFailure() << "only " << ticks.size() << " of " << count << " ticks came";
        return ::testing::AssertionSuccess();
    }

    // Gives the system timer time to wake a few times.
    void Linger() { QTest::qWait(3 * timer.Interval() + 30); }

    // No tick comes until `wait` has passed, then exactly one.
    void ExpectOneTickAfter(nanoseconds wait)
    {
        const std::size_t before = ticks.size();
        Advance(wait - 1ms);
        Linger();
        EXPECT_EQ(ticks.size(), before) << "a tick before its time";
        Advance(1ms);
        ASSERT_TRUE(AwaitTicks(before + 1));
        Linger();
        EXPECT_EQ(ticks.size(), before + 1);
    }

    nanoseconds now = 1000s;
    TTimer timer { nullptr, [this] { return now; } };
    std::vector<nanoseconds> ticks;
    std::function<void(int tick)> onTick;
};

TEST_F(TimerOnSimulatedClock, OnTimeTicksComeOneAnIntervalAtTheirDueTimes)
{
    timer.SetInterval(5);
    const nanoseconds start = now;
    timer.Start();
    Advance(4ms);
    Linger();
    EXPECT_TRUE(ticks.empty()) << "a tick before its interval has passed";
    for (int tick = 1; tick <= 10; ++tick) {
        Advance(tick == 1 ? 1ms : 5ms);
        ASSERT_TRUE(AwaitTicks(std::size_t(tick)));
    }
    Linger();
    ASSERT_EQ(ticks.size(), 10u);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], start + 5ms * (i + 1)) << "tick " << i + 1;
}

TEST_F(TimerOnSimulatedClock, ALateWakeUpDeliversTheMissedTicksAndKeepsThePhase)
{
    timer.SetInterval(5);
    timer.Start();
    Advance(17ms); // due were 5, 10 and 15
    ASSERT_TRUE(AwaitTicks(3));
    EXPECT_EQ(ticks, std::vector<nanoseconds>(3, now)) << "the missed ticks come together, at the late wake-up";
    Linger();
    EXPECT_EQ(ticks.size(), 3u);

    ExpectOneTickAfter(3ms); // 20: the old phase, not 17 + 5
}

TEST(Timer, CatchesUpAQuarterOfASecondAtMostButAlwaysOneTick)
{
    const std::pair<int, int> bounds[] = { { 1, 250 }, { 5, 50 }, { 50, 5 }, { 100, 2 }, { 250, 1 }, { 300, 1 }, { 1000, 1 } };
    for (auto [interval, ticks] : bounds)
        EXPECT_EQ(TTimer::MaxCatchUp(interval), ticks) << interval << " ms";
}

TEST_F(TimerOnSimulatedClock, ALongStallDeliversAQuarterOfASecondAtMost)
{
    struct Case {
        int intervalMs;
        nanoseconds late;
        std::size_t delivered;
    };
    const Case cases[] = {
        { 5, 10s, 50 }, // 250 / 5
        { 50, 10s, 5 },
        { 100, 10min, 2 },
        { 1000, 1h, 1 }, // never fewer than one
        { 300, 10s, 1 },
        { 50, 125ms, 2 }, // due at 50 and 100: fewer than the bound, all of them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intervalMs << " ms, " << c.late.count() << " ns late");
        ticks.clear();
        timer.Stop();
        timer.SetInterval(c.intervalMs);
        timer.Start();
        const nanoseconds phase = now;
        Advance(c.late);
        ASSERT_TRUE(AwaitTicks(c.delivered));
        EXPECT_EQ(ticks.size(), c.delivered);

        // The ticks go on at the old phase; the rest of the lost time is gone.
        const nanoseconds period = std::chrono::milliseconds(c.intervalMs);
        const nanoseconds nextDue = phase + ((now - phase) / period + 1) * period;
        Advance(nextDue - now);
        ASSERT_TRUE(AwaitTicks(c.delivered + 1));
        EXPECT_EQ(ticks.size(), c.delivered + 1);
    }
}

TEST_F(TimerOnSimulatedClock, AHandlerThatStopsTheTimerEndsTheCatchUp)
{
    timer.SetInterval(5);
    onTick = [this](int tick) {
        if (tick == 3)
            timer.Stop();
    };
    timer.Start();
    Advance(40ms); // eight due
    ASSERT_TRUE(AwaitTicks(3));
    EXPECT_FALSE(timer.Running());
    Advance(40ms);
    Linger();
    EXPECT_EQ(ticks.size(), 3u);

    // Stopping a stopped timer changes nothing; starting it begins a new interval.
    timer.Stop();
    onTick = nullptr;
    timer.Start();
    ExpectOneTickAfter(5ms);
}

TEST_F(TimerOnSimulatedClock, AHandlerThatRestartsTheTimerBeginsANewInterval)
{
    timer.SetInterval(5);
    onTick = [this](int tick) {
        if (tick == 2) {
            timer.Stop();
            timer.Start();
        }
    };
    timer.Start();
    Advance(30ms); // six due
    ASSERT_TRUE(AwaitTicks(2));
    Linger();
    EXPECT_EQ(ticks.size(), 2u) << "the rest of the old catch-up";
    EXPECT_TRUE(timer.Running());
    ExpectOneTickAfter(5ms);
}

TEST_F(TimerOnSimulatedClock, TicksRepeatUntilStoppedAndOnlyThroughTheEventLoop)
{
    TTimer fresh;
    EXPECT_FALSE(fresh.Running());
    EXPECT_EQ(fresh.Interval(), 1000);

    timer.SetInterval(20);
    timer.Start();
    Advance(50ms); // due at 20 and 40, but no event loop has run yet
    QThread::msleep(50);
    EXPECT_TRUE(ticks.empty()) << "a tick outside the event loop";
    ASSERT_TRUE(AwaitTicks(2));
    Advance(20ms);
    ASSERT_TRUE(AwaitTicks(3));

    timer.Stop();
    EXPECT_FALSE(timer.Running());
    Advance(100ms);
    Linger();
    EXPECT_EQ(ticks.size(), 3u) << "a stopped timer ticked";

    timer.Start();
    EXPECT_TRUE(timer.Running());
    ExpectOneTickAfter(20ms);
}

TEST_F(TimerOnSimulatedClock, StartingARunningTimerKeepsItsPhase)
{
    timer.SetInterval(5);
    timer.Start();
    Advance(3ms);
    timer.Start();
    EXPECT_TRUE(timer.Running());
    Advance(2ms); // due at 5; begun anew it would be at 8
    ASSERT_TRUE(AwaitTicks(1));

    // Another interval on a running timer begins anew.
    timer.SetInterval(20);
    ExpectOneTickAfter(20ms);
}

TEST_F(TimerOnSimulatedClock, EveryCaughtUpTickIsAHandlerOfItsOwn)
{
    // An error ends only the tick that raised it. Its box runs an event loop of
    // its own, in which the ticks go on; the catch-up goes on after OK.
    timer.SetInterval(5);
    onTick = [](int tick) {
        if (tick == 2)
            throw std::runtime_error("tick two failed");
    };
    bool tickedWhileOpen = false;
    ModalBoxCloser closer([&] {
        Advance(5ms);
        tickedWhileOpen = QTest::qWaitFor([&] { return ticks.size() >= 5; }, 1000);
    });
    timer.Start();
    Advance(20ms); // four due
    ASSERT_TRUE(AwaitTicks(5));
    ASSERT_TRUE(closer.Seen().has_value());
    EXPECT_EQ(closer.Seen()->text, QStringLiteral("tick two failed"));
    EXPECT_EQ(closer.BoxesClosed(), 1);
    EXPECT_TRUE(tickedWhileOpen);
    Linger();
    EXPECT_EQ(ticks.size(), 5u);
}

}
