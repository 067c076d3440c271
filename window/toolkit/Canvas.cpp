#include "window/toolkit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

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

void TCanvas::SetPixel(int x, int y, const QColor& color)
{
    const auto format = m_image->format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
        reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = color.rgb();
    } else {
        m_image->setPixelColor(x, y, color);
    }
}

void TCanvas::Changed(const QRect& deviceArea)
{
    if (!deviceArea.isEmpty() && OnChange)
        OnChange(LogicalCover(deviceArea));
}

void TCanvas::PaintShape(int x1, int y1, int x2, int y2, const std::function<Part(int, int, const QRect&)>& partAt)
{
    if (!m_image)
        return;
    const QRect box = DeviceBox(BoxFrom(x1, y1, x2, y2));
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

QRect TCanvas::TextRect(int x, int y, const QString& text) const
{
    const QFontMetrics metrics(Aliased(Font));
    return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!m_image || m_image->isNull())
        return;
    const QFont font = Aliased(Font);
    const QRect area = DeviceBox(TextRect(x, y, text)) & m_image->rect();
    if (area.isEmpty())
        return;

    // The cell is drawn on its own and copied in: a glyph may overhang its
    // advance, and the cell is all the text may change, to the device pixel.
    QImage cell(area.size(), m_image->format());
    cell.fill(BrushColor);
    {
        QPainter painter(&cell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const qreal ratio = Ratio();
        painter.setTransform(QTransform(ratio, 0, 0, ratio, -area.left(), -area.top()));
        painter.setFont(font);
        painter.setPen(FontColor);
        painter.drawText(x, y + QFontMetrics(font).ascent(), text);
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
