#pragma once

#include "lesson/Random.h"

class TCanvas;

// Types the credit line out at the bottom right, one character a tick; every
// pass after the first in a new shade of red.
class CreditTicker {
public:
    static constexpr int CreditLength = 20;

    explicit CreditTicker(lesson::RandomSource& random);

    // One tick; outerWidth and outerHeight are the window's size with its caption bar.
    void CreditStep(TCanvas& canvas, int outerWidth, int outerHeight);

    int CreditPos() const { return m_creditPos; }

private:
    lesson::RandomSource& m_random;
    int m_creditPos = 0;
};
