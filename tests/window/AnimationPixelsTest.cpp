#include "AnimationFixture.h"

#include "algorithm/Flowchart.h"
#include "form/AnimationControls.h"
#include "form/AnimationPictures.h"
#include "window/toolkit/Colors.h"

#include <cstdlib>
#include <set>
#include <string>

// The next animation's pictures on a denser screen (run with QT_SCALE_FACTOR
// 1 and 2). Every check looks at device pixels: a picture drawn at one pixel a
// logical pixel and scaled up has outlines and lines as thick as the ratio,
// and fails them.
namespace {

const QColor StepFill = QtToolkit::ColorOf(form::StepFill);
const QColor White = QtToolkit::ColorOf(form::clWhite);

qreal ExpectedRatio()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

class AnimationPixels : public AnimationTest {
protected:
    // A logical coordinate of the flowchart picture's own, in device pixels.
    int Device(int logical) const { return DeviceEdge(logical, ratio); }
    QColor At(int x, int y) const { return chart().pixelColor(x, y); }
    const QImage& chart() const { return view->Flowchart->Picture(); }

    // Down the column from above the block's top edge, and up from below its
    // bottom edge: the first black pixel is the outline, and the next one in
    // is already the fill: the outline is one device pixel.
    void ExpectBlock(const algorithm::FlowBlock& block, const QColor& fill) const
    {
        const algorithm::Rect& region = algorithm::FlowchartRegion;
        // A quarter of the way across, a diamond's edges lie a quarter of its height in.
        const int inset = block.Form == algorithm::Shape::Decision ? block.Box.Height / 4 : 0;
        const int x = Device(block.Box.X - region.X + block.Box.Width / 4);
        const int top = Device(block.Box.Y - region.Y + inset);
        const int bottom = Device(block.Box.Bottom() - region.Y - inset);
        int outline = -1;
        for (int y = top - Device(3); y < bottom && outline < 0; ++y)
            if (At(x, y) == clBlack)
                outline = y;
        ASSERT_GE(outline, 0) << "no top edge";
        EXPECT_LE(std::abs(outline - top), 1) << "the top edge is not where the block begins";
        EXPECT_EQ(At(x, outline + 1), fill) << "the top edge is thicker than a device pixel, or the fill is wrong";
        EXPECT_EQ(At(x, outline + 2), fill);
        outline = -1;
        for (int y = bottom + Device(3); y > top && outline < 0; --y)
            if (At(x, y) == clBlack)
                outline = y;
        ASSERT_GE(outline, 0) << "no bottom edge";
        EXPECT_LE(std::abs(outline - (bottom - 1)), 1) << "the bottom edge is not where the block ends";
        EXPECT_EQ(At(x, outline - 1), fill) << "the bottom edge is thicker than a device pixel";
    }

