#include "web/toolkit/Form.h"

#include "web/toolkit/Page.h"

TForm::TForm(int clientWidth, int clientHeight)
    : m_width(clientWidth)
    , m_height(clientHeight + CaptionBarHeight)
{
    hm_page_set_window_size(m_width, m_height, CaptionBarHeight);
    m_surface = Own<TControl>(PageWindowCanvas, 0, 0, 0, 0);
    hm_page_create_picture(m_surface->Id(), clientWidth, clientHeight);
    m_canvas = TCanvas(m_surface->Id());
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption)
{
    hm_page_set_caption(caption.c_str());
}

void TForm::SetOuterSize(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    hm_page_set_window_size(width, height, CaptionBarHeight);
}

void TForm::SetTabOrder(const std::vector<const TControl*>& controls)
{
    std::vector<int> ids;
    for (const TControl* control : controls)
        ids.push_back(control->Id());
    hm_page_set_tab_chain(ids.data(), static_cast<int>(ids.size()));
}
