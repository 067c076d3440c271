#include "window/toolkit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace {

// Texts kept laid out: more than the lesson uses (the credit's letters and the
// numbers), few enough that arbitrary texts cannot make the cache grow unbounded.
constexpr qsizetype MaxCachedTexts = 256;

// Windows accepts the corners in either order.
QRect BoxFrom(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

QFont Aliased(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}

void TCanvas::SetPixel(int x, int y, const QColor& color)
{
    const auto format = m_image->format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
        reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = color.rgb();
    } else {
        m_image->setPixelColor(x, y, color);
    }
}

void TCanvas::Changed(const QRect& rect)
{
    if (!rect.isEmpty() && OnChange)
        OnChange(rect);
}

void TCanvas::PaintShape(int x1, int y1, int x2, int y2, const std::function<Part(int, int, const QRect&)>& partAt)
{
    if (!m_image)
        return;
    const QRect box = BoxFrom(x1, y1, x2, y2);
    const QRect area = box & m_image->rect();
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const Part part = partAt(x, y, box);
            if (part != Part::Outside)
                SetPixel(x, y, part == Part::Outline ? PenColor : BrushColor);
        }
    }
    Changed(area);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    PaintShape(x1, y1, x2, y2, [](int x, int y, const QRect& box) {
        const bool border = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
        return border ? Part::Outline : Part::Inside;
    });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    PaintShape(x1, y1, x2, y2, [](int x, int y, const QRect& box) {
        const double cx = (box.left() + box.right() + 1) / 2.0;
        const double cy = (box.top() + box.bottom() + 1) / 2.0;
        const double rx = box.width() / 2.0;
        const double ry = box.height() / 2.0;
        // Decided on the pixel centre, so the result does not depend on the clipping
        // and a neighbour beyond the image edge counts as it would on a larger image.
        const auto inside = [&](int px, int py) {
            const double dx = (px + 0.5 - cx) / rx;
            const double dy = (py + 0.5 - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        };
        if (!inside(x, y))
            return Part::Outside;
        const bool outline = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        return outline ? Part::Outline : Part::Inside;
    });
}

const QFontMetrics& TCanvas::TextMetrics() const
{
    if (!m_textMetrics || m_textFontOf != Font) {
        m_textFontOf = Font;
        m_textFont = Aliased(Font);
        m_textMetrics.emplace(m_textFont);
        m_textCells.clear();
    }
    return *m_textMetrics;
}

const TCanvas::TextCell& TCanvas::Cell(const QString& text) const
{
    const QFontMetrics& metrics = TextMetrics();
    if (const auto found = m_textCells.constFind(text); found != m_textCells.cend())
        return *found;
    if (m_textCells.size() >= MaxCachedTexts)
        m_textCells.clear();
    TextCell cell { metrics.horizontalAdvance(text), QStaticText(text) };
    cell.Glyphs.setTextFormat(Qt::PlainText);
    cell.Glyphs.prepare(QTransform(), m_textFont);
    return *m_textCells.insert(text, std::move(cell));
}

QRect TCanvas::TextRect(int x, int y, const QString& text) const
{
    return QRect(x, y, Cell(text).Advance, TextMetrics().height());
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!m_image || m_image->isNull())
        return;
    const QRect area = TextRect(x, y, text) & m_image->rect();
    if (area.isEmpty())
        return;

    QPainter painter(m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // A glyph may overhang its advance; the cell is all the text may change.
    painter.setClipRect(area);
    painter.fillRect(area, BrushColor);
    painter.setFont(m_textFont);
    painter.setPen(FontColor);
    // Drawn from the cell's top-left corner, the baseline at the font's ascent.
    painter.drawStaticText(x, y, Cell(text).Glyphs);
    painter.end();
    Changed(area);
}
