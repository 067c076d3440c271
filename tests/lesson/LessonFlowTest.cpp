#include "ExpectedTexts.h"
#include "FakeWindow.h"
#include "ScriptedRandom.h"

#include "lesson/LessonFlow.h"
#include "lesson/Motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lesson::LessonFlow;
using lesson::LessonState;
using lesson::TargetPoint;
using Lines = std::vector<std::string>;

namespace {

const Lines Introduction(expected::Introduction.begin(), expected::Introduction.end());
const std::string StartPrompt(expected::StartPrompt);
const std::string FirstTaskPrompt(expected::FirstTaskPrompt);
const std::string SecondTaskPrompt(expected::SecondTaskPrompt);
const std::string Warning(expected::Warning);
using expected::FirstPraise;
using expected::SecondPraise;

enum class Phase { Ready, Wandering, Halted, Passing, Inconsistent };

const char* Name(Phase phase)
{
    switch (phase) {
    case Phase::Ready: return "Ready";
    case Phase::Wandering: return "Wandering";
    case Phase::Halted: return "Halted";
    case Phase::Passing: return "Passing";
    case Phase::Inconsistent: return "Inconsistent";
    }
    return "?";
}

constexpr int64_t PassingTick = 5;
constexpr int64_t TicksToEndOfRun = 2465;

// A lesson on the fake window, with the moves a pupil makes.
class LessonRig {
public:
    LessonRig() { window.Connect(flow); }

    // Numbers 10..70 with 90 at target 4, unless a test scripts its own.
    void ScriptNumbers(std::initializer_list<int32_t> numbers = { 10, 20, 30, 90, 40, 50, 60 }) { random.Script(numbers); }

    void StartUp()
    {
        ScriptNumbers();
        flow.FormCreate();
    }

    void Press(int target) { flow.ImageMouseDown(target); }
    void Wait(int64_t ms) { window.clock.Advance(ms); }

    // Starts a run on a known number set: the maximum 80 stands at target `maxAt`.
    void StartRun(int maxAt = 6)
    {
        std::vector<int32_t> numbers = { 11, 12, 13, 14, 15, 16, 17 };
        numbers[static_cast<std::size_t>(maxAt - 1)] = 80;
        for (int32_t n : numbers)
            random.Script({ n });
        flow.SpeedButton5Click();
    }

    // Waits until target k is passing (it entered on tick 352 * (k - 1)), plus a few ticks.
    void WaitUntilPassing(int k)
    {
        int64_t tick = 352 * (k - 1) + 10;
        Wait(tick * PassingTick - (window.clock.Now() - m_runStart));
        ASSERT_EQ(state.PassingIndex, k);
        ASSERT_TRUE(state.TargetPos[k].X >= 20 && state.TargetPos[k].X <= 371);
    }

    void FinishRun() { Wait(TicksToEndOfRun * PassingTick - (window.clock.Now() - m_runStart)); }

    void StartRunAndNoteTime(int maxAt = 6)
    {
        StartRun(maxAt);
        m_runStart = window.clock.Now();
    }

    Phase CurrentPhase() const
    {
        bool t1 = window.timer1.Running(), t2 = window.timer2.Running();
        bool b1 = window.speedButton1.Enabled(), b5 = window.speedButton5.Enabled();
        if (!t1 && !t2 && b1 && !b5)
            return Phase::Ready;
        if (t1 && !t2 && !b1 && b5)
            return Phase::Wandering;
        if (!t1 && !t2 && !b1 && b5)
            return Phase::Halted;
        if (!t1 && t2 && !b1 && b5)
            return Phase::Passing;
        return Phase::Inconsistent;
    }

    bool AtStartPositions() const
    {
        for (int i = 1; i <= 7; ++i) {
            const TargetPoint& p = state.TargetPos[i];
            if (p.X != 45 * i + 20 || p.Y < 20 || p.Y > 187)
                return false;
        }
        return true;
    }

    ScriptedRandom random;
    LessonState state;
    FakeWindow window { random, &state };
    LessonFlow flow { state, window, random };
    int64_t m_runStart = 0;
};

class LessonFlowTest : public testing::Test, public LessonRig { };

}

