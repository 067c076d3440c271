#pragma once

#include "form/Key.h"
#include "window/toolkit/Button.h"
#include "window/toolkit/Canvas.h"
#include "window/toolkit/Image.h"
#include "window/toolkit/Label.h"
#include "window/toolkit/Memo.h"
#include "window/toolkit/MonotonicClock.h"
#include "window/toolkit/SpeedButton.h"
#include "window/toolkit/Timer.h"

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QEvent;
class QKeyEvent;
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
//
// A form with an owner is a window of its own that goes with its owner: it is
// destroyed with it, and closing it never ends the program.
class TForm : public QWidget {
    Q_OBJECT
public:
    // The client size the window's description gives it; its timers keep time
    // by the clock (by default the monotonic one).
    TForm(int clientWidth, int clientHeight, QWidget* owner = nullptr, MonotonicClock clock = {});

    TLabel* MakeLabel(int left, int top, const QString& caption);
    TImage* MakeImage(int left, int top, int width, int height);
    TSpeedButton* MakeSpeedButton(int left, int top, int width, int height, bool enabled);
    TMemo* MakeMemo(int left, int top, int width, int height, const QString& text);
    TTimer* MakeTimer(int interval);
    TButton* MakeButton(int left, int top, int width, int height, const QString& caption);
    TRadioButton* MakeRadioButton(int left, int top, int width, int height, const QString& caption);

    // Shows the window in front and makes it the active one; Close hides it,
    // as its title bar's close button does, and tells OnClose.
    void Show();
    void Close() { close(); }
    std::function<void()> OnClose;

    // A key of form::Key that the focused control did not take, through
    // Application::Dispatch.
    std::function<void(form::Key)> OnKeyDown;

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
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyOuterSize();
    void CoverClientArea();
    void FollowPixelRatio();

    MonotonicClock m_clock;
    QImage m_surface;
    TCanvas m_canvas { &m_surface };
    QSize m_outerSize;
    bool m_outerSizeAwaitsFrame = false;
};
