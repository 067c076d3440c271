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
    if (!canvas_) {
        picture_ = QImage(width(), height(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(&picture_);
        canvas_->OnChange = [this](const QRect& rect) { update(rect); };
        update();
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!HasPicture() || picture_.isNull())
        return;
    const QRect area = event->rect() & picture_.rect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.drawImage(area.topLeft(), picture_, area);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A copy, so a handler that replaces OnMouseDown does not destroy itself.
    const auto handler = OnMouseDown;
    Application::Dispatch(handler);
}
