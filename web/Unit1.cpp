#include "web/Unit1.h"

#include "web/toolkit/Application.h"
#include "web/toolkit/Colors.h"
#include "web/toolkit/Page.h"

TForm1* Form1 = nullptr;

namespace {

// A page has no window frame: the page draws the caption bar, and the client
// area is what lies below it.
constexpr int CaptionBarHeight = 30;

// Origin of the layout that ResetLayout computes; 0 until its first run.
int LayoutTop = 0;
int LayoutLeft = 0;

}

const std::vector<std::string>& ButtonPictureFiles()
{
    static const std::vector<std::string> files { "Pocatek.bmp", "KrokZpet.bmp", "Spustit.bmp", "Zastavit.bmp", "KrokVpred.bmp" };
    return files;
}

TForm1::TForm1(lesson::LessonState& state, lesson::RandomSource& random)
    : m_state(state)
    , m_random(random)
{
    Form1 = this;
    BuildControls();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

template <typename Control, typename... Args>
Control* TForm1::Own(Args&&... args)
{
    auto control = std::make_unique<Control>(std::forward<Args>(args)...);
    Control* raw = control.get();
    m_components.push_back(std::move(control));
    return raw;
}

void TForm1::BuildControls()
{
    SetCaption("Form1");
    m_width = 792;
    m_height = 566 + CaptionBarHeight;
    hm_page_set_window_size(m_width, m_height, CaptionBarHeight);
    m_surface = Own<TControl>(PageWindowCanvas, 0, 0, 0, 0);
    hm_page_create_picture(m_surface->Id(), m_width, m_height - CaptionBarHeight);
    m_canvas = TCanvas(m_surface->Id());

    Label1 = Own<TLabel>(424, 96, "Label1");
    Label2 = Own<TLabel>(424, 120, "Label2");
    Label3 = Own<TLabel>(424, 144, "Label3");
    Label4 = Own<TLabel>(424, 168, "Label4");
    Label5 = Own<TLabel>(432, 192, "Label5");
    Label6 = Own<TLabel>(432, 216, "Label6");
    Label7 = Own<TLabel>(432, 248, "Label7");
    Label8 = Own<TLabel>(72, 288, "Label8");
    Label8->SetFontColor(clRed);
    Label8->SetAnnounced();
    Label9 = Own<TLabel>(440, 304, "Label9");

    struct StoredImage {
        int top;
        int height;
    };
    const StoredImage images[] = { { 120, 37 }, { 168, 41 }, { 224, 41 }, { 280, 41 }, { 327, 33 }, { 384, 33 }, { 424, 33 } };
    TImage** fields[] = { &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7 };
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        TImage* image = Own<TImage>(536, images[i - 1].top, 41, images[i - 1].height);
        image->OnMouseDown = [this, i](bool fromKeyboard) {
            // A key chooses only a target the pupil can see.
            if (!fromKeyboard || m_images[i]->Reachable())
                ImageMouseDown(i);
        };
        *fields[i - 1] = image;
        m_images[i] = image;
    }

    SpeedButton1 = Own<TSpeedButton>(104, 504, 23, 22, true);
    SpeedButton2 = Own<TSpeedButton>(139, 504, 23, 22, false);
    SpeedButton3 = Own<TSpeedButton>(168, 504, 23, 22, false);
    SpeedButton4 = Own<TSpeedButton>(200, 504, 23, 22, true);
    SpeedButton5 = Own<TSpeedButton>(232, 504, 23, 22, false);
    SpeedButton1->OnClick = [this](bool fromKeyboard) {
        SpeedButton1Click();
        if (fromKeyboard)
            m_keyboard.FocusFirstTargetInSight();
    };
    SpeedButton2->OnClick = [this](bool) { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this](bool) { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this](bool) { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this](bool fromKeyboard) {
        const bool fromTarget = m_keyboard.FocusOnTarget();
        SpeedButton5Click();
        if (fromKeyboard || fromTarget)
            m_keyboard.FollowPassingTarget();
    };
    // Start-up and every new assignment read the pictures as they are at that moment.
    SpeedButton4->ReadFilesBeforeClick(ButtonPictureFiles());
    Application::ReadFilesBeforeCreate(ButtonPictureFiles());

    Memo1 = Own<TMemo>(72, 24, 185, 89, "Memo1");
    Memo1->SetAccessibleName("Váš úkol");
    Memo2 = Own<TMemo>(72, 160, 185, 89, "Memo2");
    Memo2->SetAccessibleName("Komentář");
    Label1->SetFocusControl(*Memo1);
    Label9->SetFocusControl(*Memo2);

    m_keyboard.SetChain({ Memo1, Memo2, SpeedButton4, SpeedButton3, SpeedButton1, SpeedButton2, SpeedButton5,
                            Image1, Image2, Image3, Image4, Image5, Image6, Image7 },
        Memo2, [this] { return Timer2->Running(); });
    Application::OnIdle = [this] { m_keyboard.Maintain(); };

    Timer1 = Own<TTimer>(50);
    Timer2 = Own<TTimer>(5);
    Timer3 = Own<TTimer>(1000);
    Timer4 = Own<TTimer>(100);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    Timer4->OnTimer = [this] { Timer4Timer(); };
    Timer4->Start();
}

