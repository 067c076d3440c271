#pragma once

#include "LessonState.h"
#include "Random.h"

namespace lesson {

// Seven distinct numbers 0..99 into Numbers, and their greatest into MaxValue and MaxIndex.
void NewNumberSet(LessonState&, RandomSource&);

// The start row: X = 45 * i + 20, Y at random in 20..187 (with the lesson's constants).
void PlaceTargetsAtStart(LessonState&, RandomSource&);

}
