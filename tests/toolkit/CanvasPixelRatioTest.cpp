#include "window/toolkit/Canvas.h"

#include "TestSupport.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

// The canvas on an image with a device pixel ratio: logical coordinates, device
// pixels drawn. A 1x picture scaled up would have every outline as thick as the
// ratio and every glyph made of ratio x ratio blocks; these cases catch that.
namespace {

const QColor Background{0, 128, 0};
const QColor Pen{255, 0, 0};
const QColor Brush{0, 0, 255};
const QColor Ink{255, 255, 0};

struct RatioFixture : ::testing::TestWithParam<qreal> {
    QImage image;
    TCanvas canvas{&image};
    std::vector<QRect> changes;

    void SetUp() override
    {
        image = Filled(DeviceEdge(48, Ratio()), DeviceEdge(48, Ratio()), Background);
        image.setDevicePixelRatio(Ratio());
        canvas.PenColor = Pen;
        canvas.BrushColor = Brush;
        canvas.OnChange = [this](const QRect& rect) { changes.push_back(rect); };
    }

    qreal Ratio() const { return GetParam(); }

    // Changes are told in logical pixels: at least the drawn box, and at a
    // fractional ratio the logical pixels that share its edge's device pixels.
    void ExpectChangeCovers(const QRect& logical) const
    {
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_TRUE(changes.front().contains(logical));
        EXPECT_TRUE(logical.adjusted(-1, -1, 1, 1).contains(changes.front()));
    }
    int Device(int logical) const { return DeviceEdge(logical, Ratio()); }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
};

TEST_P(RatioFixture, CircleHasAOneDevicePixelOutlineAndEndsWhereItsLogicalBoxEnds)
{
    canvas.Ellipse(0, 0, 39, 39);
    const int end = Device(39); // first device column and row outside the box
    const int middle = end / 2;
    for (const auto& [x, y, expected] : std::vector<std::tuple<int, int, QColor>>{
             {0, middle, Pen}, {1, middle, Brush}, {end - 1, middle, Pen}, {end - 2, middle, Brush},
             {middle, 0, Pen}, {middle, 1, Brush}, {middle, end - 1, Pen}, {middle, end - 2, Brush},
             {end, middle, Background}, {middle, end, Background}, {0, 0, Background}, {end - 1, end - 1, Background}}) {
        EXPECT_EQ(At(x, y), expected) << "device pixel " << x << ", " << y;
    }
    EXPECT_EQ(CountColor(image, QRect(0, middle, end, 1), Pen), 2) << "the middle row crosses the outline twice, one pixel each";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x >= end || y >= end) {
                ASSERT_EQ(At(x, y), Background) << x << ", " << y;
            }
        }
    }
    ExpectChangeCovers(QRect(0, 0, 39, 39));
}

TEST_P(RatioFixture, RectanglesThatShareALogicalEdgeShareItInDevicePixels)
{
    const QColor second{255, 0, 255};
    canvas.Rectangle(3, 2, 11, 9);
    canvas.BrushColor = second;
    canvas.PenColor = second;
    canvas.Rectangle(11, 2, 20, 9);
    const int row = Device(5);
    EXPECT_EQ(At(Device(3), row), Pen);
    EXPECT_EQ(At(Device(3) + 1, row), Brush) << "the pen is one device pixel wide";
    EXPECT_EQ(At(Device(3) - 1, row), Background);
    EXPECT_EQ(At(Device(11) - 1, row), Pen) << "the first box ends where the second begins";
    EXPECT_EQ(At(Device(11), row), second);
    EXPECT_EQ(At(Device(20) - 1, row), second);
    EXPECT_EQ(At(Device(20), row), Background);
    EXPECT_EQ(At(Device(5), Device(9) - 1), Pen);
    EXPECT_EQ(At(Device(5), Device(9)), Background);
}

TEST_P(RatioFixture, TextFillsItsCellInDevicePixelsWithGlyphsDrawnAtThatSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(21);
    canvas.Font = font;
    canvas.FontColor = Ink;
    const QString text = QStringLiteral("57");
    canvas.TextOut(10, 10, text);

    const QRect logicalCell = canvas.TextRect(10, 10, text);
    const QRect cell = QRect(QPoint(Device(logicalCell.left()), Device(logicalCell.top())),
                           QPoint(Device(logicalCell.right() + 1) - 1, Device(logicalCell.bottom() + 1) - 1))
        & image.rect();
    ExpectChangeCovers(logicalCell & QRect(0, 0, 48, 48));
    EXPECT_EQ(At(cell.left(), cell.top()), Brush);
    EXPECT_TRUE(OnlyColors(image, cell, {Brush, Ink})) << "no antialiasing";
    EXPECT_GT(CountColor(image, cell, Ink), 20);
    const int outside = image.width() * image.height() - cell.width() * cell.height();
    EXPECT_EQ(CountColor(image, image.rect(), Background), outside);

    // A glyph drawn at the device size has edges on single device pixels; one
    // blown up from logical pixels is made of whole 2 x 2 blocks.
    if (Ratio() == 2.0) {
        bool fineDetail = false;
        for (int y = cell.top(); y + 1 <= cell.bottom() && !fineDetail; y += 2)
            for (int x = cell.left(); x + 1 <= cell.right() && !fineDetail; x += 2) {
                const QColor c = At(x, y);
                fineDetail = At(x + 1, y) != c || At(x, y + 1) != c || At(x + 1, y + 1) != c;
            }
        EXPECT_TRUE(fineDetail) << "the digits look enlarged from a 1x picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioFixture, ::testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 100)); });

}