void TForm1::FormCreate() { m_flow.FormCreate(); }
void TForm1::Timer1Timer() { m_flow.Timer1Timer(); }
void TForm1::Timer2Timer() { m_flow.Timer2Timer(); }
void TForm1::SpeedButton1Click() { m_flow.SpeedButton1Click(); }
void TForm1::ImageMouseDown(int target) { m_flow.ImageMouseDown(target); }
void TForm1::SpeedButton2Click() { m_flow.SpeedButton2Click(); }
void TForm1::Timer3Timer() { m_flow.Timer3Timer(); }
void TForm1::SpeedButton5Click() { m_flow.SpeedButton5Click(); }
void TForm1::SpeedButton4Click() { m_flow.SpeedButton4Click(); }
void TForm1::SpeedButton3Click() { m_flow.SpeedButton3Click(); }
void TForm1::Timer4Timer() { m_ticker.CreditStep(Canvas(), Width(), Height()); }

void TForm1::SetCaption(const std::string& caption)
{
    hm_page_set_caption(caption.c_str());
}

void TForm1::SetOuterSize(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    hm_page_set_window_size(width, height, CaptionBarHeight);
}

// --- What the lesson sees ---------------------------------------------------

lesson::MemoControl& LessonWindowPort::Memo1() { return *m_form.Memo1; }
lesson::MemoControl& LessonWindowPort::Memo2() { return *m_form.Memo2; }
lesson::LabelControl& LessonWindowPort::Label8() { return *m_form.Label8; }
lesson::ButtonControl& LessonWindowPort::SpeedButton1() { return *m_form.SpeedButton1; }
lesson::ButtonControl& LessonWindowPort::SpeedButton5() { return *m_form.SpeedButton5; }
lesson::TimerControl& LessonWindowPort::Timer1() { return *m_form.Timer1; }
lesson::TimerControl& LessonWindowPort::Timer2() { return *m_form.Timer2; }
lesson::TimerControl& LessonWindowPort::Timer3() { return *m_form.Timer3; }
void LessonWindowPort::ResetLayout() { ::ResetLayout(); }
void LessonWindowPort::PrepareTargetPictures() { m_form.Targets().PrepareTargetPictures(); }
void LessonWindowPort::DrawDiscs() { m_form.Targets().DrawDiscs(); }
void LessonWindowPort::WriteNumbers() { m_form.Targets().WriteNumbers(); }
void LessonWindowPort::RedrawNumbers() { m_form.Targets().RedrawNumbers(); }
void LessonWindowPort::MarkTarget(int target) { m_form.Targets().MarkTarget(target); }
void LessonWindowPort::PlaceTargets() { m_form.Targets().PlaceTargets(); }

