#include "window/toolkit/Image.h"

#include "window/toolkit/Application.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : TControl(parent)
{
    setAutoFillBackground(false);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas()
{
    if (!m_canvas) {
        m_picture = QImage(width(), height(), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
        m_canvas = std::make_unique<TCanvas>(&m_picture);
        m_canvas->OnChange = [this](const QRect& rect) { update(rect); };
        update();
    }
    return *m_canvas;
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!HasPicture() || m_picture.isNull())
        return;
    const QRect area = event->rect() & m_picture.rect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(area.topLeft(), m_picture, area);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A copy, so a handler that replaces OnMouseDown does not destroy itself.
    const auto handler = OnMouseDown;
    Application::Dispatch(handler);
}