TEST_F(LessonFlowTest, StartUpSetsUpTheLessonInReady)
{
    StartUp();

    EXPECT_EQ(window.memo1.Lines, Introduction);
    EXPECT_EQ(window.memo2.Lines, Lines { StartPrompt });
    EXPECT_FALSE(window.label8.Visible);
    EXPECT_EQ(CurrentPhase(), Phase::Ready);
    EXPECT_FALSE(window.timer3.Running());
    EXPECT_EQ(state.DiscSize, 40);
    EXPECT_EQ(state.Margin, 20);
    EXPECT_EQ(state.AreaWidth, 400);
    EXPECT_EQ(state.AreaHeight, 250);
    EXPECT_EQ(state.RightLimit, 420);
    EXPECT_EQ(state.BottomLimit, 250);
    EXPECT_EQ(state.MaxValue, 90);
    EXPECT_EQ(state.MaxIndex, 4);
    EXPECT_TRUE(AtStartPositions());
    EXPECT_EQ(window.drawing, (Lines { "ResetLayout", "PrepareTargetPictures 40", "WriteNumbers", "PlaceTargets" }));
    EXPECT_EQ(random.RandomizeCount(), 1);
}

TEST_F(LessonFlowTest, PressBeforeTheStartMarksAndRefreshesButJudgesNothing)
{
    StartUp();
    window.drawing.clear();
    LessonState before = state;

    Press(2);
    EXPECT_EQ(state.ChosenIndex, 2);
    EXPECT_EQ(window.drawing, (Lines { "MarkTarget 2", "RedrawNumbers" }));
    EXPECT_TRUE(window.timer3.Running());
    Wait(999);
    EXPECT_EQ(window.drawing.size(), 2u) << "the refresh came early";
    Wait(1);
    EXPECT_EQ(window.drawing, (Lines { "MarkTarget 2", "RedrawNumbers", "DrawDiscs", "RedrawNumbers" }));
    EXPECT_FALSE(window.timer3.Running());
    EXPECT_EQ(window.memo2.Lines, Lines { StartPrompt });
    EXPECT_FALSE(window.label8.Visible);
    EXPECT_EQ(state.TargetPos, before.TargetPos);
    EXPECT_EQ(CurrentPhase(), Phase::Ready);
}

TEST_F(LessonFlowTest, ExerciseOneWarnsOnWrongChoicesUntilTheRightOne)
{
    StartUp();
    flow.SpeedButton1Click();
    ASSERT_EQ(CurrentPhase(), Phase::Wandering);
    EXPECT_EQ(window.memo2.Lines, Lines { FirstTaskPrompt });

    Wait(500);
    EXPECT_EQ(window.timer1.Ticks, 10);
    EXPECT_FALSE(AtStartPositions()) << "the targets did not wander";

    Press(1);
    EXPECT_TRUE(window.label8.Visible);
    EXPECT_EQ(window.label8.Caption, Warning);
    EXPECT_EQ(window.memo2.Lines, Lines { FirstTaskPrompt });
    EXPECT_EQ(CurrentPhase(), Phase::Wandering);
    Press(7);
    EXPECT_TRUE(window.label8.Visible);
    Wait(200);
    EXPECT_EQ(window.timer1.Ticks, 14) << "a wrong choice must not stop the wandering";

    Press(4);
    EXPECT_FALSE(window.label8.Visible);
    EXPECT_EQ(window.memo2.Lines, FirstPraise("90"));
    EXPECT_EQ(CurrentPhase(), Phase::Halted);
    LessonState stopped = state;
    Wait(1000);
    EXPECT_EQ(state.TargetPos, stopped.TargetPos) << "the targets go on after the right choice";

    Press(2);
    Press(4);
    EXPECT_EQ(window.memo2.Lines, FirstPraise("90")) << "a solved exercise judges no more";
    EXPECT_FALSE(window.label8.Visible);
}

TEST_F(LessonFlowTest, PraiseWritesTheMaximumWithoutPaddingEvenASingleDigit)
{
    ScriptNumbers({ 0, 1, 2, 3, 4, 5, 7 });
    flow.FormCreate();
    flow.SpeedButton1Click();
    Press(7);
    EXPECT_EQ(window.memo2.Lines[0], "Ano, úkol se Vám povedl, nebylo to složité. Nejvyšší číslo je opravdu 7.");
}

TEST_F(LessonFlowTest, RefreshComesOneSecondAfterTheFirstOfSeveralPresses)
{
    StartUp();
    Press(1);
    Wait(400);
    Press(5);
    Wait(599);
    EXPECT_EQ(window.timer3.Ticks, 0);
    Wait(1);
    EXPECT_EQ(window.timer3.Ticks, 1) << "the second press must not restart the wait";
    Wait(5000);
    EXPECT_EQ(window.timer3.Ticks, 1) << "the refresh is one-shot";

    Press(3);
    Wait(999);
    EXPECT_EQ(window.timer3.Ticks, 1);
    Wait(1);
    EXPECT_EQ(window.timer3.Ticks, 2);
}

