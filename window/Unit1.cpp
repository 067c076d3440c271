#include "window/Unit1.h"

#include "form/Layout.h"
#include "window/Fonts.h"
#include "window/toolkit/Application.h"
#include "window/toolkit/Colors.h"
#include "window/toolkit/FramePacer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

TForm1* Form1 = nullptr;

namespace {

QFont WindowFont()
{
    return TahomaFont(11);
}

// A clear image on pages the system hands out only when first written, so
// the parts of the window's surface nothing is drawn on cost no memory.
QImage ClearImage(QSize size)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    // calloc hands a block this large out as fresh zero pages, never written.
    void* pixels = std::calloc(std::size_t(std::max<qsizetype>(bytesPerLine * size.height(), 1)), 1);
    if (!pixels)
        throw std::bad_alloc();
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine,
        QImage::Format_ARGB32_Premultiplied, [](void* block) { std::free(block); }, pixels);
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

void TForm1::BuildControls()
{
    setWindowTitle(QtToolkit::TextOf(form::StoredCaption));
    setFont(WindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, clBtnFace());
    setPalette(colours);
    resize(form::StoredClientWidth, form::StoredClientHeight);
    // The paint covers all it is given (the window's colour, the surface over
    // it), so Qt need not fill the window's background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A passing run moves a picture every 5 ms; the screen shows every 16.7 ms.
    new FramePacer(this);
    m_canvas.Font = font();
    m_canvas.FontColor = clWindowText();
    // What the ticker types goes straight to the screen, as on a window's
    // canvas; no repaint is queued for it.
    m_canvas.OnChange = [this](const QRect& rect) { repaint(rect); };

    // Creates the window's controls, each in its own place on the window.
    struct WindowControls {
        QWidget* window;

        TLabel* Label(int left, int top, const QString& caption) const
        {
            auto* label = new TLabel(window);
            label->move(left, top);
            label->SetCaption(caption);
            return label;
        }
        TImage* Image(int left, int top, int width, int height) const
        {
            auto* image = new TImage(window);
            image->setGeometry(left, top, width, height);
            return image;
        }
        TSpeedButton* SpeedButton(int left, int top, int width, int height, bool enabled) const
        {
            auto* button = new TSpeedButton(window);
            button->setGeometry(left, top, width, height);
            button->SetEnabled(enabled);
            return button;
        }
        TMemo* Memo(int left, int top, int width, int height, const QString& text) const
        {
            auto* memo = new TMemo(window);
            memo->setGeometry(left, top, width, height);
            memo->SetText(text.toStdString());
            return memo;
        }
        TTimer* Timer(int interval) const
        {
            auto* timer = new TTimer(window);
            timer->SetInterval(interval);
            return timer;
        }
    };
    BuildStoredControls(*this, WindowControls { this });

    // Its own font, which later changes of the window's leave alone.
    Label8->setFont(WindowFont());
    Label8->SetAlerting(true);
    for (int i = 1; i <= lesson::TargetCount; ++i)
        m_images[i]->OnMouseDown = [this, i] { ImageMouseDown(i); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    // The text boxes are windows of their own and always lie above the other controls.
    Memo1->raise();
    Memo2->raise();
    setTabOrder(Memo1, Memo2);
    m_focus.BuildChain();
}

// Every handler runs in a KeyboardFocus::Handling, so a focus on a control that
// the handler disabled or sent out of sight moves on.

void TForm1::FormCreate()
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.FormCreate();
}

void TForm1::Timer1Timer()
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.Timer1Timer();
}

// The focus rides along with the passing target, so that Space or Enter always
// chooses the target in sight and never presses a button by mistake.
void TForm1::Timer2Timer()
{
    const KeyboardFocus::Handling handling(m_focus);
    const bool onTarget = m_focus.OnTarget();
    m_flow.Timer2Timer();
    if (onTarget)
        m_focus.ToPassingTargetOrVerdict();
}

// Pressed from the keyboard, the start button would leave the focus to the
// next button of the row, SpeedButton5, which a second key press would start.
void TForm1::SpeedButton1Click()
{
    const KeyboardFocus::Handling handling(m_focus);
    const bool pressedWithFocus = m_focus.Holds(SpeedButton1);
    m_flow.SpeedButton1Click();
    if (pressedWithFocus)
        m_focus.ToFirstTargetInSight();
}

void TForm1::ImageMouseDown(int target)
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.ImageMouseDown(target);
}

void TForm1::SpeedButton2Click()
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.SpeedButton2Click();
}

