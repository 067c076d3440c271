#pragma once

#include "lesson/LessonState.h"

// A lesson state with the play area the window's creation sets up, and nothing else.
inline lesson::LessonState WithPlayArea()
{
    lesson::LessonState state;
    state.DiscSize = 40;
    state.Margin = 20;
    state.AreaWidth = 400;
    state.AreaHeight = 250;
    state.RightLimit = 420;
    state.BottomLimit = 250;
    return state;
}