TEST_F(LessonFlowTest, RefreshDueAtANewAssignmentOrRunStillComesOnTime)
{
    StartUp();
    flow.SpeedButton1Click();
    Press(1);
    Wait(300);
    ScriptNumbers();
    flow.SpeedButton4Click();
    Wait(300);
    StartRunAndNoteTime();
    Wait(399);
    EXPECT_EQ(window.timer3.Ticks, 0);
    Wait(1);
    EXPECT_EQ(window.timer3.Ticks, 1);
}

TEST_F(LessonFlowTest, RunIsJudgedOnItsLastChoiceWhenItEnds)
{
    StartUp();
    flow.SpeedButton1Click();
    StartRunAndNoteTime(5);
    ASSERT_EQ(CurrentPhase(), Phase::Passing);
    EXPECT_EQ(window.memo2.Lines, Lines { SecondTaskPrompt });
    EXPECT_EQ(state.ChosenIndex, -1);

    WaitUntilPassing(3);
    Press(3);
    EXPECT_EQ(window.memo2.Lines, Lines { SecondTaskPrompt }) << "no verdict during the run";
    EXPECT_FALSE(window.label8.Visible);
    WaitUntilPassing(5);
    Press(5);

    Wait((TicksToEndOfRun - 1) * PassingTick - (window.clock.Now() - m_runStart));
    EXPECT_EQ(CurrentPhase(), Phase::Passing) << "the run ended before its 2465th tick";
    EXPECT_EQ(state.PassingIndex, 8);
    Wait(PassingTick);
    EXPECT_EQ(CurrentPhase(), Phase::Halted);
    EXPECT_TRUE(state.PassingDone);
    EXPECT_EQ(window.memo2.Lines, SecondPraise("80"));
    EXPECT_FALSE(window.label8.Visible);
    EXPECT_EQ(window.timer2.Ticks, TicksToEndOfRun);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(state.TargetPos[i], (TargetPoint { lesson::ParkedX, lesson::PassingRowY }));
}