void TForm1::Timer3Timer()
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.Timer3Timer();
}

void TForm1::SpeedButton5Click()
{
    const KeyboardFocus::Handling handling(m_focus);
    const bool pressedWithFocus = m_focus.Holds(SpeedButton5);
    m_flow.SpeedButton5Click();
    if (pressedWithFocus)
        m_focus.ToPassingTargetOrVerdict();
}

void TForm1::SpeedButton4Click()
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.SpeedButton4Click();
}

void TForm1::SpeedButton3Click()
{
    const KeyboardFocus::Handling handling(m_focus);
    m_flow.SpeedButton3Click();
}

void TForm1::Timer4Timer() { m_ticker.CreditStep(Canvas(), Width(), Height()); }

bool TForm1::focusNextPrevChild(bool next)
{
    m_focus.Step(next);
    return true;
}

int TForm1::Width() const
{
    return frameGeometry().width();
}

int TForm1::Height() const
{
    return frameGeometry().height();
}

void TForm1::SetOuterSize(int width, int height)
{
    m_outerSize = QSize(width, height);
    ApplyOuterSize();
}

QMargins TForm1::FrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// The frame is known only once a window manager has framed the window, so an
// outer size set before that is applied once more when the frame shows up.
void TForm1::ApplyOuterSize()
{
    const QMargins frame = FrameMargins();
    resize(m_outerSize.width() - frame.left() - frame.right(), m_outerSize.height() - frame.top() - frame.bottom());
    m_outerSizeAwaitsFrame = frame.isNull();
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    const bool mayHaveBeenFramed = event->type() == QEvent::Move || event->type() == QEvent::Show;
    if (m_outerSizeAwaitsFrame && mayHaveBeenFramed && !FrameMargins().isNull())
        ApplyOuterSize();
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        FollowPixelRatio();
    return handled;
}

void TForm1::FollowPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    bool redraw = false;
    for (int i = 1; i <= lesson::TargetCount; ++i)
        redraw = m_images[i]->SetPixelRatio(ratio) || redraw;
    if (redraw)
        m_targets.RedrawPictures();
    // What the ticker drew is gone, as after any repaint; it comes back as the ticker passes.
    if (!qFuzzyCompare(m_surface.devicePixelRatio(), ratio)) {
        m_surface = QImage();
        CoverClientArea();
        update();
    }
}

TCanvas& TForm1::Canvas()
{
    CoverClientArea();
    return m_canvas;
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // A window made smaller may leave a focused target out of sight.
    const KeyboardFocus::Handling handling(m_focus);
    QWidget::resizeEvent(event);
    // A resize repaints the whole window, and a repaint wipes what the ticker
    // drew; it types its line again at the place the new size gives.
    if (event->oldSize().isValid() && event->oldSize() != event->size()) {
        m_surface = QImage();
        update();
    }
    CoverClientArea();
}

// The surface covers the client area at the screen's device pixels, so the
// ticker's characters are as sharp as the window's own text. It starts clear on
// pages that cost no memory until written, and when it grows only the rows
// something was drawn on are copied.
void TForm1::CoverClientArea()
{
    const qreal ratio = m_surface.isNull() ? devicePixelRatioF() : m_surface.devicePixelRatio();
    const QSize needed = DeviceSize(size(), ratio);
    if (m_surface.width() >= needed.width() && m_surface.height() >= needed.height())
        return;
    QImage grown = ClearImage(m_surface.size().expandedTo(needed));
    grown.setDevicePixelRatio(ratio);
    const std::size_t rowBytes = std::size_t(m_surface.width()) * 4;
    for (int y = 0; y < m_surface.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(m_surface.constScanLine(y));
        if (std::any_of(row, row + m_surface.width(), [](QRgb pixel) { return pixel != 0; }))
            std::memcpy(grown.scanLine(y), row, rowBytes);
    }
    m_surface = std::move(grown);
}

// Where nothing has been drawn the surface is clear, and the window's colour shows.
void TForm1::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_surface.devicePixelRatio();
    painter.fillRect(area, clBtnFace());
    painter.drawImage(QRectF(area), m_surface,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

// --- Start-up and layout ----------------------------------------------------

std::unique_ptr<TForm1> CreateForm(lesson::LessonState& state, lesson::RandomSource& random)
{
    auto form = std::make_unique<TForm1>(state, random);
    TForm1* created = form.get();
    Application::Dispatch([created] { created->FormCreate(); });
    return form;
}

void ResetLayout() { form::ResetLayoutOn(*Form1); }
