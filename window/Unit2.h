#pragma once

#include "form/AnimationForm.h"
#include "lesson/Random.h"
#include "window/QtToolkit.h"
#include "window/toolkit/FocusRing.h"
#include "window/toolkit/Form.h"
#include "window/toolkit/MonotonicClock.h"

// The next animation's window on the desktop: a window of its own beside the
// lesson's, which owns it. The ring shows the keyboard's focus.
class TForm2 : public TForm, public form::AnimationForm<QtToolkit, TForm2> {
    Q_OBJECT

public:
    // Its timer keeps time by the clock (tests hand in a simulated one).
    TForm2(TForm& lessonWindow, lesson::RandomSource& random, MonotonicClock clock = {});
    ~TForm2() override;

    const FocusRing& Ring() const { return *m_ring; }

protected:
    bool focusNextPrevChild(bool next) override;

private:
    FocusRing* m_ring = nullptr;
    int m_handledHook = 0;
};
