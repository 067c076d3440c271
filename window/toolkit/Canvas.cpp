#include "window/toolkit/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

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
    const QRect area = DeviceBox(TextRect(x, y, text)) & m_image->rect();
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
