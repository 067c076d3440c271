// Draws the five button pictures and the window icon and writes them as
// 24-bit Windows BMP files into the folder given as the only argument.
//
// The pictures are committed to the repository; this program exists so that
// they can be changed and reproduced exactly (the assets_match_generator test
// checks that the committed files are what this program writes).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// The button pictures are 24 x 24; their bottom-left pixel names the colour
// that the button treats as transparent, so the whole background uses it and
// no glyph pixel may.
constexpr int kGlyphSize = 24;
constexpr int kIconSize = 32;
constexpr Rgb kTransparent{255, 0, 255};

constexpr Rgb kDarkBlue{0, 0, 128};
constexpr Rgb kDarkGreen{0, 120, 0};
constexpr Rgb kDarkRed{160, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kIconBackground{212, 208, 200};
constexpr Rgb kPaleYellow{250, 250, 170};

// A tiny raster with (0, 0) at the top-left corner.
class Image {
public:
    Image(int width, int height, Rgb fill)
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width * height), fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }

    Rgb at(int x, int y) const { return m_pixels[index(x, y)]; }

    void set(int x, int y, Rgb c) {
        if (x >= 0 && x < m_width && y >= 0 && y < m_height)
            m_pixels[index(x, y)] = c;
    }

    void fillRect(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                set(i, j, c);
    }

    // Triangle pointing left or right with edges of exactly one pixel step
    // per row, which keeps the staircase even at 1:1.  Its flat side is the
    // column `baseX`; with an even height the tip is two pixels tall.
    void fillArrowHead(int baseX, int top, int height, bool pointsRight, Rgb c) {
        for (int row = 0; row < height; ++row) {
            const int len = 1 + std::min(row, height - 1 - row);
            const int x0 = pointsRight ? baseX : baseX - len + 1;
            fillRect(x0, top + row, len, 1, c);
        }
    }

    // Same for a triangle pointing up: its flat side is the row `baseY`.
    void fillUpArrowHead(int left, int baseY, int width, Rgb c) {
        for (int col = 0; col < width; ++col) {
            const int len = 1 + std::min(col, width - 1 - col);
            fillRect(left + col, baseY - len + 1, 1, len, c);
        }
    }

    // Disc centred at (cx, cy) in pixel-edge coordinates; a pixel belongs to
    // it when its centre does.  Its rim - the pixels with any neighbour
    // outside the disc - gets the outline colour: an unbroken line that is
    // equally heavy on the straight and the diagonal stretches.
    void fillCircle(double cx, double cy, double radius, Rgb fill, Rgb outline) {
        // Squared distances of half-pixel coordinates are exact in double,
        // so the output does not depend on the maths library.
        const auto inside = [&](int x, int y) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            return dx * dx + dy * dy <= radius * radius;
        };
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                if (!inside(x, y))
                    continue;
                bool rim = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        rim = rim || !inside(x + dx, y + dy);
                set(x, y, rim ? outline : fill);
            }
    }

    Image mirrored() const {
        Image m(m_width, m_height, kBlack);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                m.set(m_width - 1 - x, y, at(x, y));
        return m;
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y * m_width + x);
    }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// All glyphs share one vertical band (rows 4..19) so the buttons line up.
constexpr int kTop = 4;
constexpr int kHeight = 16;

// |<<  back to the beginning: a new assignment.
Image drawPocatek() {
    Image img(kGlyphSize, kGlyphSize, kTransparent);
    img.fillRect(2, kTop, 3, kHeight, kDarkBlue);
    img.fillArrowHead(13, kTop, kHeight, false, kDarkBlue);
    img.fillArrowHead(21, kTop, kHeight, false, kDarkBlue);
    return img;
}

// <|  one step back.
Image drawKrokZpet() {
    Image img(kGlyphSize, kGlyphSize, kTransparent);
    img.fillArrowHead(13, kTop, kHeight, false, kDarkBlue);
    img.fillRect(15, kTop, 3, kHeight, kDarkBlue);
    return img;
}

// |>  one step forward, the mirror image of a step back.
Image drawKrokVpred() { return drawKrokZpet().mirrored(); }

// >  run.  A touch taller than the others so it reads as the main button.
Image drawSpustit() {
    Image img(kGlyphSize, kGlyphSize, kTransparent);
    img.fillArrowHead(8, 2, 20, true, kDarkGreen);
    return img;
}

// Square: stop.
Image drawZastavit() {
    Image img(kGlyphSize, kGlyphSize, kTransparent);
    img.fillRect(5, 5, 14, 14, kDarkRed);
    return img;
}

// Window icon: a yellow disc with three bars of different heights, the
// tallest one red and marked by an arrow - "find the greatest".
Image drawIcon() {
    Image img(kIconSize, kIconSize, kIconBackground);
    img.fillCircle(16, 16, 15.5, kPaleYellow, kBlack);
    const int floor = 24;  // first row below the bars
    img.fillRect(8, floor - 7, 4, 7, kDarkBlue);
    img.fillRect(14, floor - 12, 4, 12, kDarkRed);
    img.fillRect(20, floor - 9, 4, 9, kDarkBlue);
    img.fillUpArrowHead(12, floor - 13, 8, kDarkRed);
    return img;
}

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits per pixel, uncompressed,
// bottom-up rows padded to whole 4-byte words.
std::vector<std::uint8_t> encodeBmp(const Image& img) {
    constexpr std::uint32_t kHeaderSize = 14 + 40;
    const auto w = static_cast<std::uint32_t>(img.width());
    const auto h = static_cast<std::uint32_t>(img.height());
    const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * h;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    putLe(out, kHeaderSize + imageSize, 4);
    putLe(out, 0, 4);            // reserved
    putLe(out, kHeaderSize, 4);  // offset of the pixel data

    putLe(out, 40, 4);  // size of BITMAPINFOHEADER
    putLe(out, w, 4);
    putLe(out, h, 4);   // positive: bottom-up
    putLe(out, 1, 2);   // planes
    putLe(out, 24, 2);  // bits per pixel
    putLe(out, 0, 4);   // BI_RGB
    putLe(out, imageSize, 4);
    putLe(out, 2835, 4);  // 72 dpi
    putLe(out, 2835, 4);
    putLe(out, 0, 4);  // colours used
    putLe(out, 0, 4);  // important colours

    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgb c = img.at(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (std::uint32_t pad = w * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

bool writeBmp(const std::filesystem::path& path, const Image& img) {
    const std::vector<std::uint8_t> bytes = encodeBmp(img);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "make_bitmaps: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make_bitmaps OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "make_bitmaps: cannot create " << folder.string() << ": "
                  << ec.message() << '\n';
        return 1;
    }

    const std::pair<const char*, Image> pictures[] = {
        {"Pocatek.bmp", drawPocatek()},     {"KrokZpet.bmp", drawKrokZpet()},
        {"Spustit.bmp", drawSpustit()},     {"Zastavit.bmp", drawZastavit()},
        {"KrokVpred.bmp", drawKrokVpred()}, {"icon.bmp", drawIcon()},
    };
    bool ok = true;
    for (const auto& [name, image] : pictures)
        ok = writeBmp(folder / name, image) && ok;
    return ok ? 0 : 1;
}
