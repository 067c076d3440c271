#pragma once

#include "form/Point.h"
#include "window/toolkit/Colors.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Where a logical edge falls among the device pixels at a pixel ratio. It rounds
// half up everywhere, so boxes that share an edge in logical pixels share it in
// device pixels too, and a size of n logical pixels becomes the device pixels its
// edges enclose.
int DeviceEdge(int logical, qreal ratio);
QSize DeviceSize(QSize logical, qreal ratio);

// A drawing surface in the manner of VCL's TCanvas over an image someone else
// owns. Brush, pen and font stay set between operations. Every operation draws
// with exactly the colours set (no antialiasing), clips to the image and reports
// the area it changed through OnChange.
//
// Coordinates are logical pixels and boxes follow the Windows rule: (x1, y1) is
// included, (x2, y2) is not. An image with a device pixel ratio above 1 is drawn
// at its own resolution: a box's edges land on the nearest device pixel, the pen
// stays one device pixel wide, as a GDI pen does, and text is rasterised at the
// device size, so nothing is a blown-up logical picture.
class TCanvas {
public:
    explicit TCanvas(QImage* image) : m_image(image) {}

    QColor BrushColor = clWhite;
    QColor PenColor = clBlack;
    QFont Font;
    QColor FontColor = clWindowText();

    std::function<void(const QRect&)> OnChange;

    // Columns x1..x2-1, rows y1..y2-1: the border pixels in PenColor, the inside
    // in BrushColor.
    void Rectangle(int x1, int y1, int x2, int y2);

    // The ellipse inscribed in the same box: a pixel belongs to it when its centre
    // lies in the ellipse; the pixels with a 4-neighbour outside it are the outline
    // (PenColor), the rest the fill (BrushColor).
    void Ellipse(int x1, int y1, int x2, int y2);

    // The box with its corners rounded by quarters of a width × height ellipse
    // (with both the box's height, its ends are half circles); pixels and
    // outline as Ellipse.
    void RoundRect(int x1, int y1, int x2, int y2, int width, int height);

    // The polygon through the points, their corners on device pixel edges: a
    // pixel belongs to it when its centre lies inside; those with a 4-neighbour
    // outside it are the outline (PenColor), the rest the fill (BrushColor).
    void Polygon(const std::vector<form::TPoint>& points);

    // Straight lines from point to point in PenColor, one device pixel wide,
    // both ends drawn: a point is the device pixel its logical pixel's corner
    // lands on.
    void Polyline(const std::vector<form::TPoint>& points);

    // A solid arrowhead in PenColor, pointing along (dx, dy), one of the four
    // directions, its tip on the device pixel where a Polyline ending at (x, y)
    // ends; length and half width in logical pixels, drawn at device pixels.
    void Arrowhead(int x, int y, int dx, int dy, int length, int halfWidth);

    // The text cell (advance × font height, top-left at x, y) is filled with
    // BrushColor, then the glyphs are drawn in FontColor.
    void TextOut(int x, int y, const QString& text);

    // One line of text centred in the box (x1, y1 included, x2, y2 not) and
    // clipped to it, drawn as TextOut draws it.
    void TextInBox(int x1, int y1, int x2, int y2, const QString& text);

    // The cell TextOut(x, y, text) would cover, in logical pixels.
    QRect TextRect(int x, int y, const QString& text) const;

    // Device pixels per logical pixel, as the image says.
    qreal Ratio() const;

private:
    enum class Part { Outside, Outline, Inside };

    // Paints the device pixels of a shape in its device box, clipped to the image:
    // the outline in PenColor, the inside in BrushColor. partAt(x, y, box) tells
    // the part of each pixel; it is asked row by row, left to right.
    template <typename PartAt>
    void PaintShape(int x1, int y1, int x2, int y2, PartAt partAt);
    // The same for a shape told by which device pixels lie inside it: the
    // outline is those with a 4-neighbour outside.
    template <typename Inside>
    void PaintRegion(int x1, int y1, int x2, int y2, Inside inside);
    void PutPixels(const std::vector<QPoint>& devicePixels, const QColor& color);
    void DrawText(int x, int y, const QString& text, const QRect& deviceClip);
    // A logical box (edges included) in device pixels, and a device area back in
    // the logical pixels that cover it.
    QRect DeviceBox(const QRect& logical) const;
    QRect LogicalCover(const QRect& device) const;
    void Changed(const QRect& deviceArea);
    // A text laid out in the text font: its advance and its glyphs.
    struct TextCell {
        int Advance = 0;
        QStaticText Glyphs;
    };
    // Looking a font up and shaping a text cost far more than drawing a few
    // characters, and the lesson writes the same few texts over and over; so
    // both are kept until Font or the image's ratio changes.
    const TextCell& Cell(const QString& text) const;
    const QFontMetrics& TextMetrics() const;

    QImage* m_image = nullptr;
    mutable QFont m_textFontOf;
    mutable QFont m_textFont;
    mutable qreal m_textRatio = 1.0;
    mutable std::optional<QFontMetrics> m_textMetrics;
    mutable QHash<QString, TextCell> m_textCells;
};
