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

// The page takes points as x, y pairs.
std::vector<int> Coordinates(const std::vector<form::TPoint>& points)
{
    std::vector<int> xy;
    for (const form::TPoint& point : points) {
        xy.push_back(point.X);
        xy.push_back(point.Y);
    }
    return xy;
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

void TCanvas::TextInBox(int x1, int y1, int x2, int y2, const std::string& text)
{
    hm_page_text_in_box(m_pictureId, x1, y1, x2, y2, text.c_str(), FontFamilies(FontName).c_str(), FontPixelSize, FontColor,
        BrushColor);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int width, int height)
{
    hm_page_round_rect(m_pictureId, x1, y1, x2, y2, width, height, PenColor, BrushColor);
}

void TCanvas::Polygon(const std::vector<form::TPoint>& points)
{
    const std::vector<int> xy = Coordinates(points);
    hm_page_polygon(m_pictureId, xy.data(), static_cast<int>(points.size()), PenColor, BrushColor);
}

void TCanvas::Polyline(const std::vector<form::TPoint>& points)
{
    const std::vector<int> xy = Coordinates(points);
    hm_page_polyline(m_pictureId, xy.data(), static_cast<int>(points.size()), PenColor);
}

void TCanvas::Arrowhead(int x, int y, int dx, int dy, int length, int halfWidth)
{
    hm_page_arrowhead(m_pictureId, x, y, dx, dy, length, halfWidth, PenColor);
}
