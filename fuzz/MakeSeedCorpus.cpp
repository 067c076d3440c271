// Writes the seed corpus of the picture fuzzer into the folder given as the only
// argument: small Windows bitmaps of every depth, compression and header
// version a button picture may come in, top-down ones, and truncated copies.
// Each is a valid picture, so the fuzzer starts from inputs that get past the
// header checks and into decoding.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

struct Picture {
    std::string name;
    int infoSize = 40; // 12 (core), 40, 52, 56, 108, 124
    int width = 12;
    int height = 10; // negative: rows stored top-down
    int bitCount = 24;
    Compression compression = Rgb;
};

// The colour index or value of pixel (x, y), counted from the top: a frame in
// one colour around a cross in another on the background of the bottom-left pixel.
std::uint32_t PixelValue(const Picture& p, int x, int y)
{
    const int w = p.width, h = std::abs(p.height);
    const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
    const bool cross = x == w / 2 || y == h / 2;
    const std::uint32_t top = p.bitCount >= 16 ? 0x00FFFFFF : (1u << p.bitCount) - 1;
    if (frame && !(x == 0 && y == h - 1))
        return p.bitCount == 1 ? 1 : top / 3;
    if (cross)
        return p.bitCount == 1 ? 1 : top;
    return 0;
}

Bytes PaletteFor(const Picture& p)
{
    Bytes palette;
    if (p.bitCount > 8)
        return palette;
    const int colours = 1 << p.bitCount;
    for (int i = 0; i < colours; ++i) {
        const std::uint8_t level = std::uint8_t(255 * i / (colours - 1));
        palette.push_back(level); // blue
        palette.push_back(std::uint8_t(255 - level));
        palette.push_back(std::uint8_t(i * 37));
        if (p.infoSize != 12)
            palette.push_back(0);
    }
    return palette;
}

// Rows bottom-up (or top-down for a negative height), each padded to 4 bytes.
Bytes UncompressedPixels(const Picture& p)
{
    Bytes pixels;
    const int h = std::abs(p.height);
    const int stride = (p.width * p.bitCount + 31) / 32 * 4;
    for (int row = 0; row < h; ++row) {
        const int y = p.height < 0 ? row : h - 1 - row;
        Bytes line(std::size_t(stride), 0);
        for (int x = 0; x < p.width; ++x) {
            std::uint32_t v = PixelValue(p, x, y);
            if (p.bitCount == 16)
                v = ((v >> 19) & 0x1F) << 10 | ((v >> 11) & 0x1F) << 5 | ((v >> 3) & 0x1F); // RGB 555
            if (p.bitCount < 8) {
                const int bit = x * p.bitCount;
                line[std::size_t(bit / 8)] |= std::uint8_t(v << (8 - p.bitCount - bit % 8));
            } else {
                for (int b = 0; b < p.bitCount / 8; ++b)
                    line[std::size_t(x * p.bitCount / 8 + b)] = std::uint8_t(v >> (8 * b));
            }
        }
        pixels.insert(pixels.end(), line.begin(), line.end());
    }
    return pixels;
}

// Run-length coding with every kind of record: runs, absolute runs, end of line
// and end of bitmap (and a delta on the last line).
Bytes RlePixels(const Picture& p)
{
    Bytes pixels;
    const int h = std::abs(p.height);
    for (int row = 0; row < h; ++row) {
        const int y = h - 1 - row;
        const int half = p.width / 2;
        // A run of the first half's colour, then the rest literally.
        const std::uint32_t first = PixelValue(p, 0, y);
        pixels.push_back(std::uint8_t(half));
        pixels.push_back(std::uint8_t(p.compression == Rle4 ? (first << 4 | first) : first));
        const int rest = p.width - half;
        if (row == h - 1 && rest > 2) {
            pixels.push_back(0); // a delta jumps over the rest of the top line
            pixels.push_back(2);
            pixels.push_back(std::uint8_t(rest));
            pixels.push_back(0);
            break;
        }
        pixels.push_back(0);
        pixels.push_back(std::uint8_t(rest)); // absolute mode, padded to a word
        Bytes literal;
        for (int x = half; x < p.width; ++x) {
            const std::uint32_t v = PixelValue(p, x, y);
            if (p.compression == Rle8)
                literal.push_back(std::uint8_t(v));
            else if ((x - half) % 2 == 0)
                literal.push_back(std::uint8_t(v << 4));
            else
                literal.back() |= std::uint8_t(v);
        }
        if (literal.size() % 2)
            literal.push_back(0);
        pixels.insert(pixels.end(), literal.begin(), literal.end());
        pixels.push_back(0);
        pixels.push_back(0); // end of line
    }
    pixels.push_back(0);
    pixels.push_back(1); // end of bitmap
    return pixels;
}

