#include "window/toolkit/Form.h"

#include "window/toolkit/Application.h"
#include "window/toolkit/Colors.h"
#include "window/toolkit/FramePacer.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

namespace {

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

TForm::TForm(int clientWidth, int clientHeight, QWidget* owner, MonotonicClock clock)
    : QWidget(owner, owner ? Qt::Window : Qt::WindowFlags())
    , m_clock(std::move(clock))
{
    if (owner)
        setAttribute(Qt::WA_QuitOnClose, false);
    resize(clientWidth, clientHeight);
    // The paint covers all it is given (the window's colour, the surface over
    // it), so Qt need not fill the window's background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A passing run moves a picture every 5 ms; the screen shows every 16.7 ms.
    new FramePacer(this);
    m_canvas.Font = font();
    m_canvas.FontColor = clWindowText();
    // What is drawn on the surface goes straight to the screen, as on a
    // window's canvas; no repaint is queued for it.
    m_canvas.OnChange = [this](const QRect& rect) { repaint(rect); };
}

TLabel* TForm::MakeLabel(int left, int top, const QString& caption)
{
    auto* label = new TLabel(this);
    label->move(left, top);
    label->SetCaption(caption);
    return label;
}

TImage* TForm::MakeImage(int left, int top, int width, int height)
{
    auto* image = new TImage(this);
    image->setGeometry(left, top, width, height);
    return image;
}

TSpeedButton* TForm::MakeSpeedButton(int left, int top, int width, int height, bool enabled)
{
    auto* button = new TSpeedButton(this);
    button->setGeometry(left, top, width, height);
    button->SetEnabled(enabled);
    return button;
}

TMemo* TForm::MakeMemo(int left, int top, int width, int height, const QString& text)
{
    auto* memo = new TMemo(this);
    memo->setGeometry(left, top, width, height);
    memo->SetText(text.toStdString());
    return memo;
}

TTimer* TForm::MakeTimer(int interval)
{
    auto* timer = new TTimer(this, m_clock);
    timer->SetInterval(interval);
    return timer;
}

TButton* TForm::MakeButton(int left, int top, int width, int height, const QString& caption)
{
    auto* button = new TButton(this);
    button->setGeometry(left, top, width, height);
    button->SetCaption(caption);
    return button;
}

TRadioButton* TForm::MakeRadioButton(int left, int top, int width, int height, const QString& caption)
{
    auto* button = new TRadioButton(this);
    button->setGeometry(left, top, width, height);
    button->SetCaption(caption);
    return button;
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (OnClose)
        Application::Dispatch(OnClose, this);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    std::optional<form::Key> key;
    switch (event->key()) {
    case Qt::Key_Space: key = form::Key::Space; break;
    case Qt::Key_Home: key = form::Key::Home; break;
    case Qt::Key_Left: key = form::Key::Left; break;
    case Qt::Key_Right: key = form::Key::Right; break;
    default: break;
    }
    if (!OnKeyDown || !key || !plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Space toggles a run: once per press, not again while it is held.
    if (*key == form::Key::Space && event->isAutoRepeat())
        return;
    const auto handler = OnKeyDown;
    Application::Dispatch([&handler, key] { handler(*key); }, this);
}

int TForm::Width() const
{
    return frameGeometry().width();
}

int TForm::Height() const
{
    return frameGeometry().height();
}

void TForm::SetOuterSize(int width, int height)
{
    m_outerSize = QSize(width, height);
    ApplyOuterSize();
}

QMargins TForm::FrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// The frame is known only once a window manager has framed the window, so an
// outer size set before that is applied once more when the frame shows up.
void TForm::ApplyOuterSize()
{
    const QMargins frame = FrameMargins();
    resize(m_outerSize.width() - frame.left() - frame.right(), m_outerSize.height() - frame.top() - frame.bottom());
    m_outerSizeAwaitsFrame = frame.isNull();
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    const bool mayHaveBeenFramed = event->type() == QEvent::Move || event->type() == QEvent::Show;
    if (m_outerSizeAwaitsFrame && mayHaveBeenFramed && !FrameMargins().isNull())
        ApplyOuterSize();
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        FollowPixelRatio();
    return handled;
}

// The canvas writes in a copy of the window's font, taken whenever it is set.
void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_canvas.Font = font();
}

// Draws the pictures and the surface anew when the screen's device pixel ratio
// is not the one they were drawn at (another screen, or the first show).
void TForm::FollowPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    bool madeAnew = false;
    for (TImage* image : findChildren<TImage*>(Qt::FindDirectChildrenOnly))
        madeAnew = image->SetPixelRatio(ratio) || madeAnew;
    if (madeAnew && OnPicturesMadeAnew)
        OnPicturesMadeAnew();
    // What was drawn on the surface is gone, as after any repaint.
    if (!qFuzzyCompare(m_surface.devicePixelRatio(), ratio)) {
        m_surface = QImage();
        CoverClientArea();
        update();
    }
}

TCanvas& TForm::Canvas()
{
    CoverClientArea();
    return m_canvas;
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize repaints the whole window, and a repaint wipes what was drawn on
    // the surface.
    if (event->oldSize().isValid() && event->oldSize() != event->size()) {
        m_surface = QImage();
        update();
    }
    CoverClientArea();
}

// The surface covers the client area at the screen's device pixels, so what is
// drawn on it is as sharp as the window's own text. It starts clear on pages
// that cost no memory until written, and when it grows only the rows something
// was drawn on are copied.
void TForm::CoverClientArea()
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
void TForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_surface.devicePixelRatio();
    painter.fillRect(area, palette().color(QPalette::Window));
    painter.drawImage(QRectF(area), m_surface,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}
