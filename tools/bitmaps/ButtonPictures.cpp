#include "ButtonPictures.h"

#include <algorithm>

namespace {

// The button pictures are 24 x 24; their bottom-left pixel names the colour
// that the button treats as transparent, so the whole background uses it and
// no glyph pixel may.
constexpr int GlyphSize = 24;
constexpr Rgba Transparent { 255, 0, 255 };

constexpr Rgba DarkBlue { 0, 0, 128 };
constexpr Rgba DarkGreen { 0, 120, 0 };
constexpr Rgba DarkRed { 160, 0, 0 };

// All glyphs share one vertical band (rows 4..19) so the buttons line up.
constexpr int BandTop = 4;
constexpr int BandHeight = 16;

// Triangle pointing left or right with edges of exactly one pixel step per
// row, which keeps the staircase even at 1:1.  Its flat side is the column
// `baseX`; with an even height the tip is two pixels tall.
void FillArrowHead(Raster& picture, int baseX, int top, int height, bool pointsRight, Rgba colour)
{
    for (int row = 0; row < height; ++row) {
        const int length = 1 + std::min(row, height - 1 - row);
        const int x = pointsRight ? baseX : baseX - length + 1;
        picture.FillRect(x, top + row, length, 1, colour);
    }
}

Raster BlankGlyph()
{
    return Raster(GlyphSize, GlyphSize, Transparent);
}

// |<<  back to the beginning: a new assignment.
Raster DrawPocatek()
{
    Raster picture = BlankGlyph();
    picture.FillRect(2, BandTop, 3, BandHeight, DarkBlue);
    FillArrowHead(picture, 13, BandTop, BandHeight, false, DarkBlue);
    FillArrowHead(picture, 21, BandTop, BandHeight, false, DarkBlue);
    return picture;
}

// <|  one step back.
Raster DrawKrokZpet()
{
    Raster picture = BlankGlyph();
    FillArrowHead(picture, 13, BandTop, BandHeight, false, DarkBlue);
    picture.FillRect(15, BandTop, 3, BandHeight, DarkBlue);
    return picture;
}

// |>  one step forward, the mirror image of a step back.
Raster DrawKrokVpred()
{
    return DrawKrokZpet().Mirrored();
}

// >  run.  A touch taller than the others so it reads as the main button.
Raster DrawSpustit()
{
    Raster picture = BlankGlyph();
    FillArrowHead(picture, 8, 2, 20, true, DarkGreen);
    return picture;
}

// Square: stop.
Raster DrawZastavit()
{
    Raster picture = BlankGlyph();
    picture.FillRect(5, 5, 14, 14, DarkRed);
    return picture;
}

}

std::vector<std::pair<std::string, Raster>> ButtonPictures()
{
    return {
        { "Pocatek.bmp", DrawPocatek() },
        { "KrokZpet.bmp", DrawKrokZpet() },
        { "Spustit.bmp", DrawSpustit() },
        { "Zastavit.bmp", DrawZastavit() },
        { "KrokVpred.bmp", DrawKrokVpred() },
    };
}
