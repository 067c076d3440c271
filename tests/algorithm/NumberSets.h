#pragma once

#include "lesson/NumberSet.h"
#include "lesson/Random.h"
#include "lesson/TargetArray.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using Numbers = lesson::TargetArray<int32_t>;

inline Numbers NumbersOf(const std::array<int32_t, lesson::TargetCount>& values)
{
    Numbers numbers;
    for (int i = 1; i <= lesson::TargetCount; ++i)
        numbers[i] = values[static_cast<std::size_t>(i - 1)];
    return numbers;
}

inline std::string Describe(const Numbers& numbers)
{
    std::string text;
    for (int i = 1; i <= lesson::TargetCount; ++i)
        text += (i > 1 ? " " : "") + std::to_string(numbers[i]);
    return text;
}

// Where the greatest and the least stand matters to the loop: first, last, in
// the middle, and every step a new best (rising for the maximum, falling for
// the minimum) or none.
inline std::vector<Numbers> EdgeSets()
{
    return {
        NumbersOf({ 1, 2, 3, 4, 5, 6, 7 }),
        NumbersOf({ 70, 60, 50, 40, 30, 20, 10 }),
        NumbersOf({ 10, 20, 30, 99, 5, 15, 25 }),
        NumbersOf({ 50, 60, 70, 0, 80, 90, 40 }),
        NumbersOf({ 5, 90, 10, 80, 20, 70, 30 }),
        NumbersOf({ 99, 0, 98, 1, 97, 2, 96 }),
        NumbersOf({ 42, 57, 13, 8, 99, 3, 61 }),
    };
}

// The edge sets, then sets the lesson itself draws, from a fixed seed.
inline std::vector<Numbers> ManySets()
{
    std::vector<Numbers> sets = EdgeSets();
    lesson::LinearCongruentialRandom random;
    random.SetSeed(20240611u);
    lesson::LessonState state;
    for (int n = 0; n < 300; ++n) {
        lesson::NewNumberSet(state, random);
        sets.push_back(state.Numbers);
    }
    return sets;
}
