#pragma once

#include "lesson/LessonWindow.h"

namespace form {

// What the lesson sees of the window: the controls it drives, the target
// pictures' drawing and the layout routine, which reaches the window through
// the program-wide Form1 as the lesson's routines do.
template <class Form>
class LessonPort final : public lesson::LessonWindow {
public:
    LessonPort(Form& form, void (&resetLayout)())
        : m_form(form)
        , m_resetLayout(resetLayout)
    {
    }

    lesson::MemoControl& Memo1() override { return *m_form.Memo1; }
    lesson::MemoControl& Memo2() override { return *m_form.Memo2; }
    lesson::LabelControl& Label8() override { return *m_form.Label8; }
    lesson::ButtonControl& SpeedButton1() override { return *m_form.SpeedButton1; }
    lesson::ButtonControl& SpeedButton5() override { return *m_form.SpeedButton5; }
    lesson::TimerControl& Timer1() override { return *m_form.Timer1; }
    lesson::TimerControl& Timer2() override { return *m_form.Timer2; }
    lesson::TimerControl& Timer3() override { return *m_form.Timer3; }
    void ResetLayout() override { m_resetLayout(); }
    void PrepareTargetPictures() override { m_form.Targets().PrepareTargetPictures(); }
    void DrawDiscs() override { m_form.Targets().DrawDiscs(); }
    void WriteNumbers() override { m_form.Targets().WriteNumbers(); }
    void RedrawNumbers() override { m_form.Targets().RedrawNumbers(); }
    void MarkTarget(int target) override { m_form.Targets().MarkTarget(target); }
    void PlaceTargets() override { m_form.Targets().PlaceTargets(); }

private:
    Form& m_form;
    void (&m_resetLayout)();
};

}