TEST_F(LessonFlowTest, RunWithAWrongLastChoiceOrNoneWarns)
{
    struct Case {
        const char* name;
        std::vector<int> presses; // the target passing at the time of each press
    };
    const Case cases[] = {
        { "right_then_wrong", { 6, 7 } },
        { "wrong_only", { 2 } },
        { "no_press", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUp();
        flow.SpeedButton1Click();
        StartRunAndNoteTime(6);
        for (int target : c.presses) {
            WaitUntilPassing(target);
            Press(target);
        }
        FinishRun();
        EXPECT_EQ(CurrentPhase(), Phase::Halted);
        EXPECT_EQ(window.memo2.Lines, Lines { SecondTaskPrompt });
        EXPECT_TRUE(window.label8.Visible);
        EXPECT_EQ(window.label8.Caption, Warning);
        EXPECT_EQ(state.ChosenIndex, c.presses.empty() ? -1 : c.presses.back());
    }
}

TEST_F(LessonFlowTest, NextTaskButtonDuringWanderingOrARunStartsAFreshRun)
{
    StartUp();
    flow.SpeedButton1Click();
    Press(1);
    ASSERT_TRUE(window.label8.Visible);

    StartRunAndNoteTime(2);
    EXPECT_EQ(CurrentPhase(), Phase::Passing);
    EXPECT_FALSE(window.label8.Visible) << "the warning must go when the run starts";
    EXPECT_EQ(state.MaxIndex, 2);

    WaitUntilPassing(3);
    Press(3);
    window.drawing.clear();
    StartRunAndNoteTime(4);
    EXPECT_EQ(state.ChosenIndex, -1) << "a choice made before the new run is forgotten";
    EXPECT_EQ(state.PassingIndex, 1);
    EXPECT_EQ(state.TargetPos[1], (TargetPoint { 20, 100 }));
    EXPECT_EQ(window.drawing, (Lines { "PrepareTargetPictures 40", "WriteNumbers" })) << "the pictures move on the first tick only";
    FinishRun();
    EXPECT_TRUE(window.label8.Visible);
}

TEST_F(LessonFlowTest, NewAssignmentDuringARunStopsItAndReturnsToReady)
{
    StartUp();
    flow.SpeedButton1Click();
    StartRunAndNoteTime();
    WaitUntilPassing(2);
    Press(2);

    ScriptNumbers({ 5, 6, 7, 8, 9, 10, 11 });
    flow.SpeedButton4Click();
    EXPECT_EQ(CurrentPhase(), Phase::Ready);
    EXPECT_TRUE(AtStartPositions());
    EXPECT_EQ(state.MaxIndex, 7);
    EXPECT_FALSE(state.PassingDone);
    EXPECT_EQ(state.ChosenIndex, 2) << "a new assignment keeps the last choice";
    EXPECT_EQ(window.memo1.Lines, Introduction);
    EXPECT_EQ(window.memo2.Lines, Lines { StartPrompt });
    EXPECT_EQ(random.RandomizeCount(), 2);
    int ticks = window.timer2.Ticks;
    Wait(10000);
    EXPECT_EQ(window.timer2.Ticks, ticks) << "the run went on";
    EXPECT_EQ(window.memo2.Lines, Lines { StartPrompt });
}

TEST_F(LessonFlowTest, AfterARunEveryChoiceAlsoGetsTheSecondVerdict)
{
    StartUp();
    flow.SpeedButton1Click();
    StartRunAndNoteTime();
    FinishRun();
    ASSERT_TRUE(state.PassingDone);

    ScriptNumbers(); // maximum at target 4 again
    flow.SpeedButton4Click();
    Press(4);
    EXPECT_EQ(window.memo2.Lines, SecondPraise("90")) << "right choice in Ready after a run";

    ScriptNumbers();
    flow.SpeedButton4Click();
    Press(3);
    EXPECT_TRUE(window.label8.Visible);
    flow.SpeedButton1Click();
    EXPECT_TRUE(window.label8.Visible) << "starting Exercise one leaves the warning";
    EXPECT_EQ(window.memo2.Lines, Lines { FirstTaskPrompt });

    // Both verdicts in one judgement: the second praise replaces the first.
    Press(4);
    EXPECT_EQ(window.memo2.Lines, SecondPraise("90"));
    EXPECT_FALSE(window.timer1.Running());
    EXPECT_FALSE(window.label8.Visible);
    EXPECT_EQ(CurrentPhase(), Phase::Halted);
}

TEST(LessonFlowStates, TransitionsFollowTheStateTable)
{
    enum class Setup { Ready, Wandering, Solved, RunEnded, Passing };
    enum class Event { Start, NewAssignment, NextTask, WanderTick, RightPress, WrongPress, RunTick, RunEnd, Refresh };
    struct Row {
        Setup from;
        Event event;
        Phase to;
    };
    const Row rows[] = {
        { Setup::Ready, Event::Start, Phase::Wandering },
        { Setup::Ready, Event::NewAssignment, Phase::Ready },
        { Setup::Wandering, Event::NewAssignment, Phase::Ready },
        { Setup::Solved, Event::NewAssignment, Phase::Ready },
        { Setup::RunEnded, Event::NewAssignment, Phase::Ready },
        { Setup::Passing, Event::NewAssignment, Phase::Ready },
        { Setup::Wandering, Event::NextTask, Phase::Passing },
        { Setup::Solved, Event::NextTask, Phase::Passing },
        { Setup::RunEnded, Event::NextTask, Phase::Passing },
        { Setup::Passing, Event::NextTask, Phase::Passing },
        { Setup::Wandering, Event::WanderTick, Phase::Wandering },
        { Setup::Wandering, Event::RightPress, Phase::Halted },
        { Setup::Wandering, Event::WrongPress, Phase::Wandering },
        { Setup::Ready, Event::RightPress, Phase::Ready },
        { Setup::Ready, Event::WrongPress, Phase::Ready },
        { Setup::Solved, Event::RightPress, Phase::Halted },
        { Setup::Solved, Event::WrongPress, Phase::Halted },
        { Setup::Passing, Event::WrongPress, Phase::Passing },
        { Setup::Passing, Event::RunTick, Phase::Passing },
        { Setup::Passing, Event::RunEnd, Phase::Halted },
        { Setup::Ready, Event::Refresh, Phase::Ready },
        { Setup::Wandering, Event::Refresh, Phase::Wandering },
        { Setup::Solved, Event::Refresh, Phase::Halted },
        { Setup::Passing, Event::Refresh, Phase::Passing },
    };

    const auto setupName = [](Setup setup) {
        constexpr const char* names[] = { "Ready", "Wandering", "Solved", "RunEnded", "Passing" };
        return names[static_cast<int>(setup)];
    };
    const auto eventName = [](Event event) {
        constexpr const char* names[] = { "Start", "NewAssignment", "NextTask", "WanderTick", "RightPress",
            "WrongPress", "RunTick", "RunEnd", "Refresh" };
        return names[static_cast<int>(event)];
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("setup ") + setupName(row.from) + ", event " + eventName(row.event));
        LessonRig lesson;
        lesson.StartUp();
        switch (row.from) {
        case Setup::Ready:
            break;
        case Setup::Wandering:
            lesson.flow.SpeedButton1Click();
            break;
        case Setup::Solved:
            lesson.flow.SpeedButton1Click();
            lesson.Press(lesson.state.MaxIndex);
            break;
        case Setup::RunEnded:
            lesson.flow.SpeedButton1Click();
            lesson.StartRunAndNoteTime();
            lesson.FinishRun();
            break;
        case Setup::Passing:
            lesson.flow.SpeedButton1Click();
            lesson.StartRunAndNoteTime();
            lesson.Wait(50);
            break;
        }
        int wrong = lesson.state.MaxIndex == 1 ? 2 : 1;

        switch (row.event) {
        case Event::Start: lesson.flow.SpeedButton1Click(); break;
        case Event::NewAssignment: lesson.ScriptNumbers(); lesson.flow.SpeedButton4Click(); break;
        case Event::NextTask: lesson.StartRunAndNoteTime(); break;
        case Event::WanderTick: lesson.Wait(50); break;
        case Event::RightPress: lesson.Press(lesson.state.MaxIndex); break;
        case Event::WrongPress: lesson.Press(wrong); break;
        case Event::RunTick: lesson.Wait(PassingTick); break;
        case Event::RunEnd: lesson.FinishRun(); break;
        case Event::Refresh: lesson.Press(wrong); lesson.Wait(1000); break;
        }
        EXPECT_STREQ(Name(lesson.CurrentPhase()), Name(row.to));
    }
}

