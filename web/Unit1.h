#pragma once

#include "form/TargetPictures.h"
#include "lesson/LessonFlow.h"
#include "lesson/LessonState.h"
#include "lesson/LessonWindow.h"
#include "lesson/Random.h"
#include "web/CreditTicker.h"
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

using TargetPictures = form::TargetPictures<PageToolkit>;

// What the lesson sees of the page.
class LessonWindowPort final : public lesson::LessonWindow {
public:
    explicit LessonWindowPort(TForm1& form)
        : m_form(form)
    {
    }

    lesson::MemoControl& Memo1() override;
    lesson::MemoControl& Memo2() override;
    lesson::LabelControl& Label8() override;
    lesson::ButtonControl& SpeedButton1() override;
    lesson::ButtonControl& SpeedButton5() override;
    lesson::TimerControl& Timer1() override;
    lesson::TimerControl& Timer2() override;
    lesson::TimerControl& Timer3() override;
    void ResetLayout() override;
    void PrepareTargetPictures() override;
    void DrawDiscs() override;
    void WriteNumbers() override;
    void RedrawNumbers() override;
    void MarkTarget(int target) override;
    void PlaceTargets() override;

private:
    TForm1& m_form;
};

// The lesson window on the page. Its controls are built in the order of the
// window's description, which is also their stacking order; the text boxes lie
// above all.
class TForm1 {
public:
    TForm1(lesson::LessonState& state, lesson::RandomSource& random);
    ~TForm1();

    TTimer* Timer1 = nullptr;
    TTimer* Timer2 = nullptr;
    TMemo* Memo1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TMemo* Memo2 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image5 = nullptr;
    TImage* Image6 = nullptr;
    TImage* Image7 = nullptr;
    TTimer* Timer3 = nullptr;
    TTimer* Timer4 = nullptr;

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
    lesson::TargetArray<TImage*> m_images;
    TargetPictures m_targets { m_state, m_images };
    KeyboardPlay m_keyboard { m_state, m_images };
    TControl* m_surface = nullptr;
    TCanvas m_canvas { 0 };
    CreditTicker m_ticker { m_random };
    LessonWindowPort m_port { *this };
    lesson::LessonFlow m_flow { m_state, m_port, m_random };
    int m_width = 0;
    int m_height = 0;
};

// The one lesson window, set before its controls are built.
extern TForm1* Form1;

// The five button pictures, in the order ResetLayout reads them.
const std::vector<std::string>& ButtonPictureFiles();

// Gives the window its caption, size, layout, fonts, button pictures and hints.
// Throws when a button picture cannot be read; what came before stays done.
void ResetLayout();
