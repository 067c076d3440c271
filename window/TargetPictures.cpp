#include "window/TargetPictures.h"

#include "window/Fonts.h"
#include "window/toolkit/Colors.h"
#include "window/toolkit/Image.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtMath>

namespace {

constexpr int NumberPoints = 16;
constexpr int NumberLeft = 10;
constexpr int NumberTop = 10;

int PointsToPixels(int points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return qRound(points * dpi / 72.0);
}

}

TargetPictures::TargetPictures(const lesson::LessonState& state, const lesson::TargetArray<TImage*>& images)
    : m_state(state)
    , m_images(images)
{
}

TImage* TargetPictures::Prepared(int target) const
{
    TImage* image = m_images[target];
    return image->HasPicture() ? image : nullptr;
}

void TargetPictures::PrepareTargetPictures()
{
    const int size = m_state.DiscSize;
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        TImage& image = *m_images[i];
        image.SetWidth(size);
        image.SetHeight(size);
        const bool firstUse = !image.HasPicture();
        TCanvas& canvas = image.Canvas();
        if (firstUse)
            canvas.Font = TahomaFont(11);
        canvas.BrushColor = clBtnFace();
        canvas.PenColor = clBtnFace();
        canvas.Rectangle(0, 0, size, size);
        canvas.PenColor = clBlack;
    }
    DrawDiscs();
}

void TargetPictures::DrawDiscs()
{
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        if (TImage* image = Prepared(i)) {
            image->Canvas().BrushColor = DiscFill;
            image->Canvas().Ellipse(0, 0, m_state.DiscSize - 1, m_state.DiscSize - 1);
        }
    }
}

void TargetPictures::WriteNumbers()
{
    const int pixels = PointsToPixels(NumberPoints);
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        if (TImage* image = Prepared(i))
            image->Canvas().Font.setPixelSize(pixels);
    }
    RedrawNumbers();
}

void TargetPictures::RedrawNumbers()
{
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        if (TImage* image = Prepared(i))
            image->Canvas().TextOut(NumberLeft, NumberTop, QString::number(m_state.Numbers[i]));
    }
}

void TargetPictures::MarkTarget(int target)
{
    if (TImage* image = Prepared(target)) {
        image->Canvas().BrushColor = MarkFill;
        image->Canvas().Ellipse(0, 0, m_state.DiscSize - 1, m_state.DiscSize - 1);
    }
}

void TargetPictures::PlaceTargets()
{
    for (int i = 1; i <= lesson::TargetCount; ++i) {
        m_images[i]->SetLeft(m_state.TargetPos[i].X);
        m_images[i]->SetTop(m_state.TargetPos[i].Y);
    }
}