// Every text that reaches Memo1, Memo2 and Label8 on the way through both exercises.
TEST_F(LessonFlowTest, WholeLessonPlaysThroughBothExercises)
{
    StartUp();
    EXPECT_EQ(window.memo1.Lines, Introduction);
    EXPECT_EQ(window.memo2.Lines, Lines { StartPrompt });
    EXPECT_EQ(window.label8.Caption, "Label8");
    EXPECT_FALSE(window.label8.Visible);

    flow.SpeedButton1Click();
    EXPECT_EQ(window.memo2.Lines, Lines { FirstTaskPrompt });
    Wait(1500);
    Press(3);
    EXPECT_EQ(window.label8.Caption, Warning);
    EXPECT_TRUE(window.label8.Visible);
    Wait(2000);
    Press(4);
    EXPECT_EQ(window.memo2.Lines, FirstPraise("90"));
    EXPECT_FALSE(window.label8.Visible);

    Wait(3000);
    StartRunAndNoteTime(3);
    EXPECT_EQ(window.memo2.Lines, Lines { SecondTaskPrompt });
    WaitUntilPassing(1);
    Press(1);
    WaitUntilPassing(3);
    Press(3);
    FinishRun();
    EXPECT_EQ(window.memo2.Lines, SecondPraise("80"));
    EXPECT_FALSE(window.label8.Visible);

    StartRunAndNoteTime(7);
    WaitUntilPassing(6);
    Press(6);
    FinishRun();
    EXPECT_EQ(window.memo2.Lines, Lines { SecondTaskPrompt });
    EXPECT_EQ(window.label8.Caption, Warning);
    EXPECT_TRUE(window.label8.Visible);

    ScriptNumbers();
    flow.SpeedButton4Click();
    EXPECT_EQ(window.memo1.Lines, Introduction);
    EXPECT_EQ(window.memo2.Lines, Lines { StartPrompt });
    EXPECT_FALSE(window.label8.Visible);
    EXPECT_EQ(window.label8.Caption, Warning) << "hiding the warning keeps its caption";
}

