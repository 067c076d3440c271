#include "LessonFlow.h"

#include "Motion.h"
#include "NumberSet.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Format.h"

#include <string>

namespace lesson {

namespace {

std::string Translated(std::string_view czech) { return std::string { catalogue::Tr(czech) }; }

}

LessonFlow::LessonFlow(LessonState& state, LessonWindow& window, RandomSource& random)
    : m_state(state)
    , m_window(window)
    , m_random(random)
{
}

void LessonFlow::FormCreate()
{
    ResetLayout();
    SetPlayAreaSize();
    m_window.PrepareTargetPictures();
    NewNumberSet(m_state, m_random);
    m_window.WriteNumbers();
    SetPlayAreaLimits();
    PlaceTargetsAtStart(m_state, m_random);
    m_window.PlaceTargets();
    ShowIntroduction();
    PromptStart();
}

void LessonFlow::SpeedButton1Click()
{
    m_window.SpeedButton1().SetEnabled(false);
    m_window.SpeedButton5().SetEnabled(true);
    m_window.Timer1().Start();
    m_window.Timer2().Stop();
    PromptFirstTask();
}

void LessonFlow::SpeedButton2Click()
{
}

void LessonFlow::SpeedButton3Click()
{
    m_window.Label8().Hide();
}

void LessonFlow::SpeedButton4Click()
{
    ResetLayout();
    m_window.Timer1().Stop();
    m_window.Timer2().Stop();
    // A start-up that failed never set the play area; without it no target could move.
    if (m_state.DiscSize == 0) {
        SetPlayAreaSize();
        SetPlayAreaLimits();
    }
    m_window.PrepareTargetPictures();
    NewNumberSet(m_state, m_random);
    m_window.WriteNumbers();
    PlaceTargetsAtStart(m_state, m_random);
    m_window.PlaceTargets();
    ShowIntroduction();
    PromptStart();
    m_window.SpeedButton5().SetEnabled(false);
}

void LessonFlow::SpeedButton5Click()
{
    PromptSecondTask();
    m_state.ChosenIndex = -1;
    m_state.PassingDone = false;
    m_window.Label8().Hide();
    m_window.PrepareTargetPictures();
    NewNumberSet(m_state, m_random);
    m_window.WriteNumbers();
    StartPassingRun(m_state);
    m_window.Timer1().Stop();
    m_window.Timer2().Start();
}

void LessonFlow::ImageMouseDown(int target)
{
    m_state.ChosenIndex = target;
    m_window.MarkTarget(target);
    m_window.RedrawNumbers();
    JudgeChoice();
}

void LessonFlow::Timer1Timer()
{
    WanderStep(m_state, m_random);
    m_window.PlaceTargets();
}

void LessonFlow::Timer2Timer()
{
    if (m_state.PassingIndex > TargetCount) {
        m_window.Timer2().Stop();
        m_state.PassingDone = true;
        JudgeChoice();
    }
    PassingStep(m_state);
    m_window.PlaceTargets();
}

void LessonFlow::Timer3Timer()
{
    m_window.DrawDiscs();
    m_window.RedrawNumbers();
    m_window.Timer3().Stop();
}

void LessonFlow::JudgeChoice()
{
    m_window.Timer3().Start();
    if (m_window.Timer1().Running())
        Verdict(texts::FirstPraise);
    if (m_state.PassingDone)
        Verdict(texts::SecondPraise);
}

void LessonFlow::Verdict(const texts::Praise& praise)
{
    if (m_state.ChosenIndex == m_state.MaxIndex) {
        m_window.Memo2().SetText(catalogue::Format(catalogue::Tr(praise.First), { { "max", m_state.MaxValue } }));
        m_window.Memo2().AddLine(std::string { praise.Separator });
        m_window.Memo2().AddLine(Translated(praise.Last));
        m_window.Timer1().Stop();
        m_window.Label8().Hide();
    } else {
        m_window.Label8().Show();
        m_window.Label8().SetCaption(Translated(texts::Warning));
    }
}

void LessonFlow::ShowIntroduction()
{
    m_window.Memo1().SetText(Translated(texts::Introduction.front()));
    for (std::size_t line = 1; line < texts::Introduction.size(); ++line)
        m_window.Memo1().AddLine(Translated(texts::Introduction[line]));
}

void LessonFlow::PromptStart()
{
    m_window.Memo2().SetText(Translated(texts::StartPrompt));
}

void LessonFlow::PromptFirstTask()
{
    m_window.Memo2().SetText(Translated(texts::FirstTaskPrompt));
}

void LessonFlow::PromptSecondTask()
{
    m_window.Memo2().SetText(Translated(texts::SecondTaskPrompt));
}

// A failed layout ends the handler that called it. Before the failure travels
// on, the start button gets back the state it had when the handler began, so
// the buttons and timers still form one row of the state table; and it is
// never left enabled on targets that cannot wander (a failed start-up, or a
// run that parked them), where a wandering could never move.
void LessonFlow::ResetLayout()
{
    const bool startWasEnabled = m_window.SpeedButton1().Enabled();
    try {
        m_window.ResetLayout();
    } catch (...) {
        m_window.SpeedButton1().SetEnabled(startWasEnabled && CanWander(m_state));
        throw;
    }
}

void LessonFlow::SetPlayAreaSize()
{
    m_state.DiscSize = 40;
    m_state.Margin = 20;
    m_state.AreaWidth = 400;
    m_state.AreaHeight = 250;
}

void LessonFlow::SetPlayAreaLimits()
{
    m_state.RightLimit = m_state.AreaWidth + m_state.Margin;
    m_state.BottomLimit = m_state.AreaHeight;
}

}
