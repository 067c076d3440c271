#pragma once

#include "web/toolkit/Canvas.h"
#include "web/toolkit/Control.h"

#include <functional>
#include <memory>

// A picture on the page, as VCL's TImage: the picture comes into being at the
// first use of Canvas() with the control's size at that moment and keeps that
// size. Until then the control shows nothing and what lies under it shows through.
// A picture with no OnMouseDown when it is named only shows something: the page
// makes it a graphic, which takes no key.
class TImage : public TControl {
public:
    TImage(int left, int top, int width, int height);

    TCanvas& Canvas();
    bool HasPicture() const { return m_canvas != nullptr; }

    void SetAccessibleName(const std::string& name);

    // Whether the pupil can see it and whether it shows as pressed; the page
    // takes a picture out of sight out of the tab chain and the accessibility tree.
    void SetTargetState(bool inSight, bool pressed);
    bool InSight() const { return m_inSight; }

    // Any mouse button pressed anywhere on the control, or Space or Enter on
    // it while it is in sight.
    std::function<void()> OnMouseDown;

    void PageMouseDown(bool fromKeyboard) override;

private:
    std::unique_ptr<TCanvas> m_canvas;
    bool m_inSight = true;
    bool m_pressed = false;
    bool m_stateSent = false;
    bool m_graphic = false;
};