TEST_F(LessonFlowTest, FailedStartUpLeavesNoWayIntoAWanderingThatCannotMove)
{
    window.failLayout = true;
    ScriptNumbers();
    EXPECT_THROW(flow.FormCreate(), LayoutFailure);

    EXPECT_EQ(window.drawing, Lines { "ResetLayout" }) << "the handler must end at the failure";
    EXPECT_EQ(window.memo1.Lines, Lines { "Memo1" });
    EXPECT_EQ(window.memo2.Lines, Lines { "Memo2" });
    EXPECT_FALSE(window.speedButton1.Enabled());
    EXPECT_FALSE(window.speedButton5.Enabled());
    EXPECT_EQ(state.DiscSize, 0);

    // A press on an unprepared target is recorded and refreshed, and judged by nobody.
    Press(7);
    Wait(1000);
    EXPECT_EQ(window.memo2.Lines, Lines { "Memo2" });
    EXPECT_FALSE(window.label8.Visible);

    // Once the pictures can be read, a new assignment sets up the whole lesson.
    window.failLayout = false;
    window.drawing.clear();
    flow.SpeedButton4Click();
    EXPECT_EQ(window.drawing.front(), "ResetLayout");
    EXPECT_EQ(window.drawing.at(1), "PrepareTargetPictures 40") << "the play area must be set before the pictures";
    EXPECT_EQ(state.RightLimit, 420);
    EXPECT_EQ(state.BottomLimit, 250);
    EXPECT_TRUE(AtStartPositions());
    EXPECT_EQ(CurrentPhase(), Phase::Ready);
    flow.SpeedButton1Click();
    Wait(1000);
    EXPECT_FALSE(AtStartPositions()) << "Exercise one must run after the recovery";
}

// A new assignment that fails at a picture leaves the lesson in the row of the
// state table it was in: the start button is not left enabled beside a running
// timer or on parked targets.
TEST(LessonFlowFailures, FailedNewAssignmentKeepsTheLessonInItsRow)
{
    enum class Setup { Ready, Wandering, Solved, Passing, RunEnded };
    struct Case {
        const char* name;
        Setup setup;
        Phase phase;
    };
    const Case cases[] = {
        { "ready", Setup::Ready, Phase::Ready },
        { "during_wandering", Setup::Wandering, Phase::Wandering },
        { "after_solving", Setup::Solved, Phase::Halted },
        { "during_a_run", Setup::Passing, Phase::Passing },
        { "after_a_run", Setup::RunEnded, Phase::Halted },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LessonRig lesson;
        lesson.StartUp();
        if (c.setup != Setup::Ready)
            lesson.flow.SpeedButton1Click();
        if (c.setup == Setup::Solved)
            lesson.Press(lesson.state.MaxIndex);
        if (c.setup == Setup::Passing || c.setup == Setup::RunEnded) {
            lesson.StartRunAndNoteTime();
            lesson.WaitUntilPassing(2);
        }
        if (c.setup == Setup::RunEnded)
            lesson.FinishRun();
        ASSERT_STREQ(Name(lesson.CurrentPhase()), Name(c.phase));
        LessonState before = lesson.state;
        Lines memo2 = lesson.window.memo2.Lines;

        lesson.window.failLayout = true;
        EXPECT_THROW(lesson.flow.SpeedButton4Click(), LayoutFailure);

        EXPECT_STREQ(Name(lesson.CurrentPhase()), Name(c.phase));
        EXPECT_TRUE(lesson.state == before) << "numbers and positions stay";
        EXPECT_EQ(lesson.window.memo2.Lines, memo2);
        EXPECT_FALSE(lesson.window.label8.Visible);

        // The lesson goes on from there: a run plays to its end, a wandering keeps moving.
        LessonState still = lesson.state;
        lesson.Wait(15000);
        if (c.setup == Setup::Passing) {
            EXPECT_TRUE(lesson.state.PassingDone);
        }
        if (c.setup == Setup::Wandering) {
            EXPECT_FALSE(lesson.state.TargetPos == still.TargetPos) << "the wandering does not move";
        }
        if (c.setup == Setup::Ready) {
            lesson.flow.SpeedButton1Click();
            lesson.Wait(1000);
            EXPECT_FALSE(lesson.state.TargetPos == still.TargetPos) << "Exercise one must start";
        }

        // A second failure, and then a success, still keep to the table.
        EXPECT_THROW(lesson.flow.SpeedButton4Click(), LayoutFailure);
        EXPECT_STRNE(Name(lesson.CurrentPhase()), Name(Phase::Inconsistent));
        lesson.window.failLayout = false;
        lesson.ScriptNumbers();
        lesson.flow.SpeedButton4Click();
        EXPECT_STREQ(Name(lesson.CurrentPhase()), Name(Phase::Ready));
    }
}
