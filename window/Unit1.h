#pragma once

#include "form/CreditTicker.h"
#include "form/FocusPolicy.h"
#include "form/LessonPort.h"
#include "form/StoredForm.h"
#include "form/TargetPictures.h"
#include "lesson/LessonFlow.h"
#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "window/QtToolkit.h"
#include "window/toolkit/FocusRing.h"
#include "window/toolkit/Form.h"

#include <memory>

class TForm1;

// The window's routines on the desktop's toolkit.
using TargetPictures = form::TargetPictures<QtToolkit>;
using CreditTicker = form::CreditTicker<QtToolkit>;
using FocusPolicy = form::FocusPolicy<QtToolkit>;
// What the lesson sees of the window.
using LessonWindowPort = form::LessonPort<TForm1>;

// The lesson window. Its controls are built in the order of the window's
// description, which is also their stacking order; the text boxes lie above all.
class TForm1 : public TForm, public form::StoredControls<QtToolkit> {
    Q_OBJECT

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
    const lesson::LessonState& State() const { return m_state; }
    TargetPictures& Targets() { return m_targets; }
    const CreditTicker& Ticker() const { return m_ticker; }
    const FocusRing& Ring() const { return *m_ring; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildControls();

    lesson::LessonState& m_state;
    lesson::RandomSource& m_random;
    TargetPictures m_targets { m_state, m_images };
    FocusPolicy m_focus { m_state, m_images };
    FocusRing* m_ring = nullptr;
    CreditTicker m_ticker { m_random };
    LessonWindowPort m_port { *this };
    lesson::LessonFlow m_flow { m_state, m_port, m_random };
};

// The one lesson window, set before its controls are built.
extern TForm1* Form1;

// Builds the window and runs its creation handler, as the application creates its main form.
std::unique_ptr<TForm1> CreateForm(lesson::LessonState& state, lesson::RandomSource& random);
