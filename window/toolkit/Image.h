#pragma once

#include "window/toolkit/Canvas.h"
#include "window/toolkit/Control.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QMouseEvent;
class QPaintEvent;

// A picture on the window, as VCL's TImage: the picture comes into being at the
// first use of Canvas() with the widget's size at that moment and keeps that size.
// Until then the widget paints nothing and what lies under it shows through.
class TImage : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    TCanvas& Canvas();
    bool HasPicture() const { return m_canvas != nullptr; }
    const QImage& Picture() const { return m_picture; }

    // Any mouse button pressed anywhere on the widget.
    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    std::unique_ptr<TCanvas> m_canvas;
};
