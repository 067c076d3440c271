#pragma once

#include "form/CreditTicker.h"
#include "form/LessonPort.h"
#include "form/StoredForm.h"
#include "form/TargetPictures.h"
#include "lesson/LessonFlow.h"
#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "web/KeyboardPlay.h"
#include "web/PageToolkit.h"
#include "web/toolkit/Canvas.h"
#include "web/toolkit/Image.h"
#include "web/toolkit/Label.h"
#include "web/toolkit/Memo.h"
#include "web/toolkit/SpeedButton.h"
#include "web/toolkit/Timer.h"

#include <memory>
#include <string>
#include <vector>

class TForm1;

// Gives the window its caption, size, layout, fonts, button pictures and hints.
// Throws when a button picture cannot be read; what came before stays done.
void ResetLayout();

// The window's routines on the page's toolkit.
using TargetPictures = form::TargetPictures<PageToolkit>;
using CreditTicker = form::CreditTicker<PageToolkit>;
// What the lesson sees of the page.
using LessonWindowPort = form::LessonPort<TForm1>;

// The lesson window on the page. Its controls are built in the order of the
// window's description, which is also their stacking order; the text boxes lie
// above all.
class TForm1 : public form::StoredControls<PageToolkit> {
public:
    TForm1(lesson::LessonState& state, lesson::RandomSource& random);
    ~TForm1();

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

    void SetCaption(const std::string& caption);
    // The window's drawing surface: the client area, under every control.
    TCanvas& Canvas() { return m_canvas; }
    // The outer size, caption bar included.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetOuterSize(int width, int height);

    lesson::RandomSource& Random() { return m_random; }
    TargetPictures& Targets() { return m_targets; }

private:
    void BuildControls();
    template <typename Control, typename... Args>
    Control* Own(Args&&... args);

    lesson::LessonState& m_state;
    lesson::RandomSource& m_random;
    std::vector<std::unique_ptr<TComponent>> m_components;
    TargetPictures m_targets { m_state, m_images };
    KeyboardPlay m_keyboard { m_state, m_images };
    TControl* m_surface = nullptr;
    TCanvas m_canvas { 0 };
    CreditTicker m_ticker { m_random };
    LessonWindowPort m_port { *this, ::ResetLayout };
    lesson::LessonFlow m_flow { m_state, m_port, m_random };
    int m_width = 0;
    int m_height = 0;
};

// The one lesson window, set before its controls are built.
extern TForm1* Form1;
