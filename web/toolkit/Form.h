#pragma once

#include "web/toolkit/Canvas.h"
#include "web/toolkit/Component.h"
#include "web/toolkit/Control.h"
#include "web/toolkit/Image.h"
#include "web/toolkit/Label.h"
#include "web/toolkit/Memo.h"
#include "web/toolkit/SpeedButton.h"
#include "web/toolkit/Timer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A window on the page, as VCL's TForm: it makes and owns the controls that
// stand on it, has an outer size and a drawing surface under every control. A
// page has no window frame: the page draws a caption bar, and the client area
// is what lies below it.
class TForm {
public:
    static constexpr int CaptionBarHeight = 30;

    // The client size the window's description gives it.
    TForm(int clientWidth, int clientHeight);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TLabel* MakeLabel(int left, int top, const std::string& caption) { return Own<TLabel>(left, top, caption); }
    TImage* MakeImage(int left, int top, int width, int height) { return Own<TImage>(left, top, width, height); }
    TSpeedButton* MakeSpeedButton(int left, int top, int width, int height, bool enabled)
    {
        return Own<TSpeedButton>(left, top, width, height, enabled);
    }
    TMemo* MakeMemo(int left, int top, int width, int height, const std::string& text)
    {
        return Own<TMemo>(left, top, width, height, text);
    }
    TTimer* MakeTimer(int interval) { return Own<TTimer>(interval); }

    void SetCaption(const std::string& caption);
    // The window's drawing surface: the client area, under every control.
    TCanvas& Canvas() { return m_canvas; }
    // The outer size, caption bar included.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetOuterSize(int width, int height);

    // The order in which Tab visits the controls; the page lays them out in it.
    void SetTabOrder(const std::vector<const TControl*>& controls);

private:
    template <typename Control, typename... Args>
    Control* Own(Args&&... args)
    {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control* raw = control.get();
        m_components.push_back(std::move(control));
        return raw;
    }

    std::vector<std::unique_ptr<TComponent>> m_components;
    int m_width = 0;
    int m_height = 0;
    TControl* m_surface = nullptr;
    TCanvas m_canvas { 0 };
};
