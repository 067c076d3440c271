#include "window/toolkit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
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

int DeviceEdge(int logical, qreal ratio)
{
    return int(std::floor(logical * ratio + 0.5));
}

QSize DeviceSize(QSize logical, qreal ratio)
{
    return QSize(DeviceEdge(logical.width(), ratio), DeviceEdge(logical.height(), ratio));
}

qreal TCanvas::Ratio() const
{
    return m_image ? m_image->devicePixelRatio() : 1.0;
}

QRect TCanvas::DeviceBox(const QRect& logical) const
{
    const qreal ratio = Ratio();
    return QRect(QPoint(DeviceEdge(logical.left(), ratio), DeviceEdge(logical.top(), ratio)),
        QPoint(DeviceEdge(logical.right() + 1, ratio) - 1, DeviceEdge(logical.bottom() + 1, ratio) - 1));
}

QRect TCanvas::LogicalCover(const QRect& device) const
{
    const qreal ratio = Ratio();
    return QRect(QPoint(int(std::floor(device.left() / ratio)), int(std::floor(device.top() / ratio))),
        QPoint(int(std::ceil((device.right() + 1) / ratio)) - 1, int(std::ceil((device.bottom() + 1) / ratio)) - 1));
}

void TCanvas::Changed(const QRect& deviceArea)
{
    if (!deviceArea.isEmpty() && OnChange)
        OnChange(LogicalCover(deviceArea));
}

