#include "window/toolkit/BitmapFile.h"
#include "window/toolkit/Errors.h"
#include "window/toolkit/SpeedButton.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Invalid = QStringLiteral("Bitmap image is not valid");

void PutU32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }
void PutU16(QByteArray& bytes, int at, quint16 value) { qToLittleEndian(value, bytes.data() + at); }

// A BMP with a 40-byte header declaring width × height at bitCount bits and the
// given compression, followed by `pixelBytes` bytes of pixel data, whatever the
// header says they should be.
QByteArray Bmp(qint32 width, qint32 height, int bitCount, quint32 compression, int pixelBytes, char fill = 0)
{
    const int paletteBytes = bitCount <= 8 ? 4 << bitCount : 0;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray bytes(offset, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 2, quint32(offset + pixelBytes));
    PutU32(bytes, 10, quint32(offset));
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, quint32(width));
    PutU32(bytes, 22, quint32(height));
    PutU16(bytes, 26, 1);
    PutU16(bytes, 28, quint16(bitCount));
    PutU32(bytes, 30, compression);
    for (int i = 0; i < paletteBytes / 4; ++i)
        PutU32(bytes, 54 + 4 * i, quint32(i * 0x010101));
    bytes.append(QByteArray(pixelBytes, fill));
    return bytes;
}

int Stride(int width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

// RLE8 with one run of colour 1 and then the end of the bitmap: a few bytes in
// the file whatever size the header declares.
QByteArray Rle8(qint32 width, qint32 height)
{
    QByteArray bytes = Bmp(width, height, 8, 1, 0);
    bytes.append(char(std::min(width, 255))).append(char(1));
    bytes.append(char(0)).append(char(1));
    PutU32(bytes, 2, quint32(bytes.size()));
    return bytes;
}

struct PictureFileTest : ::testing::Test {
    TemporaryCurrentDir dir;

    void SetUp() override { ASSERT_TRUE(dir.IsValid()); }

    // What loading the file gives: "" when it loads, else the error's text.
    static QString LoadOutcome(const QString& name, QSize buttonSize = { 33, 33 })
    {
        TSpeedButton button;
        button.resize(buttonSize);
        try {
            button.LoadPictureFromFile(name);
        } catch (const Exception& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }
};

}

// Anything that is not a regular file is refused at once, without waiting for a
// writer or reading without end.
TEST_F(PictureFileTest, OnlyARegularFileIsRead)
{
    ASSERT_EQ(::mkfifo("Roura.bmp", 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", "Nuly.bmp"));
    ASSERT_TRUE(QDir().mkdir("Slozka.bmp"));
    struct Case {
        const char* name;
        QString outcome;
    };
    const Case cases[] = {
        { "Roura.bmp", Invalid },
        { "Nuly.bmp", Invalid },
        { "Slozka.bmp", QStringLiteral("Cannot open file \"%1\". Is a directory").arg(dir.FilePath("Slozka.bmp")) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadOutcome(c.name), c.outcome) << c.name;
}

TEST_F(PictureFileTest, FilesPastTheSizeBoundAreRefused)
{
    // 32-bit pictures, the largest 512 × 511 that fits the bound, and one row more.
    const QByteArray fits = Bmp(512, 511, 32, 0, Stride(512, 32) * 511);
    const QByteArray over = Bmp(512, 513, 32, 0, Stride(512, 32) * 513);
    ASSERT_LE(fits.size(), MaxPictureFileBytes);
    ASSERT_GT(over.size(), MaxPictureFileBytes);
    WriteBytes("Velky.bmp", fits);
    WriteBytes("Prilis.bmp", over);
    // A sparse file of a gigabyte: refused from its size, never read.
    {
        QFile sparse("Obri.bmp");
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.write(fits.left(54)) == 54);
        ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    }
    EXPECT_EQ(LoadOutcome("Velky.bmp"), QString());
    EXPECT_EQ(LoadOutcome("Prilis.bmp"), Invalid);
    EXPECT_EQ(LoadOutcome("Obri.bmp"), Invalid);
}

// A header may claim any size; what is loaded follows what the file holds.
TEST_F(PictureFileTest, HeadersAreCheckedAgainstTheFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
    };
    const Case cases[] = {
        { "claims_5792_square_in_4_KB", Bmp(5792, 5792, 32, 0, 4096), false },
        // Its decoded size does not fit 64 bits; reckoned naively it overflows.
        { "claims_the_largest_square", Bmp(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 4096), false },
        { "last_row_missing", Bmp(40, 40, 24, 0, Stride(40, 24) * 39), false },
        { "complete_24_bit", Bmp(40, 40, 24, 0, Stride(40, 24) * 40), true },
        { "complete_top_down", Bmp(40, -40, 24, 0, Stride(40, 24) * 40), true },
        { "zero_width", Bmp(0, 40, 24, 0, 0), false },
        { "negative_width", Bmp(-40, 40, 24, 0, Stride(40, 24) * 40), false },
        { "rle8_within_the_decoding_bound", Rle8(2000, 2000), true },
        { "rle8_claims_5792_square", Rle8(5792, 5792), false },
        { "one_bit_of_64_KB", Bmp(2048, 250, 1, 0, Stride(2048, 1) * 250), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.bytes.size(), 64 * 1024) << "the file itself is small";
        bool loads = true;
        try {
            DecodeButtonPicture(c.bytes, QSize(33, 33));
        } catch (const EInvalidGraphic& error) {
            loads = false;
            EXPECT_EQ(QString::fromUtf8(error.what()), Invalid);
        }
        EXPECT_EQ(loads, c.loads);
    }
}

// Only the part of a large picture that the button can show is kept and converted.
TEST_F(PictureFileTest, OnlyThePartThatShowsIsKept)
{
    QImage big = Filled(500, 400, QColor(255, 0, 255));
    big.setPixelColor(250, 200, Qt::black);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(big.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"));
    }
    const ButtonPicture picture = DecodeButtonPicture(bytes, QSize(33, 33));
    EXPECT_EQ(picture.BitmapSize, QSize(500, 400));
    EXPECT_EQ(picture.Visible.size(), QSize(34, 34)) << "the button's size and a pixel for the pressed look";
    EXPECT_EQ(picture.TransparentColor, qRgb(255, 0, 255));
    // The centre pixel of the bitmap stands in the kept part where the button's centre shows it.
    const QPoint centre = QPoint(250, 200) - picture.Origin;
    EXPECT_EQ(picture.Visible.pixel(centre), qRgb(0, 0, 0));
}

// A run-length picture may skip pixels (an early end, a jump); they show the
// first colour of the palette, never what the memory held before. The heap is
// dirtied between the loads so that stale bytes would show.
TEST_F(PictureFileTest, PixelsARunLengthPictureSkipsShowTheFirstColour)
{
    const QByteArray bytes = Rle8(8, 6); // one run on the bottom row, then the end
    for (int round = 0; round < 8; ++round) {
        for (int size = 16; size <= 256; size += 16)
            QByteArray(size, char(0xAB)).detach();
        const ButtonPicture picture = DecodeButtonPicture(bytes, QSize(33, 33));
        ASSERT_EQ(picture.Visible.size(), QSize(8, 6));
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(picture.Visible.pixel(x, y), qRgb(0, 0, 0)) << "pixel " << x << ", " << y << " in round " << round;
        }
        EXPECT_EQ(picture.Visible.pixel(0, 5), qRgb(1, 1, 1)) << "the run itself";
    }
}
