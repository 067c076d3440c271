#include "window/toolkit/Image.h"

#include "window/toolkit/Application.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : TControl(parent)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::TabFocus);
}

TImage::~TImage() = default;

QImage TImage::BlankPicture(QSize logicalSize, qreal ratio) const
{
    QImage picture(DeviceSize(logicalSize, ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}

TCanvas& TImage::Canvas()
{
    if (!m_canvas) {
        m_pictureSize = size();
        m_picture = BlankPicture(m_pictureSize, devicePixelRatioF());
        m_canvas = std::make_unique<TCanvas>(&m_picture);
        m_canvas->OnChange = [this](const QRect& rect) { update(rect); };
        update();
    }
    return *m_canvas;
}

bool TImage::SetPixelRatio(qreal ratio)
{
    if (!HasPicture() || qFuzzyCompare(ratio, PixelRatio()))
        return false;
    m_picture = BlankPicture(m_pictureSize, ratio);
    update();
    return true;
}

bool TImage::InSight() const
{
    const QWidget* parent = parentWidget();
    return parent && parent->rect().intersects(geometry());
}

void TImage::Press()
{
    if (InSight())
        MouseDown();
}

void TImage::MouseDown()
{
    // A copy, so a handler that replaces OnMouseDown does not destroy itself.
    const auto handler = OnMouseDown;
    Application::Dispatch(handler, this);
}

void TImage::SetMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    QAccessible::State changed;
    changed.checked = true;
    TellStateChange(changed);
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!HasPicture() || m_picture.isNull())
        return;
    const QRect area = event->rect() & QRect(QPoint(0, 0), m_pictureSize);
    if (area.isEmpty())
        return;
    QPainter painter(this);
    const qreal ratio = PixelRatio();
    painter.drawImage(QRectF(area), m_picture,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    MouseDown();
}

void TImage::keyPressEvent(QKeyEvent* event)
{
    if (!Pressable()) {
        QWidget::keyPressEvent(event);
        return;
    }
    PressOnKey(event, [this] { Press(); });
}

// Only a change between in sight and out of sight is told, never a mere move:
// a passing target moves every few milliseconds.
void TImage::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const bool inSight = InSight();
    if (inSight == m_wasInSight)
        return;
    m_wasInSight = inSight;
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, inSight ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&shown);
    }
}
