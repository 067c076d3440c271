#include "AppIcon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr Rgba DarkBlue { 0, 0, 128 };
constexpr Rgba DarkRed { 160, 0, 0 };
constexpr Rgba Black { 0, 0, 0 };
constexpr Rgba PaleYellow { 250, 250, 170 };
constexpr Rgba Clear { 0, 0, 0, 0 };
// clBtnFace, as the lesson's window has it.
constexpr Rgba BtnFace { 239, 239, 239 };

// Samples per pixel along each axis.  Small icons take one sample, at the
// pixel's centre, so their outlines are crisp pixel lines rather than grey
// blurs; larger ones are smoothed.  Sample points and the shapes' edges are
// multiples of a power of two, so every test below is exact in double and
// the output does not depend on the compiler or the maths library.
int SamplesFor(int size)
{
    return size <= 32 ? 1 : 8;
}

// A pale yellow disc with a black rim, like the lesson's targets, holding
// three bars of different heights; the tallest is red and topped by an arrow:
// "find the greatest".  The bars stand on whole pixels at every size, so
// they stay sharp even at 16 pixels.
class IconDrawing {
public:
    explicit IconDrawing(int size)
        : m_centre(size / 2.0)
        , m_outerRadius(size * 31 / 64.0)
        , m_innerRadius(m_outerRadius - std::max(1.0, size / 32.0))
        // An even bar width centres the middle bar on the disc's centre line.
        , m_barWidth(2 * ((size + 8) / 16))
        , m_gap(std::max(1, size / 16))
        , m_floor(size * 3 / 4)
        , m_heights { (size * 7 + 16) / 32, (size * 12 + 16) / 32, (size * 9 + 16) / 32 }
    {
        m_left = (size - 3 * m_barWidth - 2 * m_gap) / 2;
        // The arrow is twice as wide as the bar, with 45-degree sides.
        m_arrowBase = m_floor - m_heights[1];
        m_arrowTip = m_arrowBase - m_barWidth;
    }

    std::optional<Rgba> ColourAt(double x, double y) const
    {
        for (int bar = 0; bar < 3; ++bar) {
            const int left = m_left + bar * (m_barWidth + m_gap);
            if (x >= left && x < left + m_barWidth && y >= m_floor - m_heights[bar] && y < m_floor)
                return bar == 1 ? DarkRed : DarkBlue;
        }
        if (y >= m_arrowTip && y < m_arrowBase && std::abs(x - m_centre) <= y - m_arrowTip)
            return DarkRed;
        const double distanceSquared = DistanceSquared(x, y);
        if (distanceSquared <= m_innerRadius * m_innerRadius)
            return PaleYellow;
        if (distanceSquared <= m_outerRadius * m_outerRadius)
            return Black;
        return std::nullopt;
    }

private:
    double DistanceSquared(double x, double y) const
    {
        return (x - m_centre) * (x - m_centre) + (y - m_centre) * (y - m_centre);
    }

    double m_centre = 0;
    double m_outerRadius = 0;
    double m_innerRadius = 0;
    int m_barWidth = 0;
    int m_gap = 0;
    int m_floor = 0;
    int m_heights[3] {};
    int m_left = 0;
    int m_arrowBase = 0;
    int m_arrowTip = 0;
};

}

Raster DrawAppIcon(int size)
{
    const IconDrawing drawing(size);
    const int samples = SamplesFor(size);
    Raster icon(size, size, Clear);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const auto colour
                        = drawing.ColourAt(x + (i + 0.5) / samples, y + (j + 0.5) / samples);
                    if (!colour)
                        continue;
                    ++covered;
                    red += colour->R;
                    green += colour->G;
                    blue += colour->B;
                }
            if (covered == 0)
                continue;
            // Straight (not premultiplied) alpha: the mean colour of the covered samples.
            const auto mean = [covered](int sum) { return static_cast<std::uint8_t>((sum + covered / 2) / covered); };
            const auto alpha = static_cast<std::uint8_t>((255 * covered + samples * samples / 2) / (samples * samples));
            icon.Set(x, y, Rgba { mean(red), mean(green), mean(blue), alpha });
        }
    return icon;
}

Raster DrawMaskableAppIcon(int size)
{
    // The disc's radius is 31/64 of the drawing's side; a drawing 13/16 of the
    // icon's side puts it at 39 % of the icon's, inside the kept 40 %.
    const int inner = size * 13 / 16;
    const int offset = (size - inner) / 2;
    const Raster icon = DrawAppIcon(inner);
    Raster maskable(size, size, BtnFace);
    for (int y = 0; y < inner; ++y)
        for (int x = 0; x < inner; ++x) {
            const Rgba colour = icon.At(x, y);
            const auto over = [&colour](std::uint8_t front, std::uint8_t back) {
                return static_cast<std::uint8_t>((front * colour.A + back * (255 - colour.A) + 127) / 255);
            };
            maskable.Set(offset + x, offset + y, Rgba { over(colour.R, BtnFace.R), over(colour.G, BtnFace.G), over(colour.B, BtnFace.B) });
        }
    return maskable;
}