// --- Layout -----------------------------------------------------------------

void ResetLayout()
{
    TForm1& f = *Form1;
    f.SetCaption("Hledání maxima");
    f.SetOuterSize(800, 600);
    LayoutTop = 51;
    LayoutLeft = 51;
    f.SpeedButton1->SetEnabled(true);
    f.Label1->SetFontBold(true);
    f.Label1->SetFontPointSize(12);
    f.Label1->SetCaption("Váš úkol:");
    f.Label1->SetTop(LayoutTop - 20);
    f.Label1->SetLeft(LayoutLeft + 425);
    f.Label2->SetFontBold(true);
    f.Label2->SetFontColor(clBlue);
    f.Label2->SetCaption("");
    for (TLabel* label : { f.Label3, f.Label4, f.Label5, f.Label6, f.Label7 })
        label->SetCaption("");
    f.Label9->SetFontBold(true);
    f.Label9->SetLeft(LayoutLeft - 40);
    f.Label9->SetCaption("Komentář:");
    f.Label6->SetLeft(218);
    f.Label6->SetTop(560);
    f.Label7->SetLeft(f.Label6->Left() + 75);
    f.Label7->SetTop(f.Label6->Top());
    f.Label8->Hide();
    f.Label8->SetFontColor(clRed);
    f.Label8->SetTop(3);
    f.Random().Randomize();
    f.Memo1->SetTop(LayoutTop);
    f.Memo1->SetLeft(LayoutLeft + 425);
    f.Memo1->SetWidth(270);
    f.Memo1->SetHeight(336);
    for (TSpeedButton* button : { f.SpeedButton1, f.SpeedButton2, f.SpeedButton3, f.SpeedButton4, f.SpeedButton5 }) {
        button->SetWidth(33);
        button->SetHeight(33);
    }
    f.SpeedButton4->SetLeft(LayoutLeft - 3);
    const int rowLeft = f.SpeedButton4->Left();
    const int buttonWidth = f.SpeedButton4->Width();
    f.SpeedButton3->SetLeft(rowLeft + 1 * buttonWidth);
    f.SpeedButton1->SetLeft(rowLeft + 2 * buttonWidth);
    f.SpeedButton2->SetLeft(rowLeft + 3 * buttonWidth);
    f.SpeedButton5->SetLeft(rowLeft + 4 * buttonWidth);
    f.SpeedButton4->SetTop(520);
    for (TSpeedButton* button : { f.SpeedButton1, f.SpeedButton2, f.SpeedButton3, f.SpeedButton5 })
        button->SetTop(f.SpeedButton4->Top());
    const std::vector<std::string>& pictures = ButtonPictureFiles();
    f.SpeedButton4->LoadPictureFromFile(pictures[0]);
    f.SpeedButton3->LoadPictureFromFile(pictures[1]);
    f.SpeedButton1->LoadPictureFromFile(pictures[2]);
    f.SpeedButton2->LoadPictureFromFile(pictures[3]);
    f.SpeedButton5->LoadPictureFromFile(pictures[4]);
    f.SpeedButton5->SetShowHint(true);
    f.SpeedButton5->SetHint("Přechod na další úlohu");
    f.SpeedButton4->SetShowHint(true);
    f.SpeedButton4->SetHint("Nové zadání");
    f.SpeedButton3->SetShowHint(true);
    f.SpeedButton3->SetHint("Nevyužito");
    f.SpeedButton2->SetShowHint(true);
    f.SpeedButton2->SetHint("Nevyužito");
    f.SpeedButton1->SetShowHint(true);
    f.SpeedButton1->SetHint("Spustit úlohu");
    f.Label9->SetTop(f.SpeedButton4->Top() - 75);
    f.Memo2->SetLeft(LayoutLeft - 40);
    f.Memo2->SetHeight(50);
    f.Memo2->SetWidth(736);
    f.Memo2->SetTop(f.Label9->Top() + 20);
}
