#pragma once

#include "lesson/LessonWindow.h"
#include "web/toolkit/Control.h"

#include <functional>
#include <string>
#include <vector>

// A flat picture button, as VCL's TSpeedButton with Flat set. The page draws it:
// no border until the pointer is over it, the picture's bottom-left colour
// transparent, a disabled button greyed and embossed, and the hint after the
// pointer has rested on it, enabled or not.
class TSpeedButton : public TControl, public lesson::ButtonControl {
public:
    TSpeedButton(int left, int top, int width, int height, bool enabled);

    // Reads a bitmap file named relative to the page, as the page fetched it
    // before the handler began (ReadFilesBeforeClick). Throws EFOpenError when it
    // could not be read and EInvalidGraphic when it is no bitmap; the button then
    // keeps the picture it had.
    void LoadPictureFromFile(const std::string& bareName);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return m_enabled; }

    void SetShowHint(bool showHint);
    void SetHint(const std::string& hint);

    // A click while enabled, with the mouse or with Space or Enter.
    std::function<void()> OnClick;

    void PageClick(bool fromKeyboard) override;

private:
    void ApplyHint();

    bool m_enabled = true;
    bool m_showHint = false;
    std::string m_hint;
};
