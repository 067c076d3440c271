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

// What the flowchart is drawn with: polygons, rounded boxes, lines and
// arrowheads, and text centred in a box; at one device pixel a logical pixel too.
using RatioShapes = RatioFixture;

TEST_P(RatioShapes, APolygonsCornersLandOnDevicePixelEdgesAsARectanglesDo)
{
    canvas.Polygon({ { 4, 6 }, { 40, 6 }, { 40, 30 }, { 4, 30 } });
    QImage rectangle = Filled(image.width(), image.height(), Background);
    rectangle.setDevicePixelRatio(Ratio());
    TCanvas other(&rectangle);
    other.PenColor = Pen;
    other.BrushColor = Brush;
    other.Rectangle(4, 6, 40, 30);
    EXPECT_EQ(image, rectangle) << "a four-cornered polygon covers the pixels of the same box";
    ExpectChangeCovers(QRect(4, 6, 36, 24));
}

TEST_P(RatioShapes, ADiamondsOutlineIsOneDevicePixelWhereverItIsCrossed)
{
    canvas.Polygon({ { 24, 2 }, { 46, 24 }, { 24, 46 }, { 2, 24 } });
    const int middle = Device(24);
    EXPECT_EQ(At(middle, middle), Brush);
    for (const QPoint corner : { QPoint(Device(4), Device(4)), QPoint(Device(44), Device(44)) })
        EXPECT_EQ(At(corner.x(), corner.y()), Background) << "outside the diamond";
    // Down a column and along a row: outline, then fill at once.
    for (int x : { Device(13), Device(24), Device(35) }) {
        int y = 0;
        while (y < image.height() && At(x, y) == Background)
            ++y;
        ASSERT_LT(y, image.height());
        EXPECT_EQ(At(x, y), Pen) << "column " << x;
        EXPECT_EQ(At(x, y + 1), Brush) << "column " << x << ": the outline is thicker than a device pixel";
    }
    int x = 0;
    while (At(x, Device(13)) == Background)
        ++x;
    EXPECT_EQ(At(x, Device(13)), Pen);
    EXPECT_EQ(CountColor(image, image.rect(), Pen) + CountColor(image, image.rect(), Brush) + CountColor(image, image.rect(), Background),
        image.width() * image.height());
}

TEST_P(RatioShapes, ARoundedBoxHasHalfCircleEndsAndStraightSides)
{
    canvas.RoundRect(2, 10, 46, 30, 20, 20);
    EXPECT_EQ(At(Device(2), Device(10)), Background) << "the corner is rounded off";
    EXPECT_EQ(At(Device(2), Device(20)), Pen) << "the end's middle reaches the box's side";
    EXPECT_EQ(At(Device(2) + 1, Device(20)), Brush);
    EXPECT_EQ(At(Device(2) - 1, Device(20)), Background);
    EXPECT_EQ(At(Device(24), Device(10)), Pen) << "the straight top";
    EXPECT_EQ(At(Device(24), Device(10) + 1), Brush);
    EXPECT_EQ(At(Device(24), Device(30) - 1), Pen) << "the straight bottom, the box's last row";
    EXPECT_EQ(At(Device(24), Device(30)), Background);
    EXPECT_EQ(At(Device(46) - 1, Device(20)), Pen);
    EXPECT_EQ(At(Device(46), Device(20)), Background);
    ExpectChangeCovers(QRect(2, 10, 44, 20));
}

TEST_P(RatioShapes, LinesAreOneDevicePixelWideAndDrawBothTheirEnds)
{
    canvas.Polyline({ { 5, 5 }, { 30, 5 }, { 30, 40 } });
    for (int x = Device(5); x <= Device(30); ++x) {
        ASSERT_EQ(At(x, Device(5)), Pen) << x;
        ASSERT_EQ(At(x, Device(5) - 1), Background) << x;
    }
    EXPECT_EQ(At(Device(12), Device(5) + 1), Background) << "the line is thicker than a device pixel";
    EXPECT_EQ(At(Device(5) - 1, Device(5)), Background) << "the line begins at its first point";
    for (int y = Device(5); y <= Device(40); ++y) {
        ASSERT_EQ(At(Device(30), y), Pen) << y;
        ASSERT_EQ(At(Device(30) + 1, y), Background) << y;
    }
    EXPECT_EQ(At(Device(30), Device(40) + 1), Background) << "the line ends at its last point";
    EXPECT_EQ(CountColor(image, image.rect(), Pen), (Device(30) - Device(5) + 1) + (Device(40) - Device(5)));
    EXPECT_EQ(CountColor(image, image.rect(), Brush), 0) << "a line has no inside";
}

TEST_P(RatioShapes, AnArrowheadWidensFromItsTipByDevicePixels)
{
    canvas.Arrowhead(20, 30, 0, 1, 8, 4);
    const int tipX = Device(20);
    const int tipY = Device(30);
    const int rows = Device(8);
    auto width = [&](int y) { return CountColor(image, QRect(0, y, image.width(), 1), Pen); };
    EXPECT_EQ(At(tipX, tipY), Pen);
    EXPECT_EQ(width(tipY), 1) << "the tip is one device pixel";
    EXPECT_EQ(width(tipY + 1), 0) << "nothing beyond the tip";
    EXPECT_EQ(width(tipY - rows + 1), 2 * Device(4) + 1) << "the base, as wide as the half widths at the device's size";
    EXPECT_EQ(width(tipY - rows), 0);
    for (int y = tipY - rows + 1; y <= tipY; ++y) {
        const int w = width(y);
        EXPECT_EQ(At(tipX - w / 2, y), Pen) << "row " << y << " is centred on the tip";
        EXPECT_EQ(At(tipX + w / 2, y), Pen) << "row " << y;
        if (y < tipY)
            EXPECT_GE(w, width(y + 1)) << "row " << y << " is narrower than the one nearer the tip";
    }
}

TEST_P(RatioShapes, TextInABoxIsCentredAndNeverLeavesTheBox)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    canvas.Font = font;
    canvas.FontColor = Ink;
    const QString text = QStringLiteral("ano");
    canvas.TextInBox(0, 20, 48, 36, text);
    const QRect cell = canvas.TextRect(0, 0, text);
    const QRect centred(QPoint((48 - cell.width()) / 2, 20 + (16 - cell.height()) / 2), cell.size());
    ExpectChangeCovers(centred);
    EXPECT_GT(CountColor(image, image.rect(), Ink), 10);

    changes.clear();
    image.fill(Background);
    canvas.TextInBox(10, 10, 20, 20, QStringLiteral("a long text in a small box"));
    const QRect box(QPoint(Device(10), Device(10)), QPoint(Device(20) - 1, Device(20) - 1));
    EXPECT_EQ(CountColor(image, image.rect(), Background), image.width() * image.height() - box.width() * box.height())
        << "the text is clipped to its box, to the device pixel";
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioShapes, ::testing::Values(1.0, 1.25, 1.5, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 100)); });

}
