#include "BmpFile.h"

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}

// BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits per pixel, uncompressed,
// bottom-up rows padded to whole 4-byte words.
std::vector<std::uint8_t> EncodeBmp(const Raster& picture)
{
    constexpr std::uint32_t HeaderSize = 14 + 40;
    const auto width = static_cast<std::uint32_t>(picture.Width());
    const auto height = static_cast<std::uint32_t>(picture.Height());
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;

    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, HeaderSize + imageSize, 4);
    PutLittleEndian(out, 0, 4); // reserved
    PutLittleEndian(out, HeaderSize, 4); // offset of the pixel data

    PutLittleEndian(out, 40, 4); // size of BITMAPINFOHEADER
    PutLittleEndian(out, width, 4);
    PutLittleEndian(out, height, 4); // positive: bottom-up
    PutLittleEndian(out, 1, 2); // planes
    PutLittleEndian(out, 24, 2); // bits per pixel
    PutLittleEndian(out, 0, 4); // BI_RGB
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 2835, 4); // 72 dpi
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4); // colours used
    PutLittleEndian(out, 0, 4); // important colours

    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgba colour = picture.At(x, y);
            out.push_back(colour.B);
            out.push_back(colour.G);
            out.push_back(colour.R);
        }
        for (std::uint32_t pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}
