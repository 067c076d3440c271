#include "web/Unit1.h"

#include "form/Layout.h"
#include "web/toolkit/Application.h"
#include "web/toolkit/Colors.h"
#include "web/toolkit/Page.h"

TForm1* Form1 = nullptr;

namespace {

// A page has no window frame: the page draws the caption bar, and the client
// area is what lies below it.
constexpr int CaptionBarHeight = 30;

const std::vector<std::string>& ButtonPictureFiles()
{
    static const std::vector<std::string> files(form::ButtonPictureFiles.begin(), form::ButtonPictureFiles.end());
    return files;
}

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

// --- Layout -----------------------------------------------------------------

void ResetLayout() { form::ResetLayoutOn(*Form1); }
