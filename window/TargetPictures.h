#pragma once

#include "lesson/LessonState.h"
#include "lesson/TargetArray.h"

#include <QColor>

class TImage;

inline const QColor DiscFill { 250, 250, 170 };
inline const QColor MarkFill { 250, 150, 150 };

// The seven targets as numbered discs in their own retained pictures, placed
// where the lesson state says. Each target is named by its number for
// assistive technology ("Terčík 57").
class TargetPictures {
public:
    TargetPictures(const lesson::LessonState& state, const lesson::TargetArray<TImage*>& images);

    void PrepareTargetPictures();
    void DrawDiscs();
    void WriteNumbers();
    void RedrawNumbers();
    void MarkTarget(int target);
    void PlaceTargets();

    // Draws every prepared picture again, as the drawing operations left it:
    // for pictures made anew at another device pixel ratio. Only the lesson
    // state and the marks since the last refresh are needed for it.
    void RedrawPictures();

private:
    // A picture exists only from the first preparation on; until then a target
    // has nothing to draw on, and touching its canvas would fix the wrong size.
    TImage* Prepared(int target) const;

    void ClearPicture(TImage& image) const;
    void DrawDisc(TImage& image, const QColor& fill) const;
    void WriteNumber(int target) const;

    const lesson::LessonState& m_state;
    const lesson::TargetArray<TImage*>& m_images;
    // Marked since the last DrawDiscs; the lesson state keeps only the last choice.
    lesson::TargetArray<bool> m_marked;
    bool m_numbersWritten = false;
};