template <typename PartAt>
void TCanvas::PaintShape(int x1, int y1, int x2, int y2, PartAt partAt)
{
    if (!m_image)
        return;
    const QRect box = DeviceBox(BoxFrom(x1, y1, x2, y2));
    const QRect area = box & m_image->rect();
    if (area.isEmpty())
        return;
    const auto format = m_image->format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const QRgb pen = PenColor.rgb();
    const QRgb brush = BrushColor.rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* line = direct ? reinterpret_cast<QRgb*>(m_image->scanLine(y)) : nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            const Part part = partAt(x, y, box);
            if (part == Part::Outside)
                continue;
            if (line)
                line[x] = part == Part::Outline ? pen : brush;
            else
                m_image->setPixelColor(x, y, part == Part::Outline ? PenColor : BrushColor);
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

namespace {

// The columns of one row whose pixel centres lie in the ellipse inscribed in a box.
struct Span {
    int First = 1;
    int Last = 0;

    bool Contains(int x) const { return First <= x && x <= Last; }
};

// Decided on the pixel centre, so the result does not depend on the clipping
// and a neighbour beyond the image edge counts as it would on a larger image.
// Towards the middle column a pixel only comes nearer the centre, so the ends
// of the row are found by halving.
Span EllipseRow(const QRect& box, int y)
{
    const double cx = (box.left() + box.right() + 1) / 2.0;
    const double cy = (box.top() + box.bottom() + 1) / 2.0;
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    const double dy = (y + 0.5 - cy) / ry;
    const auto inside = [&](int x) {
        const double dx = (x + 0.5 - cx) / rx;
        return dx * dx + dy * dy <= 1.0;
    };
    const int middle = box.left() + (box.width() - 1) / 2;
    if (!inside(middle))
        return {};
    Span span;
    for (int low = box.left(), high = middle;;) {
        if (low == high) {
            span.First = low;
            break;
        }
        const int mid = low + (high - low) / 2;
        if (inside(mid))
            high = mid;
        else
            low = mid + 1;
    }
    for (int low = middle, high = box.right();;) {
        if (low == high) {
            span.Last = low;
            break;
        }
        const int mid = low + (high - low + 1) / 2;
        if (inside(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return span;
}

}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    // The rows above, at and below the one being painted.
    Span rows[3];
    int rowsAt = 0;
    bool rowsKnown = false;
    PaintShape(x1, y1, x2, y2, [&](int x, int y, const QRect& box) {
        if (!rowsKnown || rowsAt != y) {
            for (int i = 0; i < 3; ++i)
                rows[i] = EllipseRow(box, y - 1 + i);
            rowsAt = y;
            rowsKnown = true;
        }
        if (!rows[1].Contains(x))
            return Part::Outside;
        const bool outline = x == rows[1].First || x == rows[1].Last || !rows[0].Contains(x) || !rows[2].Contains(x);
        return outline ? Part::Outline : Part::Inside;
    });
}

template <typename Inside>
void TCanvas::PaintRegion(int x1, int y1, int x2, int y2, Inside inside)
{
    PaintShape(x1, y1, x2, y2, [&](int x, int y, const QRect&) {
        if (!inside(x, y))
            return Part::Outside;
        const bool outline = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        return outline ? Part::Outline : Part::Inside;
    });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int width, int height)
{
    const QRect logical = BoxFrom(x1, y1, x2, y2);
    const qreal ratio = Ratio();
    const double left = DeviceEdge(logical.left(), ratio);
    const double top = DeviceEdge(logical.top(), ratio);
    const double right = DeviceEdge(logical.right() + 1, ratio);
    const double bottom = DeviceEdge(logical.bottom() + 1, ratio);
    const double rx = std::min(DeviceEdge(std::abs(width), ratio) / 2.0, (right - left) / 2.0);
    const double ry = std::min(DeviceEdge(std::abs(height), ratio) / 2.0, (bottom - top) / 2.0);
    PaintRegion(x1, y1, x2, y2, [=](int x, int y) {
        const double cx = x + 0.5;
        const double cy = y + 0.5;
        if (cx < left || cx > right || cy < top || cy > bottom)
            return false;
        if (rx <= 0 || ry <= 0)
            return true;
        // The nearest point of the box shrunk by the radii: inside it, or
        // within a corner's ellipse around it.
        const double ex = std::clamp(cx, left + rx, right - rx);
        const double ey = std::clamp(cy, top + ry, bottom - ry);
        const double dx = (cx - ex) / rx;
        const double dy = (cy - ey) / ry;
        return dx * dx + dy * dy <= 1.0;
    });
}

void TCanvas::Polygon(const std::vector<form::TPoint>& points)
{
    if (points.size() < 3)
        return;
    const qreal ratio = Ratio();
    std::vector<QPointF> corners;
    int minX = points.front().X, maxX = minX, minY = points.front().Y, maxY = minY;
    for (const form::TPoint& p : points) {
        corners.emplace_back(DeviceEdge(p.X, ratio), DeviceEdge(p.Y, ratio));
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    // Even-odd crossings of a ray to the right of the pixel's centre.
    PaintRegion(minX, minY, maxX, maxY, [&corners](int x, int y) {
        const double cx = x + 0.5;
        const double cy = y + 0.5;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const QPointF& a = corners[i];
            const QPointF& b = corners[j];
            if ((a.y() > cy) != (b.y() > cy) && cx < a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
                inside = !inside;
        }
        return inside;
    });
}

void TCanvas::PutPixels(const std::vector<QPoint>& devicePixels, const QColor& color)
{
    if (!m_image || m_image->isNull())
        return;
    QRect changed;
    for (const QPoint& pixel : devicePixels) {
        if (!m_image->rect().contains(pixel))
            continue;
        m_image->setPixelColor(pixel, color);
        changed |= QRect(pixel, QSize(1, 1));
    }
    Changed(changed);
}

void TCanvas::Polyline(const std::vector<form::TPoint>& points)
{
    const qreal ratio = Ratio();
    std::vector<QPoint> pixels;
    for (std::size_t k = 1; k < points.size(); ++k) {
        // Bresenham's line between the two device pixels, both included.
        int x = DeviceEdge(points[k - 1].X, ratio);
        int y = DeviceEdge(points[k - 1].Y, ratio);
        const int x2 = DeviceEdge(points[k].X, ratio);
        const int y2 = DeviceEdge(points[k].Y, ratio);
        const int dx = std::abs(x2 - x);
        const int dy = -std::abs(y2 - y);
        const int sx = x < x2 ? 1 : -1;
        const int sy = y < y2 ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            pixels.emplace_back(x, y);
            if (x == x2 && y == y2)
                break;
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += sx;
            }
            if (twice <= dx) {
                error += dx;
                y += sy;
            }
        }
    }
    PutPixels(pixels, PenColor);
}

void TCanvas::Arrowhead(int x, int y, int dx, int dy, int length, int halfWidth)
{
    const qreal ratio = Ratio();
    const int tipX = DeviceEdge(x, ratio);
    const int tipY = DeviceEdge(y, ratio);
    const int rows = DeviceEdge(length, ratio);
    const int half = DeviceEdge(halfWidth, ratio);
    std::vector<QPoint> pixels;
    // Row k behind the tip is 2·w(k) + 1 pixels wide, w growing evenly to the half width.
    for (int k = 0; k < rows; ++k) {
        const int w = (2 * k * half + rows) / (2 * rows);
        for (int across = -w; across <= w; ++across) {
            if (dy != 0)
                pixels.emplace_back(tipX + across, tipY - k * dy);
            else
                pixels.emplace_back(tipX - k * dx, tipY + across);
        }
    }
    PutPixels(pixels, PenColor);
}

const QFontMetrics& TCanvas::TextMetrics() const
{
    if (!m_textMetrics || m_textFontOf != Font || m_textRatio != Ratio()) {
        m_textFontOf = Font;
        m_textRatio = Ratio();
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
    cell.Glyphs.prepare(QTransform::fromScale(m_textRatio, m_textRatio), m_textFont);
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
    DrawText(x, y, text, m_image->rect());
}

void TCanvas::TextInBox(int x1, int y1, int x2, int y2, const QString& text)
{
    if (!m_image || m_image->isNull())
        return;
    const QRect box = BoxFrom(x1, y1, x2, y2);
    const QRect cell = TextRect(0, 0, text);
    DrawText(box.left() + (box.width() - cell.width()) / 2, box.top() + (box.height() - cell.height()) / 2, text,
        DeviceBox(box) & m_image->rect());
}

void TCanvas::DrawText(int x, int y, const QString& text, const QRect& deviceClip)
{
    const QRect area = DeviceBox(TextRect(x, y, text)) & deviceClip;
    if (area.isEmpty())
        return;

    // The cell is drawn on its own and copied in: a glyph may overhang its
    // advance, and the cell is all the text may change, to the device pixel.
    const TextCell& laidOut = Cell(text);
    QImage cell(area.size(), m_image->format());
    cell.fill(BrushColor);
    {
        QPainter painter(&cell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const qreal ratio = Ratio();
        painter.setTransform(QTransform(ratio, 0, 0, ratio, -area.left(), -area.top()));
        painter.setFont(m_textFont);
        painter.setPen(FontColor);
        // Drawn from the cell's top-left corner, the baseline at the font's ascent.
        painter.drawStaticText(x, y, laidOut.Glyphs);
    }
    if (m_image->depth() % 8 == 0) {
        const int pixelBytes = m_image->depth() / 8;
        for (int row = 0; row < area.height(); ++row) {
            std::memcpy(m_image->scanLine(area.top() + row) + area.left() * pixelBytes, cell.constScanLine(row),
                size_t(area.width()) * pixelBytes);
        }
    } else {
        for (int row = 0; row < area.height(); ++row)
            for (int column = 0; column < area.width(); ++column)
                m_image->setPixelColor(area.left() + column, area.top() + row, cell.pixelColor(column, row));
    }
    Changed(area);
}
