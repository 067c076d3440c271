#include "window/toolkit/SpeedButton.h"

#include "window/toolkit/Application.h"
#include "window/toolkit/BitmapFile.h"
#include "window/toolkit/Canvas.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// Pixels darker than this (of 255) make up the embossed glyph of a disabled button.
constexpr int EmbossGrayLimit = 192;

QImage Tinted(const QImage& mask, const QColor& color)
{
    QImage tinted = mask;
    QPainter painter(&tinted);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), color);
    return tinted;
}

// The bitmap has one resolution; on a denser screen each of its pixels becomes a
// block of device pixels (nearest neighbour), so the picture stays crisp.
QImage AtRatio(const QImage& image, qreal ratio)
{
    QImage scaled = image.scaled(DeviceSize(image.size(), ratio), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

}

TSpeedButton::TSpeedButton(QWidget* parent) : TControl(parent)
{
    setAutoFillBackground(false);
    // Reached by Tab only: a click must not leave a focus on a flat button.
    setFocusPolicy(Qt::TabFocus);
    // Hover look and hints need the pointer's moves without a button held.
    setMouseTracking(true);
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(HintPauseMs);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { ShowHintNow(); });
}

void TSpeedButton::LoadPictureFromFile(const QString& bareName)
{
    LoadPictureFromBytes(ReadPictureFile(bareName));
}

void TSpeedButton::LoadPictureFromBytes(const QByteArray& bytes)
{
    ButtonPicture loaded = DecodeButtonPicture(bytes, QSize(Width(), Height()));

    // As VCL does for a glyph: the bottom-left pixel's colour is the transparent one.
    QImage glyph = loaded.Visible;
    QImage mask(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        auto* maskLine = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if (line[x] == loaded.TransparentColor) {
                line[x] = qRgba(0, 0, 0, 0);
            } else if (qAlpha(line[x]) != 0 && qGray(line[x]) < EmbossGrayLimit) {
                maskLine[x] = qRgba(0, 0, 0, 255);
            }
        }
    }
    m_picture = std::move(loaded.Visible);
    m_pictureOrigin = loaded.Origin;
    m_bitmapSize = loaded.BitmapSize;
    m_glyph = std::move(glyph);
    m_embossMask = std::move(mask);
    m_shown = {};
    update();
}

void TSpeedButton::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!m_enabled)
        m_pressed = false;
    update();
    QAccessible::State changed;
    changed.disabled = true;
    TellStateChange(changed);
}

void TSpeedButton::Click()
{
    if (!m_enabled)
        return;
    // A copy, so a handler that replaces OnClick does not destroy itself.
    const auto handler = OnClick;
    Application::Dispatch(handler, this);
}

void TSpeedButton::SetShowHint(bool showHint)
{
    m_showHint = showHint;
    if (!HintWanted())
        CancelHint();
}

void TSpeedButton::SetHint(const QString& hint)
{
    const bool renamed = hint != m_hint;
    m_hint = hint;
    // The hint is the button's name for assistive technology.
    if (renamed && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (!HintWanted())
        CancelHint();
}

void TSpeedButton::RestartHintTimer()
{
    if (HintWanted() && !m_hintShown)
        m_hintTimer.start();
}

void TSpeedButton::CancelHint()
{
    m_hintTimer.stop();
    if (m_hintShown && QToolTip::isVisible() && QToolTip::text() == m_hint)
        QToolTip::hideText();
    m_hintShown = false;
}

void TSpeedButton::ShowHintNow()
{
    if (!HintWanted() || !m_hovered)
        return;
    QToolTip::showText(m_lastGlobalPos, m_hint, this, rect(), HintHidePauseMs);
    m_hintShown = true;
}

bool TSpeedButton::event(QEvent* event)
{
    // The hint has its own timing; Qt's tooltip must not show it a second time.
    if (event->type() == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TSpeedButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    m_lastGlobalPos = event->globalPosition().toPoint();
    RestartHintTimer();
    update();
}

void TSpeedButton::leaveEvent(QEvent*)
{
    m_hovered = false;
    CancelHint();
    update();
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    m_lastGlobalPos = event->globalPosition().toPoint();
    if (!m_hovered && rect().contains(event->position().toPoint())) {
        // An Enter can be missed when the button appears under a resting pointer.
        m_hovered = true;
        update();
    }
    if (m_pressed) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != m_pressInside) {
            m_pressInside = inside;
            update();
        }
    } else if (m_hovered) {
        RestartHintTimer();
    }
}

void TSpeedButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    CancelHint();
    if (event->button() == Qt::LeftButton && m_enabled) {
        m_pressed = true;
        m_pressInside = true;
        update();
    }
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint()))
        Click();
}

void TSpeedButton::keyPressEvent(QKeyEvent* event)
{
    PressOnKey(event, [this] { Click(); });
}

void TSpeedButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_shown = {};
}

const TSpeedButton::ShownGlyph& TSpeedButton::Shown(qreal ratio) const
{
    if (!qFuzzyCompare(m_shown.ratio, ratio)) {
        m_shown.ratio = ratio;
        m_shown.glyph = AtRatio(m_glyph, ratio);
        m_shown.embossLight = AtRatio(Tinted(m_embossMask, palette().color(QPalette::Light)), ratio);
        m_shown.embossDark = AtRatio(Tinted(m_embossMask, palette().color(QPalette::Dark)), ratio);
    }
    return m_shown;
}

void TSpeedButton::DrawDisabledGlyph(QPainter& painter, QPoint at) const
{
    const ShownGlyph& shown = Shown(PictureRatio());
    // One logical pixel down and right, and never less than a device pixel.
    const qreal step = std::max<qreal>(1.0, 1.0 / PictureRatio());
    painter.drawImage(QPointF(at) + QPointF(step, step), shown.embossLight);
    painter.drawImage(at, shown.embossDark);
}

qreal TSpeedButton::PictureRatio() const
{
    return devicePixelRatioF() * ZoomOf(this).Factor;
}

// Drawn in logical pixels, scaled by the window's zoom on top of the screen's
// ratio: the border and the emboss come out as they would at a scale factor of
// both, and the picture at its own ratio lands on the device pixels one to one.
void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const qreal factor = ZoomOf(this).Factor;
    if (factor != 1.0)
        painter.scale(factor, factor);

    const bool down = m_enabled && m_pressed && m_pressInside;
    if (m_enabled && (m_hovered || down) && Width() > 1 && Height() > 1) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const int right = Width() - 1;
        const int bottom = Height() - 1;
        painter.setPen(down ? dark : light);
        painter.drawLine(0, 0, right - 1, 0);
        painter.drawLine(0, 0, 0, bottom - 1);
        painter.setPen(down ? light : dark);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    }

    if (m_glyph.isNull())
        return;
    QPoint at = QPoint((Width() - m_bitmapSize.width()) / 2, (Height() - m_bitmapSize.height()) / 2) + m_pictureOrigin;
    if (down)
        at += QPoint(1, 1);
    if (m_enabled)
        painter.drawImage(at, Shown(PictureRatio()).glyph);
    else
        DrawDisabledGlyph(painter, at);
}
