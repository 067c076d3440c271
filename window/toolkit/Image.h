#pragma once

#include "window/toolkit/Canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QMouseEvent;
class QPaintEvent;

// A picture on the window, as VCL's TImage: the picture comes into being at the
// first use of Canvas() with the widget's size at that moment and keeps that size.
// Until then the widget paints nothing and what lies under it shows through.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    TCanvas& Canvas();
    bool HasPicture() const { return canvas_ != nullptr; }
    const QImage& Picture() const { return picture_; }

    // Setting the value the widget already has leaves it alone.
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Any mouse button pressed anywhere on the widget.
    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::unique_ptr<TCanvas> canvas_;
};
