#include "window/Unit1.h"

#include "window/Fonts.h"
#include "window/toolkit/Application.h"
#include "window/toolkit/Colors.h"

#include <QResizeEvent>

TForm1* Form1 = nullptr;

namespace {

QFont WindowFont()
{
    return TahomaFont(11);
}

}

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
    setFont(WindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, clBtnFace());
    setPalette(colours);
    BuildStoredControls(*this);
    // Its own font, which later changes of the window's leave alone.
    Label8->setFont(WindowFont());
    // The text boxes are windows of their own and always lie above the other controls.
    Memo1->raise();
    Memo2->raise();
    setTabOrder(Memo1, Memo2);

    // The window gives the focus first to the instructions. The ring lies above
    // the pictures and buttons, below the text boxes.
    Memo1->setFocus(Qt::OtherFocusReason);
    m_ring = new FocusRing(this);
    m_ring->stackUnder(Memo1);
    m_focus.SetChain(TabChain(), *Memo2, *SpeedButton1, *SpeedButton5, *Timer2);
    Application::OnHandled = [this](const QObject* sender) {
        m_focus.Handled(sender);
        m_ring->Update();
    };
    OnPicturesMadeAnew = [this] { m_targets.RedrawPictures(); };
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

bool TForm1::focusNextPrevChild(bool next)
{
    m_ring->ShowCues();
    m_focus.Step(next);
    m_ring->Update();
    return true;
}

// A window made smaller may leave a focused target out of sight.
void TForm1::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    m_focus.Handled(nullptr);
}

std::unique_ptr<TForm1> CreateForm(lesson::LessonState& state, lesson::RandomSource& random)
{
    auto form = std::make_unique<TForm1>(state, random);
    TForm1* created = form.get();
    Application::Dispatch([created] { created->FormCreate(); });
    return form;
}
