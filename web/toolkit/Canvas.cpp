#include "web/toolkit/Canvas.h"

#include "web/toolkit/Page.h"

namespace {

// The face the desktop names, then the metric twin the page brings along.
std::string FontFamilies(const std::string& name)
{
    if (name == "Courier New")
        return "\"Courier New\", \"Liberation Mono\"";
    if (name == "Tahoma")
        return "Tahoma, \"Liberation Sans\"";
    return "\"" + name + "\"";
}

}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    hm_page_rectangle(m_pictureId, x1, y1, x2, y2, PenColor, BrushColor);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    hm_page_ellipse(m_pictureId, x1, y1, x2, y2, PenColor, BrushColor);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    hm_page_text_out(m_pictureId, x, y, text.c_str(), FontFamilies(FontName).c_str(), FontPixelSize, FontColor, BrushColor);
}
