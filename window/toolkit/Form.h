#pragma once

#include "window/toolkit/Canvas.h"
#include "window/toolkit/Image.h"
#include "window/toolkit/Label.h"
#include "window/toolkit/Memo.h"
#include "window/toolkit/SpeedButton.h"
#include "window/toolkit/Timer.h"

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QEvent;
class QPaintEvent;
class QResizeEvent;

// A window, as VCL's TForm: it makes the controls that stand on it, has an
// outer size (frame and title bar included) and a drawing surface of its own.
//
// The surface is retained: what is drawn on it stays under the controls until
// drawn over or until the window is resized, which repaints it all. Where
// nothing has been drawn it is clear, and the window's colour shows. It is held
// at the screen's device pixel ratio, as the target pictures are; both are made
// anew when the window shows on a screen of another ratio.
class TForm : public QWidget {
    Q_OBJECT
public:
    // The client size the window's description gives it.
    TForm(int clientWidth, int clientHeight);

    TLabel* MakeLabel(int left, int top, const QString& caption);
    TImage* MakeImage(int left, int top, int width, int height);
    TSpeedButton* MakeSpeedButton(int left, int top, int width, int height, bool enabled);
    TMemo* MakeMemo(int left, int top, int width, int height, const QString& text);
    TTimer* MakeTimer(int interval);

    TCanvas& Canvas();
    const QImage& Surface() const { return m_surface; }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The outer size, frame and title bar included.
    int Width() const;
    int Height() const;
    void SetOuterSize(int width, int height);
    QMargins FrameMargins() const;

    // Told when the pictures on the window were made anew, blank, at another
    // device pixel ratio; whoever drew on them draws again.
    std::function<void()> OnPicturesMadeAnew;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyOuterSize();
    void CoverClientArea();
    void FollowPixelRatio();

    QImage m_surface;
    TCanvas m_canvas { &m_surface };
    QSize m_outerSize;
    bool m_outerSizeAwaitsFrame = false;
};
