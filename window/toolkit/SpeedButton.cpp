#include "window/toolkit/SpeedButton.h"

#include "window/toolkit/Application.h"
#include "window/toolkit/Errors.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The system's text for an error, without the trailing full stop Windows puts
// there, so it reads the same after "Cannot open file ...".
QString SystemErrorText(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    while (!text.isEmpty() && (text.back() == u'.' || text.back().isSpace()))
        text.chop(1);
    return text;
}

[[noreturn]] void ThrowOpenError(const QString& bareName, int error)
{
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                          .arg(QDir::current().absoluteFilePath(bareName), SystemErrorText(error)));
}

QByteArray ReadWholeFile(const QString& bareName)
{
    const QByteArray name = QFile::encodeName(bareName);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowOpenError(bareName, errno);

    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            ThrowOpenError(bareName, error);
        }
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    ::close(fd);
    return bytes;
}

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

}

TSpeedButton::TSpeedButton(QWidget* parent) : TControl(parent)
{
    setAutoFillBackground(false);
    // Hover look and hints need the pointer's moves without a button held.
    setMouseTracking(true);
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(HintPauseMs);
    connect(&m_hintTimer, &QTimer::timeout, this, [this] { ShowHintNow(); });
}

void TSpeedButton::LoadPictureFromFile(const QString& bareName)
{
    const QImage image = QImage::fromData(ReadWholeFile(bareName), "BMP");
    if (image.isNull())
        throw EInvalidGraphic("Bitmap image is not valid");

    // As VCL does for a glyph: the bottom-left pixel's colour is the transparent one.
    QImage glyph = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparentColor = glyph.pixel(0, glyph.height() - 1);
    QImage mask(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        auto* maskLine = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            if (line[x] == transparentColor) {
                line[x] = qRgba(0, 0, 0, 0);
            } else if (qAlpha(line[x]) != 0 && qGray(line[x]) < EmbossGrayLimit) {
                maskLine[x] = qRgba(0, 0, 0, 255);
            }
        }
    }
    m_picture = image;
    m_glyph = QPixmap::fromImage(glyph);
    m_embossMask = mask;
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
}

void TSpeedButton::SetShowHint(bool showHint)
{
    m_showHint = showHint;
    if (!HintWanted())
        CancelHint();
}

void TSpeedButton::SetHint(const QString& hint)
{
    m_hint = hint;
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
    if (m_enabled && rect().contains(event->position().toPoint())) {
        // A copy, so a handler that replaces OnClick does not destroy itself.
        const auto handler = OnClick;
        Application::Dispatch(handler);
    }
}

void TSpeedButton::DrawDisabledGlyph(QPainter& painter, QPoint at) const
{
    painter.drawImage(at + QPoint(1, 1), Tinted(m_embossMask, palette().color(QPalette::Light)));
    painter.drawImage(at, Tinted(m_embossMask, palette().color(QPalette::Dark)));
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));

    const bool down = m_enabled && m_pressed && m_pressInside;
    if (m_enabled && (m_hovered || down) && width() > 1 && height() > 1) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const int right = width() - 1;
        const int bottom = height() - 1;
        painter.setPen(down ? dark : light);
        painter.drawLine(0, 0, right - 1, 0);
        painter.drawLine(0, 0, 0, bottom - 1);
        painter.setPen(down ? light : dark);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    }

    if (m_glyph.isNull())
        return;
    QPoint at((width() - m_glyph.width()) / 2, (height() - m_glyph.height()) / 2);
    if (down)
        at += QPoint(1, 1);
    if (m_enabled)
        painter.drawPixmap(at, m_glyph);
    else
        DrawDisabledGlyph(painter, at);
}
