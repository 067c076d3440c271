#pragma once

#include "form/Colors.h"
#include "form/Toolkit.h"
#include "lesson/TargetArray.h"

namespace form {

// The lesson window as its description (its form resource) stores it. The
// window's own properties; ResetLayout replaces the caption and the size.
inline constexpr const char* StoredCaption = "Form1";
inline constexpr int StoredClientWidth = 792;
inline constexpr int StoredClientHeight = 566;

// The window's controls, declared in the description's order, and the target
// pictures Image1 ... Image7 by target index.
template <Toolkit T>
class StoredControls {
public:
    using Toolkit = T;
    using TLabel = typename T::TLabel;
    using TMemo = typename T::TMemo;
    using TSpeedButton = typename T::TSpeedButton;
    using TImage = typename T::TImage;
    using TTimer = typename T::TTimer;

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

    const lesson::TargetArray<TImage*>& Images() const { return m_images; }

protected:
    // Creates the controls with the properties the description stores, in the
    // order it creates them, which is also their stacking order (a later one
    // over an earlier one; the text boxes are windows and lie above all). The
    // timers' ticks go to owner's handlers; clicks and presses, which each
    // toolkit reports its own way, are for the owner to bind.
    //
    // make creates one control of each kind on the window: Label(left, top,
    // caption), Image(left, top, width, height), SpeedButton(left, top, width,
    // height, enabled), Memo(left, top, width, height, text), Timer(interval).
    template <class Form, class Make>
    void BuildStoredControls(Form& owner, Make&& make)
    {
        Label1 = make.Label(424, 96, T::TextOf("Label1"));
        Label2 = make.Label(424, 120, T::TextOf("Label2"));
        Label3 = make.Label(424, 144, T::TextOf("Label3"));
        Label4 = make.Label(424, 168, T::TextOf("Label4"));
        Label5 = make.Label(432, 192, T::TextOf("Label5"));
        Label6 = make.Label(432, 216, T::TextOf("Label6"));
        Label7 = make.Label(432, 248, T::TextOf("Label7"));
        Label8 = make.Label(72, 288, T::TextOf("Label8"));
        // A font of its own: the window's, in red.
        Label8->SetFontColor(T::ColorOf(clRed));
        Label9 = make.Label(440, 304, T::TextOf("Label9"));

        Image1 = make.Image(536, 120, 41, 37);
        Image2 = make.Image(536, 168, 41, 41);
        Image3 = make.Image(536, 224, 41, 41);
        Image4 = make.Image(536, 280, 41, 41);
        Image5 = make.Image(536, 327, 41, 33);
        Image6 = make.Image(536, 384, 41, 33);
        Image7 = make.Image(536, 424, 41, 33);
        TImage* const images[] = { Image1, Image2, Image3, Image4, Image5, Image6, Image7 };
        for (int i = 1; i <= lesson::TargetCount; ++i)
            m_images[i] = images[i - 1];

        SpeedButton1 = make.SpeedButton(104, 504, 23, 22, true);
        SpeedButton2 = make.SpeedButton(139, 504, 23, 22, false);
        SpeedButton3 = make.SpeedButton(168, 504, 23, 22, false);
        SpeedButton4 = make.SpeedButton(200, 504, 23, 22, true);
        SpeedButton5 = make.SpeedButton(232, 504, 23, 22, false);

        Memo1 = make.Memo(72, 24, 185, 89, T::TextOf("Memo1"));
        Memo2 = make.Memo(72, 160, 185, 89, T::TextOf("Memo2"));
        // For assistive technology: the boxes are named after their headings,
        // without the colons, and the headings point to their boxes.
        Memo1->SetAccessibleName(T::TextOf("Váš úkol"));
        Memo2->SetAccessibleName(T::TextOf("Komentář"));
        Label1->SetFocusControl(*Memo1);
        Label9->SetFocusControl(*Memo2);
        // The prompts and verdicts are read out as they come.
        Memo2->SetAnnounced();

        Timer1 = make.Timer(50);
        Timer2 = make.Timer(5);
        Timer3 = make.Timer(1000);
        Timer4 = make.Timer(100);
        Timer1->OnTimer = [&owner] { owner.Timer1Timer(); };
        Timer2->OnTimer = [&owner] { owner.Timer2Timer(); };
        Timer3->OnTimer = [&owner] { owner.Timer3Timer(); };
        Timer4->OnTimer = [&owner] { owner.Timer4Timer(); };
        // The only timer the description stores enabled.
        Timer4->Start();
    }

    lesson::TargetArray<TImage*> m_images;
};

}