Bytes Encode(const Picture& p)
{
    const bool rle = p.compression == Rle8 || p.compression == Rle4;
    const Bytes palette = PaletteFor(p);
    const Bytes pixels = rle ? RlePixels(p) : UncompressedPixels(p);
    // BITFIELDS with a 40-byte header keeps its three masks after the header.
    const bool masksAfterHeader = p.compression == BitFields && p.infoSize == 40;
    const std::uint32_t offset = 14 + std::uint32_t(p.infoSize) + std::uint32_t(palette.size()) + (masksAfterHeader ? 12 : 0);

    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + std::uint32_t(pixels.size()));
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, std::uint32_t(p.infoSize));
    if (p.infoSize == 12) {
        Put16(out, std::uint32_t(p.width));
        Put16(out, std::uint32_t(p.height));
        Put16(out, 1);
        Put16(out, std::uint32_t(p.bitCount));
    } else {
        Put32(out, std::uint32_t(p.width));
        Put32(out, std::uint32_t(p.height));
        Put16(out, 1);
        Put16(out, std::uint32_t(p.bitCount));
        Put32(out, p.compression);
        Put32(out, std::uint32_t(pixels.size()));
        Put32(out, 2835); // 72 dpi
        Put32(out, 2835);
        Put32(out, 0);
        Put32(out, 0);
        // Masks for 16 bits (5-6-5) or 32 bits (8-8-8 and alpha).
        const std::uint32_t red = p.bitCount == 16 ? 0xF800 : 0x00FF0000;
        const std::uint32_t green = p.bitCount == 16 ? 0x07E0 : 0x0000FF00;
        const std::uint32_t blue = p.bitCount == 16 ? 0x001F : 0x000000FF;
        if (p.infoSize >= 52 || masksAfterHeader) {
            Put32(out, red);
            Put32(out, green);
            Put32(out, blue);
        }
        if (p.infoSize >= 56)
            Put32(out, p.bitCount == 32 ? 0xFF000000 : 0);
        if (p.infoSize >= 108) {
            Put32(out, 0x73524742); // 'sRGB'
            for (int k = 0; k < 12; ++k)
                Put32(out, 0); // end points and gamma
        }
        if (p.infoSize >= 124) {
            Put32(out, 4); // intent
            Put32(out, 0);
            Put32(out, 0);
            Put32(out, 0);
        }
        while (out.size() < std::size_t(14 + p.infoSize))
            out.push_back(0);
    }
    out.insert(out.end(), palette.begin(), palette.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_seed_corpus FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<Picture> pictures;
    for (int bits : { 1, 4, 8, 16, 24, 32 })
        pictures.push_back({ "rgb_" + std::to_string(bits) + "bit", 40, 12, 10, bits, Rgb });
    for (int bits : { 1, 4, 8, 24 })
        pictures.push_back({ "core12_" + std::to_string(bits) + "bit", 12, 12, 10, bits, Rgb });
    pictures.push_back({ "rle8", 40, 13, 9, 8, Rle8 });
    pictures.push_back({ "rle4", 40, 13, 9, 4, Rle4 });
    for (int header : { 40, 52, 56, 108, 124 }) {
        pictures.push_back({ "bitfields16_v" + std::to_string(header), header, 12, 10, 16, BitFields });
        pictures.push_back({ "bitfields32_v" + std::to_string(header), header, 12, 10, 32, BitFields });
    }
    pictures.push_back({ "rgb24_v108", 108, 12, 10, 24, Rgb });
    pictures.push_back({ "rgb8_v124", 124, 12, 10, 8, Rgb });
    pictures.push_back({ "topdown_24bit", 40, 12, -10, 24, Rgb });
    pictures.push_back({ "topdown_8bit", 40, 12, -10, 8, Rgb });
    pictures.push_back({ "topdown_32bit_v124", 124, 12, -10, 32, BitFields });
    pictures.push_back({ "button_24bit_33", 40, 33, 33, 24, Rgb });
    pictures.push_back({ "wide_1bit", 40, 200, 3, 1, Rgb });

    int written = 0;
    const auto write = [&](const std::string& name, const Bytes& bytes) {
        std::ofstream file(folder / (name + ".bmp"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ++written;
    };
    for (const Picture& p : pictures) {
        const Bytes bytes = Encode(p);
        write(p.name, bytes);
        // Cut inside the pixels, inside the header, and just after the magic.
        if (p.name == "rgb_24bit" || p.name == "rle8" || p.name == "bitfields32_v124" || p.name == "core12_8bit") {
            write(p.name + "_cut_half", Bytes(bytes.begin(), bytes.begin() + long(bytes.size() / 2)));
            write(p.name + "_cut_header", Bytes(bytes.begin(), bytes.begin() + 20));
            write(p.name + "_cut_last_byte", Bytes(bytes.begin(), bytes.end() - 1));
        }
    }
    write("magic_only", Bytes { 'B', 'M' });
    std::cout << "make_seed_corpus: " << written << " files in " << folder.string() << "\n";
    return 0;
}
