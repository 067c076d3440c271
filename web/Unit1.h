#pragma once

#include "form/CreditTicker.h"
#include "form/FocusPolicy.h"
#include "form/LessonPort.h"
#include "form/StoredForm.h"
#include "form/TargetPictures.h"
#include "lesson/LessonFlow.h"
#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "web/PageToolkit.h"
#include "web/toolkit/Form.h"

class TForm1;

// The window's routines on the page's toolkit.
using TargetPictures = form::TargetPictures<PageToolkit>;
using CreditTicker = form::CreditTicker<PageToolkit>;
using FocusPolicy = form::FocusPolicy<PageToolkit>;
// What the lesson sees of the page.
using LessonWindowPort = form::LessonPort<TForm1>;

// The lesson window on the page. Its controls are built in the order of the
// window's description, which is also their stacking order; the text boxes lie
// above all.
class TForm1 : public TForm, public form::StoredControls<PageToolkit> {
public:
    TForm1(lesson::LessonState& state, lesson::RandomSource& random);
    ~TForm1() override;

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void SpeedButton1Click();
    void ImageMouseDown(int target);
    void SpeedButton2Click();
    void Timer3Timer();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void SpeedButton3Click();
    void Timer4Timer();

    lesson::RandomSource& Random() { return m_random; }
    TargetPictures& Targets() { return m_targets; }

private:
    void BuildControls();

    lesson::LessonState& m_state;
    lesson::RandomSource& m_random;
    TargetPictures m_targets { m_state, m_images };
    FocusPolicy m_focus { m_state, m_images };
    CreditTicker m_ticker { m_random };
    LessonWindowPort m_port { *this };
    lesson::LessonFlow m_flow { m_state, m_port, m_random };
};

// The one lesson window, set before its controls are built.
extern TForm1* Form1;
