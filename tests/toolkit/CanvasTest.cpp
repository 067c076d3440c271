#include "window/toolkit/Canvas.h"

#include "TestSupport.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QColor Background{0, 128, 0};
const QColor Pen{255, 0, 0};
const QColor Brush{0, 0, 255};

// A canvas over a green image that records what it reports as changed.
struct CanvasFixture : ::testing::Test {
    QImage image = Filled(48, 48, Background);
    TCanvas canvas{&image};
    std::vector<QRect> changes;

    void SetUp() override
    {
        canvas.PenColor = Pen;
        canvas.BrushColor = Brush;
        canvas.OnChange = [this](const QRect& rect) { changes.push_back(rect); };
    }
};

enum class Expect { Outline, Fill, Untouched };

struct PixelCase {
    int x;
    int y;
    Expect expect;
};

QColor ColorFor(Expect expect)
{
    switch (expect) {
    case Expect::Outline: return Pen;
    case Expect::Fill: return Brush;
    case Expect::Untouched: return Background;
    }
    return {};
}

void CheckPixels(const QImage& image, const std::vector<PixelCase>& cases)
{
    for (const PixelCase& c : cases) {
        EXPECT_EQ(image.pixelColor(c.x, c.y), ColorFor(c.expect)) << "pixel (" << c.x << ", " << c.y << ")";
    }
}

using CanvasEllipse = CanvasFixture;

TEST_F(CanvasEllipse, CircleInBox39CoversColumnsAndRows0To38)
{
    canvas.Ellipse(0, 0, 39, 39);
    CheckPixels(image, {
        // The four extremes are on the outline.
        {19, 0, Expect::Outline},
        {0, 19, Expect::Outline},
        {38, 19, Expect::Outline},
        {19, 38, Expect::Outline},
        // Inside.
        {19, 19, Expect::Fill},
        {1, 19, Expect::Fill},
        {19, 1, Expect::Fill},
        {30, 30, Expect::Fill},
        {8, 8, Expect::Fill},
        // The box's right and bottom edges are excluded.
        {39, 19, Expect::Untouched},
        {19, 39, Expect::Untouched},
        // The corners of the box lie outside the circle.
        {0, 0, Expect::Untouched},
        {38, 0, Expect::Untouched},
        {0, 38, Expect::Untouched},
        {38, 38, Expect::Untouched},
    });
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), QRect(0, 0, 39, 39));
}

TEST_F(CanvasEllipse, CircleIsSymmetricAndLeavesEverythingBeyondItsBox)
{
    canvas.Ellipse(0, 0, 39, 39);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (x > 38 || y > 38) {
                ASSERT_EQ(pixel, Background) << x << ", " << y;
                continue;
            }
            ASSERT_EQ(pixel, image.pixelColor(38 - x, y)) << x << ", " << y;
            ASSERT_EQ(pixel, image.pixelColor(x, 38 - y)) << x << ", " << y;
            ASSERT_EQ(pixel, image.pixelColor(y, x)) << x << ", " << y;
        }
    }
    // The outline is one pixel thick along the middle row: only the ends.
    for (int x = 1; x < 38; ++x)
        EXPECT_EQ(image.pixelColor(x, 19), Brush) << x;
}

TEST_F(CanvasEllipse, EllipseOverTheImageEdgeIsClippedAndReportedClipped)
{
    canvas.Ellipse(30, -10, 69, 29);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), QRect(30, 0, 18, 29));
    // The part inside the image looks as it would on a larger one: the top edge of
    // the image cuts through the fill, not along an outline.
    EXPECT_EQ(image.pixelColor(47, 0), Brush);
    EXPECT_EQ(image.pixelColor(49 - 20, 9), Background);
    EXPECT_EQ(image.pixelColor(30, 9), Pen);
    EXPECT_EQ(image.pixelColor(47, 28), Pen);
    EXPECT_EQ(image.pixelColor(47, 29), Background);
}

TEST_F(CanvasEllipse, EllipseWhollyOutsideChangesNothing)
{
    const QImage before = image;
    canvas.Ellipse(-50, 10, -10, 30);
    canvas.Ellipse(5, 5, 5, 30);
    EXPECT_EQ(image, before);
    EXPECT_TRUE(changes.empty());
}

using CanvasRectangle = CanvasFixture;

TEST_F(CanvasRectangle, FillsFromFirstCornerUpToButNotIncludingSecond)
{
    canvas.Rectangle(2, 3, 7, 9);
    CheckPixels(image, {
        {2, 3, Expect::Outline},
        {6, 3, Expect::Outline},
        {2, 8, Expect::Outline},
        {6, 8, Expect::Outline},
        {4, 3, Expect::Outline},
        {2, 5, Expect::Outline},
        {3, 4, Expect::Fill},
        {5, 7, Expect::Fill},
        {7, 5, Expect::Untouched},
        {4, 9, Expect::Untouched},
        {1, 5, Expect::Untouched},
        {4, 2, Expect::Untouched},
        {7, 9, Expect::Untouched},
    });
    EXPECT_EQ(CountColor(image, image.rect(), Pen) + CountColor(image, image.rect(), Brush), 5 * 6);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), QRect(2, 3, 5, 6));
}

