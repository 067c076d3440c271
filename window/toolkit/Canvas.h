#pragma once

#include "window/toolkit/Colors.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <functional>
#include <optional>

// A drawing surface in the manner of VCL's TCanvas over an image someone else
// owns. Brush, pen and font stay set between operations. Every operation draws
// with exactly the colours set (no antialiasing), clips to the image and reports
// the area it changed through OnChange.
//
// Boxes follow the Windows rule: (x1, y1) is included, (x2, y2) is not.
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

    // The text cell (advance × font height, top-left at x, y) is filled with
    // BrushColor, then the glyphs are drawn in FontColor.
    void TextOut(int x, int y, const QString& text);

    // The cell TextOut(x, y, text) would cover.
    QRect TextRect(int x, int y, const QString& text) const;

private:
    enum class Part { Outside, Outline, Inside };

    // Paints the pixels of a shape in its box, clipped to the image: the outline
    // in PenColor, the inside in BrushColor. partAt(x, y, box) tells the part of
    // each pixel; it is asked row by row, left to right.
    template <typename PartAt>
    void PaintShape(int x1, int y1, int x2, int y2, PartAt partAt);
    void Changed(const QRect& rect);
    // A text laid out in the text font: its advance and its glyphs.
    struct TextCell {
        int Advance = 0;
        QStaticText Glyphs;
    };
    // Looking a font up and shaping a text cost far more than drawing a few
    // characters, and the lesson writes the same few texts over and over; so
    // both are kept until Font changes.
    const TextCell& Cell(const QString& text) const;
    const QFontMetrics& TextMetrics() const;

    QImage* m_image = nullptr;
    mutable QFont m_textFontOf;
    mutable QFont m_textFont;
    mutable std::optional<QFontMetrics> m_textMetrics;
    mutable QHash<QString, TextCell> m_textCells;
};
