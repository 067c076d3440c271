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
    SetCaption(form::StoredCaption);
    m_width = form::StoredClientWidth;
    m_height = form::StoredClientHeight + CaptionBarHeight;
    hm_page_set_window_size(m_width, m_height, CaptionBarHeight);
    m_surface = Own<TControl>(PageWindowCanvas, 0, 0, 0, 0);
    hm_page_create_picture(m_surface->Id(), m_width, m_height - CaptionBarHeight);
    m_canvas = TCanvas(m_surface->Id());

    // Creates the window's controls, each owned by the window.
    struct PageControls {
        TForm1& window;

        TLabel* Label(int left, int top, const std::string& caption) const
        {
            return window.Own<TLabel>(left, top, caption);
        }
        TImage* Image(int left, int top, int width, int height) const
        {
            return window.Own<TImage>(left, top, width, height);
        }
        TSpeedButton* SpeedButton(int left, int top, int width, int height, bool enabled) const
        {
            return window.Own<TSpeedButton>(left, top, width, height, enabled);
        }
        TMemo* Memo(int left, int top, int width, int height, const std::string& text) const
        {
            return window.Own<TMemo>(left, top, width, height, text);
        }
        TTimer* Timer(int interval) const { return window.Own<TTimer>(interval); }
    };
    BuildStoredControls(*this, PageControls { *this });

    Label8->SetAnnounced();
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        m_images[i]->OnMouseDown = [this, i](bool fromKeyboard) {
            // A key chooses only a target the pupil can see.
            if (!fromKeyboard || m_images[i]->Reachable())
                ImageMouseDown(i);
        };
    }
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
        if (fromKeyboard || fromTarget) {
            // The focus speaks the passing numbers, each heard only once; the new
            // prompt would cut the first of them short, so it is left to Komentář.
            Memo2->ForgoAnnouncement();
            m_keyboard.FollowPassingTarget();
        }
    };
    // Start-up and every new assignment read the pictures as they are at that moment.
    SpeedButton4->ReadFilesBeforeClick(ButtonPictureFiles());
    Application::ReadFilesBeforeCreate(ButtonPictureFiles());

    m_keyboard.SetChain({ Memo1, Memo2, SpeedButton4, SpeedButton3, SpeedButton1, SpeedButton2, SpeedButton5,
                            Image1, Image2, Image3, Image4, Image5, Image6, Image7 },
        Memo2, [this] { return Timer2->Running(); });
    Application::OnIdle = [this] { m_keyboard.Maintain(); };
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