TEST_F(CanvasRectangle, SmallBoxesAreAllOutline)
{
    struct Case {
        QRect box;
    };
    for (const Case& c : {Case{QRect(10, 10, 1, 1)}, Case{QRect(20, 10, 2, 2)}, Case{QRect(30, 10, 5, 1)}}) {
        canvas.Rectangle(c.box.left(), c.box.top(), c.box.right() + 1, c.box.bottom() + 1);
        EXPECT_EQ(CountColor(image, c.box, Pen), c.box.width() * c.box.height());
    }
    EXPECT_EQ(CountColor(image, image.rect(), Brush), 0);
}

TEST_F(CanvasRectangle, ClipsToTheImageAndKeepsTheOutlineWhereItIs)
{
    canvas.Rectangle(40, -5, 60, 5);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), QRect(40, 0, 8, 5));
    EXPECT_EQ(image.pixelColor(40, 0), Pen);
    EXPECT_EQ(image.pixelColor(45, 0), Brush);  // the box's top edge is off the image
    EXPECT_EQ(image.pixelColor(47, 2), Brush);  // so is its right edge
    EXPECT_EQ(image.pixelColor(45, 4), Pen);
    EXPECT_EQ(image.pixelColor(45, 5), Background);
}

TEST_F(CanvasRectangle, SettingsStayBetweenOperations)
{
    canvas.Rectangle(0, 0, 4, 4);
    canvas.Ellipse(10, 10, 20, 20);
    EXPECT_EQ(image.pixelColor(0, 0), Pen);
    EXPECT_EQ(image.pixelColor(1, 1), Brush);
    EXPECT_EQ(image.pixelColor(15, 10), Pen);
    EXPECT_EQ(image.pixelColor(15, 15), Brush);
}

// TextOut: the cell, in the brush colour, with glyphs in the font colour.
struct TextCase {
    const char* name;
    int x;
    int y;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name << " at (" << c.x << ", " << c.y << ")";
}

class CanvasTextOut : public CanvasFixture, public ::testing::WithParamInterface<TextCase> {};

const QColor FontColor{255, 255, 0};

TEST_P(CanvasTextOut, FillsTheCellAndDrawsOnlyTwoColours)
{
    const TextCase& c = GetParam();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    canvas.Font = font;
    canvas.FontColor = FontColor;
    const QString text = QStringLiteral("Ág 42");

    canvas.TextOut(c.x, c.y, text);

    const QFontMetrics metrics(font);
    const QRect cell(c.x, c.y, metrics.horizontalAdvance(text), metrics.height());
    const QRect visible = cell & image.rect();
    ASSERT_FALSE(visible.isEmpty());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front(), visible);

    EXPECT_TRUE(OnlyColors(image, visible, {Brush, FontColor}));
    EXPECT_GT(CountColor(image, visible, FontColor), 10);
    EXPECT_GT(CountColor(image, visible, Brush), visible.width() * visible.height() / 3);
    const int outside = image.width() * image.height() - visible.width() * visible.height();
    EXPECT_EQ(CountColor(image, image.rect(), Background), outside);
}

INSTANTIATE_TEST_SUITE_P(Positions, CanvasTextOut,
                         ::testing::Values(TextCase{"Inside", 2, 10},
                                           TextCase{"OverRightAndBottomEdges", 30, 35},
                                           TextCase{"OverLeftAndTopEdges", -20, -8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasFixture, TextOutWhollyOutsideChangesNothing)
{
    const QImage before = image;
    canvas.TextOut(60, 10, QStringLiteral("42"));
    canvas.TextOut(0, -200, QStringLiteral("42"));
    EXPECT_EQ(image, before);
    EXPECT_TRUE(changes.empty());
}

TEST_F(CanvasFixture, TextCellOfTheSameTextIsTheSameWherever)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    canvas.Font = font;
    canvas.FontColor = FontColor;
    QImage other = Filled(48, 48, Background);
    TCanvas second(&other);
    second.Font = font;
    second.FontColor = FontColor;
    second.BrushColor = Brush;
    canvas.TextOut(0, 0, QStringLiteral("7"));
    second.TextOut(10, 20, QStringLiteral("7"));
    const QRect cell = canvas.TextRect(0, 0, QStringLiteral("7"));
    EXPECT_EQ(image.copy(cell), other.copy(cell.translated(10, 20)));
}

TEST_F(CanvasFixture, TheSameTextAfterAFontChangeTakesTheNewFont)
{
    // The face, the size and the style each change what a text covers.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    canvas.Font = font;
    canvas.FontColor = FontColor;
    const QString text = QStringLiteral("MW");
    canvas.TextOut(0, 0, text);

    const auto changed = [&](auto change) {
        change(canvas.Font);
        image = Filled(48, 48, Background);
        canvas.TextOut(0, 0, text);
        const QFont expected = canvas.Font;
        const QFontMetrics metrics(expected);
        QImage drawn = Filled(48, 48, Background);
        TCanvas fresh(&drawn);
        fresh.Font = expected;
        fresh.FontColor = FontColor;
        fresh.BrushColor = Brush;
        fresh.TextOut(0, 0, text);
        EXPECT_EQ(canvas.TextRect(0, 0, text), QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()));
        EXPECT_EQ(image, drawn) << "drawn as a canvas that never saw the old font would";
    };
    changed([](QFont& f) { f.setPixelSize(20); });
    changed([](QFont& f) { f.setFamily(QStringLiteral("DejaVu Sans Mono")); });
    changed([](QFont& f) { f.setBold(true); });
}

}
