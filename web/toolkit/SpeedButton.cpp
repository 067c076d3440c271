#include "web/toolkit/SpeedButton.h"

#include "web/toolkit/Application.h"
#include "web/toolkit/Errors.h"
#include "web/toolkit/Page.h"

#include <cstdlib>
#include <memory>

namespace {

std::string TakeString(char* text)
{
    std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}

TSpeedButton::TSpeedButton(int left, int top, int width, int height, bool enabled)
    : TControl(PageButton, left, top, width, height)
    , m_enabled(enabled)
{
    hm_page_set_enabled(Id(), m_enabled);
}

void TSpeedButton::LoadPictureFromFile(const std::string& bareName)
{
    switch (hm_page_load_picture(Id(), bareName.c_str())) {
    case 0:
        return;
    case 1: {
        const std::string url = TakeString(hm_page_picture_failure(false));
        throw EFOpenError(url, TakeString(hm_page_picture_failure(true)));
    }
    default:
        throw EInvalidGraphic();
    }
}

void TSpeedButton::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    hm_page_set_enabled(Id(), m_enabled);
}

void TSpeedButton::SetShowHint(bool showHint)
{
    m_showHint = showHint;
    ApplyHint();
}

void TSpeedButton::SetHint(const std::string& hint)
{
    m_hint = hint;
    ApplyHint();
}

void TSpeedButton::ApplyHint()
{
    hm_page_set_hint(Id(), m_hint.c_str(), m_showHint);
}

void TSpeedButton::PageClick(bool)
{
    // A disabled button delivers no click, from the mouse or the keyboard.
    if (!m_enabled || !OnClick)
        return;
    const auto handler = OnClick;
    Application::Dispatch(handler, this);
}
