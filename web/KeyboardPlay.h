#pragma once

#include "lesson/LessonState.h"
#include "lesson/TargetArray.h"

#include <functional>
#include <vector>

class TControl;
class TImage;
class TMemo;
class TSpeedButton;

// Where the keyboard focus goes while the lesson is played from the keyboard.
// The tab chain is the text boxes, the button row from left to right, then the
// targets; disabled buttons and targets out of sight are skipped. The rules keep
// Space and Enter on what the pupil means: after the start button the focus is
// on the first target; during a passing run it follows the target in sight, so
// a key can only ever choose that target; at the end of the run it goes to the
// verdict in Memo2.
class KeyboardPlay {
public:
    KeyboardPlay(const lesson::LessonState& state, const lesson::TargetArray<TImage*>& images);

    // The chain in tab order; the page lays its controls out in this order too.
    void SetChain(std::vector<TControl*> chain, TMemo* verdictBox, std::function<bool()> runInProgress);

    bool FocusOnTarget() const;
    void FocusFirstTargetInSight();
    // From now on, while the focus is on a target, it is on the passing one.
    void FollowPassingTarget();

    // After every handler: moves the focus off a control the pupil can no longer use.
    void Maintain();

private:
    TControl* Focused() const;
    bool IsTarget(const TControl* control) const;
    bool Usable(const TControl* control) const;
    bool AnyTargetInSight() const;
    TImage* PassingTarget() const;
    TControl* NextUsable(const TControl* after) const;
    void Focus(TControl* control);

    const lesson::LessonState& m_state;
    const lesson::TargetArray<TImage*>& m_images;
    std::vector<TControl*> m_chain;
    TMemo* m_verdictBox = nullptr;
    std::function<bool()> m_runInProgress;
    bool m_follow = false;
    // The passing target has not come in sight since the run was started.
    bool m_followPending = false;
};
