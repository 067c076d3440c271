#pragma once

#include "LessonState.h"
#include "LessonTexts.h"
#include "LessonWindow.h"
#include "Random.h"

namespace lesson {

// The lesson's controller: one method per event of the window, in the order of
// its steps. The lesson has no state variable of its own; its state is told by
// the motion timers and the two buttons that change:
//
//   state      Timer1   Timer2   SpeedButton1  SpeedButton5  entered by
//   Ready      stopped  stopped  enabled       disabled      FormCreate, SpeedButton4Click
//   Wandering  running  stopped  disabled      enabled       SpeedButton1Click
//   Halted     stopped  stopped  disabled      enabled       right choice while wandering, end of a run
//   Passing    stopped  running  disabled      enabled       SpeedButton5Click
//
// PassingDone marks a run that has ended; while it is set, every choice also
// gets the verdict of Exercise two.
class LessonFlow {
public:
    LessonFlow(LessonState& state, LessonWindow& window, RandomSource& random);

    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void ImageMouseDown(int target);
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

private:
    void JudgeChoice();
    void ShowIntroduction();
    void PromptStart();
    void PromptFirstTask();
    void PromptSecondTask();
    void ResetLayout();
    void SetPlayAreaSize();
    void SetPlayAreaLimits();
    void Verdict(const texts::Praise&);

    LessonState& m_state;
    LessonWindow& m_window;
    RandomSource& m_random;
};

}
