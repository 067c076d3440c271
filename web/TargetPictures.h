#pragma once

#include "lesson/LessonState.h"
#include "lesson/TargetArray.h"
#include "web/toolkit/Colors.h"

class TImage;

inline constexpr Color DiscFill = 0xFAFAAA;
inline constexpr Color MarkFill = 0xFA9696;

// The seven targets as numbered discs in their own retained pictures, placed
// where the lesson state says. Each target also tells the page whether it is in
// sight and marked, and its name "Terčík <number>", for the keyboard and for
// screen readers.
class TargetPictures {
public:
    TargetPictures(const lesson::LessonState& state, const lesson::TargetArray<TImage*>& images);

    void PrepareTargetPictures();
    void DrawDiscs();
    void WriteNumbers();
    void RedrawNumbers();
    void MarkTarget(int target);
    void PlaceTargets();

    // Some part of the picture lies inside the play area.
    bool InSight(int target) const;

private:
    // A picture exists only from the first preparation on; until then a target
    // has nothing to draw on, and touching its canvas would fix the wrong size.
    TImage* Prepared(int target) const;
    void UpdateStates();

    const lesson::LessonState& m_state;
    const lesson::TargetArray<TImage*>& m_images;
    lesson::TargetArray<bool> m_marked;
};
