#pragma once

#include "lesson/LessonWindow.h"
#include "web/toolkit/Colors.h"
#include "web/toolkit/Control.h"

#include <string>

// A one-line caption, as VCL's TLabel with AutoSize on: the page sizes it to its
// caption; it has no background and does not wrap.
class TLabel : public TControl, public lesson::LabelControl {
public:
    TLabel(int left, int top, const std::string& caption);

    void SetCaption(const std::string& caption) override;
    void Show() override;
    void Hide() override;

    void SetFontBold(bool bold);
    // Points at 96 pixels per inch, as the desktop's layout was made: 12 pt is 16 px.
    void SetFontPointSize(int points);
    void SetFontColor(Color color);

    // The control this label names, as VCL's FocusControl.
    void SetFocusControl(const TControl& control);
    // An alerting label (a warning) is read out by a screen reader when it appears.
    void SetAlerting(bool alerting);

private:
    void ApplyFont();

    int m_fontPixels = 11;
    bool m_fontBold = false;
    Color m_fontColor = clWindowText;
};
