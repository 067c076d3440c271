#pragma once

#include "form/LessonPort.h"
#include "form/StoredForm.h"
#include "lesson/LessonFlow.h"
#include "lesson/LessonState.h"
#include "lesson/Random.h"
#include "window/CreditTicker.h"
#include "window/KeyboardFocus.h"
#include "window/QtToolkit.h"
#include "window/TargetPictures.h"
#include "window/toolkit/Canvas.h"
#include "window/toolkit/Image.h"
#include "window/toolkit/Label.h"
#include "window/toolkit/Memo.h"
#include "window/toolkit/SpeedButton.h"
#include "window/toolkit/Timer.h"

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QWidget>

#include <memory>

class TForm1;

// Gives the window its caption, size, layout, fonts, button pictures and hints.
// Throws when a button picture cannot be read; what came before stays done.
void ResetLayout();

// What the lesson sees of the window.
using LessonWindowPort = form::LessonPort<TForm1>;

// The lesson window. Its controls are built in the order of the window's
// description, which is also their stacking order; the text boxes lie above all.
// It is drawn at the screen's device pixel ratio and can be played from the
// keyboard (KeyboardFocus).
class TForm1 : public QWidget, public form::StoredControls<QtToolkit> {
    Q_OBJECT

public:
    TForm1(lesson::LessonState& state, lesson::RandomSource& random);
    ~TForm1() override;

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void SpeedButton1Click();
    void ImageMouseDown(int target);
    void SpeedButton2Click();
    void Timer3Timer();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void SpeedButton3Click();
    void Timer4Timer();

    // The window's own drawing surface. It is retained: what is drawn on it stays
    // under the controls until drawn over, whatever repaints the window. Where
    // nothing has been drawn it is clear (the window's colour shows there).
    TCanvas& Canvas();
    const QImage& Surface() const { return m_surface; }

    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The outer size, frame and title bar included.
    int Width() const;
    int Height() const;
    void SetOuterSize(int width, int height);
    QMargins FrameMargins() const;

    lesson::RandomSource& Random() { return m_random; }
    const lesson::LessonState& State() const { return m_state; }
    TargetPictures& Targets() { return m_targets; }
    KeyboardFocus& Focus() { return m_focus; }
    const CreditTicker& Ticker() const { return m_ticker; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildControls();
    void ApplyOuterSize();
    void CoverClientArea();
    // Draws the pictures and the surface anew when the screen's device pixel
    // ratio is not the one they were drawn at (another screen, or the first show).
    void FollowPixelRatio();

    lesson::LessonState& m_state;
    lesson::RandomSource& m_random;
    TargetPictures m_targets { m_state, m_images };
    QImage m_surface;
    TCanvas m_canvas { &m_surface };
    KeyboardFocus m_focus { *this };
    CreditTicker m_ticker { m_random };
    LessonWindowPort m_port { *this, ::ResetLayout };
    lesson::LessonFlow m_flow { m_state, m_port, m_random };
    QSize m_outerSize;
    bool m_outerSizeAwaitsFrame = false;
};

// The one lesson window, set before its controls are built.
extern TForm1* Form1;

// Builds the window and runs its creation handler, as the application creates its main form.
std::unique_ptr<TForm1> CreateForm(lesson::LessonState& state, lesson::RandomSource& random);
