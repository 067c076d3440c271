#pragma once

#include "WindowFixture.h"

#include "algorithm/Player.h"
#include "window/Unit2.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>

// The lesson started, and the next animation's window beside it on the
// lesson's numbers, its timer on a clock that moves only when the test moves
// it, and its new numbers from a generator of a fixed seed.
class AnimationTest : public WindowTest {
protected:
    void TearDown() override
    {
        view.reset();
        WindowTest::TearDown();
    }

    void Open()
    {
        Start();
        view = std::make_unique<TForm2>(*form, viewRandom, [this] { return now; });
        view->Open(state);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The same, on numbers of the test's choice.
    void OpenOn(std::initializer_list<int32_t> numbers)
    {
        Open();
        lesson::LessonState chosen;
        int i = 0;
        for (int32_t number : numbers)
            chosen.Numbers[++i] = number;
        view->Open(chosen);
    }

    const algorithm::TracePlayer& Player() const { return view->Player(); }
    std::size_t Last() const { return Player().Steps().size() - 1; }

    // The clock moves on by the run's interval; the timer's tick, if one is
    // due, comes from the event loop once the system timer wakes it, within
    // an interval of real time.
    void TickTime()
    {
        const std::size_t before = Player().Index();
        now += std::chrono::milliseconds(algorithm::TracePlayer::TickInterval);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Player().Index() != before; }, 4 * algorithm::TracePlayer::TickInterval))
            << "no step came when its interval had passed";
    }

    void StepToEnd()
    {
        for (std::size_t k = 0; k < 100 && Player().ForwardEnabled(); ++k)
            Click(view->ForwardButton);
    }

    std::chrono::nanoseconds now = std::chrono::seconds(1000);
    lesson::LinearCongruentialRandom viewRandom { [] { return uint64_t { 2026 }; } };
    std::unique_ptr<TForm2> view;
};
