#include "web/Unit1.h"

#include "form/Layout.h"
#include "web/toolkit/Application.h"

#include <string>
#include <vector>

TForm1* Form1 = nullptr;

TForm1::TForm1(lesson::LessonState& state, lesson::RandomSource& random)
    : TForm(form::StoredClientWidth, form::StoredClientHeight)
    , m_state(state)
    , m_random(random)
{
    Form1 = this;
    BuildControls();
}

TForm1::~TForm1()
{
    if (Form1 == this) {
        Form1 = nullptr;
        Application::OnHandled = nullptr;
    }
}

void TForm1::BuildControls()
{
    BuildStoredControls(*this);
    // Start-up and every new assignment read the pictures as they are at that
    // moment; the page fetches them before the handler that reads them.
    const std::vector<std::string> pictures(form::ButtonPictureFiles.begin(), form::ButtonPictureFiles.end());
    SpeedButton4->ReadFilesBeforeClick(pictures);
    Application::ReadFilesBeforeCreate(pictures);

    const auto chain = TabChain();
    std::vector<const TControl*> order;
    for (const auto& stop : chain)
        order.push_back(stop.Control);
    SetTabOrder(order);
    m_focus.SetChain(chain, *Memo2, *SpeedButton1, *SpeedButton5, *Timer2);
    Application::OnHandled = [this](const TComponent* sender) { m_focus.Handled(sender); };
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
