#pragma once

#include "form/Point.h"
#include "web/toolkit/Colors.h"

#include <string>
#include <vector>

// A drawing surface in the manner of VCL's TCanvas over a picture the page keeps.
// Brush, pen and font stay set between operations. The page draws every
// operation with exactly the colours set, no antialiasing, at the screen's
// pixel ratio (web/page/toolkit/canvas.js).
//
// Boxes follow the Windows rule: (x1, y1) is included, (x2, y2) is not.
class TCanvas {
public:
    explicit TCanvas(int pictureId) : m_pictureId(pictureId) {}

    Color BrushColor = clWhite;
    Color PenColor = clBlack;
    std::string FontName = "Tahoma";
    int FontPixelSize = 11;
    Color FontColor = clWindowText;

    // Columns x1..x2-1, rows y1..y2-1: the border in PenColor, the inside in BrushColor.
    void Rectangle(int x1, int y1, int x2, int y2);

    // The ellipse inscribed in the same box: a pixel belongs to it when its centre
    // lies in the ellipse; the pixels with a 4-neighbour outside it are the outline.
    void Ellipse(int x1, int y1, int x2, int y2);

    // The box with its corners rounded by quarters of a width × height ellipse;
    // pixels and outline as Ellipse's.
    void RoundRect(int x1, int y1, int x2, int y2, int width, int height);

    // The polygon through the points: a pixel belongs to it when its centre lies
    // inside; those with a 4-neighbour outside it are the outline.
    void Polygon(const std::vector<form::TPoint>& points);

    // Straight lines from point to point in PenColor, one device pixel wide,
    // both ends drawn.
    void Polyline(const std::vector<form::TPoint>& points);

    // A solid arrowhead in PenColor pointing along (dx, dy), its tip where a
    // Polyline ending at (x, y) ends.
    void Arrowhead(int x, int y, int dx, int dy, int length, int halfWidth);

    // The text cell (advance × font height, top-left at x, y) is filled with
    // BrushColor, then the glyphs are drawn in FontColor.
    void TextOut(int x, int y, const std::string& text);

    // One line of text centred in the box and clipped to it, as TextOut draws it.
    void TextInBox(int x1, int y1, int x2, int y2, const std::string& text);

private:
    int m_pictureId;
};