    qreal ratio = 1.0;
};

TEST_F(AnimationPixels, BlocksHaveOneDevicePixelOutlinesAndOnlyTheCurrentOneIsFilled)
{
    // Two new maxima, so that the run passes every block.
    OpenOn({ 42, 57, 6, 99, 13, 77, 31 });
    ratio = view->devicePixelRatioF();
    ASSERT_EQ(ratio, ExpectedRatio());
    ASSERT_EQ(chart().devicePixelRatio(), ratio);
    ASSERT_EQ(chart().size(), DeviceSize(QSize(algorithm::FlowchartRegion.Width, algorithm::FlowchartRegion.Height), ratio));

    std::set<algorithm::Block> highlighted;
    for (std::size_t k = 0; k <= Last(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        const algorithm::Block current = Player().Current().At;
        highlighted.insert(current);
        for (const algorithm::FlowBlock& block : view->Chart().Blocks) {
            SCOPED_TRACE(block.Text);
            ExpectBlock(block, block.Id == current ? StepFill : White);
        }
        Click(view->ForwardButton);
    }
    EXPECT_EQ(highlighted.size(), std::size_t(algorithm::BlockCount)) << "a run passes every block";
}

TEST_F(AnimationPixels, FlowLinesAreOneDevicePixelWideAndTheArrowheadsDrawnAtDevicePixels)
{
    Open();
    ratio = view->devicePixelRatioF();
    const algorithm::Rect& region = algorithm::FlowchartRegion;
    for (const algorithm::FlowArrow& arrow : view->Chart().Arrows) {
        const algorithm::Point from = arrow.Points[0];
        const algorithm::Point to = arrow.Points[1];
        SCOPED_TRACE(std::to_string(from.X) + "," + std::to_string(from.Y) + " to " + std::to_string(to.X) + "," + std::to_string(to.Y));
        // Across the first segment a third of the way (clear of the line that
        // joins one halfway): one black pixel, where the line's point lands.
        if (from.X == to.X) {
            const int y = Device((2 * from.Y + to.Y) / 3 - region.Y);
            const int x = Device(from.X - region.X);
            EXPECT_EQ(At(x, y), clBlack);
            EXPECT_NE(At(x - 1, y), clBlack);
            EXPECT_NE(At(x + 1, y), clBlack) << "the line is thicker than a device pixel";
        } else {
            const int x = Device((2 * from.X + to.X) / 3 - region.X);
            const int y = Device(from.Y - region.Y);
            EXPECT_EQ(At(x, y), clBlack);
            EXPECT_NE(At(x, y - 1), clBlack);
            EXPECT_NE(At(x, y + 1), clBlack) << "the line is thicker than a device pixel";
        }
    }
    // The arrowhead into max := a[1] (its tip on the box's top edge): it widens
    // from the tip by device pixels to a base as wide as the logical half
    // widths at the device's resolution.
    const algorithm::FlowBlock& into = view->Chart().Of(algorithm::Block::TakeFirst);
    const int tipX = Device(into.Box.X + into.Box.Width / 2 - region.X);
    const int tipY = Device(into.Box.Y - region.Y);
    const int rows = Device(algorithm::ArrowheadLength);
    auto width = [&](int y) {
        int w = 0;
        for (int x = tipX - Device(10); x <= tipX + Device(10); ++x)
            w += At(x, y) == clBlack;
        return w;
    };
    EXPECT_EQ(width(tipY - 1), 3) << "the row behind the tip, a device pixel wider each side";
    EXPECT_EQ(width(tipY - (rows - 1)), 2 * Device(algorithm::ArrowheadHalfWidth) + 1) << "the arrowhead's base";
    EXPECT_EQ(width(tipY - rows), 1) << "behind the arrowhead only the line";
}

TEST_F(AnimationPixels, TheListingsLineOfTheStepIsHighlightedAtDevicePixels)
{
    Open();
    ratio = view->devicePixelRatioF();
    for (int k = 0; k < 6; ++k)
        Click(view->ForwardButton);
    const int line = Player().Current().Line(algorithm::Language::Pascal);
    ASSERT_GT(line, 1);
    const QImage& listing = view->Listing->Picture();
    ASSERT_EQ(listing.devicePixelRatio(), ratio);
    const int top = Device(form::ListingTop + (line - 1) * form::ListingPitch);
    const int bottom = Device(form::ListingTop + line * form::ListingPitch);
    const int x = Device(2);
    EXPECT_EQ(listing.pixelColor(x, top - 1), White) << "the line above";
    EXPECT_EQ(listing.pixelColor(x, top), StepFill) << "the highlight begins on the line's first device row";
    EXPECT_EQ(listing.pixelColor(x, bottom - 1), StepFill);
    EXPECT_EQ(listing.pixelColor(x, bottom), White) << "the line below";
    const int frame = Device(form::ListingBox.Width) - 1;
    EXPECT_EQ(listing.pixelColor(frame, top), QtToolkit::ColorOf(form::clGray)) << "the listing's frame";
    EXPECT_NE(listing.pixelColor(frame - 1, top), QtToolkit::ColorOf(form::clGray)) << "the frame is thicker than a device pixel";
}

TEST_F(AnimationPixels, DiscsAreTheLessonsTargetsWithTheBestSoFarMarked)
{
    Open();
    ratio = view->devicePixelRatioF();
    const QColor discFill = QtToolkit::ColorOf(form::DiscFill);
    const QColor markFill = QtToolkit::ColorOf(form::MarkFill);
    for (std::size_t k = 0; k <= Last(); ++k) {
        const algorithm::Step& step = Player().Current();
        for (int i = 1; i <= 7; ++i) {
            const QImage& picture = view->Discs()[i]->Picture();
            ASSERT_EQ(picture.size(), DeviceSize(QSize(40, 40), ratio));
            const int middle = Device(39) / 2;
            EXPECT_EQ(picture.pixelColor(0, middle), clBlack);
            EXPECT_EQ(picture.pixelColor(1, middle), i == step.BestDisc ? markFill : discFill)
                << "step " << k << ", disc " << i << ": a one-device-pixel outline, the best so far in MarkFill";
        }
        Click(view->ForwardButton);
    }
}

}
