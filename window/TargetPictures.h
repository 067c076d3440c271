#pragma once

#include "lesson/LessonState.h"
#include "lesson/TargetArray.h"

#include <QColor>

class TImage;

inline const QColor DiscFill { 250, 250, 170 };
inline const QColor MarkFill { 250, 150, 150 };

// The seven targets as numbered discs in their own retained pictures, placed
// where the lesson state says.
class TargetPictures {
public:
    TargetPictures(const lesson::LessonState& state, const lesson::TargetArray<TImage*>& images);

    void PrepareTargetPictures();
    void DrawDiscs();
    void WriteNumbers();
    void RedrawNumbers();
    void MarkTarget(int target);
    void PlaceTargets();

private:
    // A picture exists only from the first preparation on; until then a target
    // has nothing to draw on, and touching its canvas would fix the wrong size.
    TImage* Prepared(int target) const;

    const lesson::LessonState& m_state;
    const lesson::TargetArray<TImage*>& m_images;
};
