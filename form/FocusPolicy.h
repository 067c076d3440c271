#pragma once

#include "form/Toolkit.h"
#include "lesson/LessonState.h"
#include "lesson/TargetArray.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace form {

// One stop of the tab chain. A button or a target says so, since those two
// take the focus only while the pupil can use them.
template <class T>
struct FocusStop {
    typename T::TControl* Control = nullptr;
    const typename T::TSpeedButton* Button = nullptr;
    const typename T::TImage* Target = nullptr;
};

// Where the keyboard focus goes, so that a pupil without a mouse can play.
//
// Tab goes round the chain (the text boxes, the button row from left to right,
// the targets) and Shift+Tab goes back; disabled buttons and targets out of
// sight are skipped. After every handler the focus is moved off a control the
// pupil can no longer use. The rules keep Space and Enter on what the pupil
// means: the start button pressed with the focus leaves it on the first target
// in sight, not on the next button of the row, which a second key press would
// start; a run started from the keyboard, or with the focus on a target, takes
// the focus along with the passing target, so that a key can only ever choose
// the target in sight; at the end of the run the focus goes to the verdict.
template <Toolkit T>
class FocusPolicy {
public:
    using TControl = typename T::TControl;
    using TImage = typename T::TImage;
    using TMemo = typename T::TMemo;
    using TSpeedButton = typename T::TSpeedButton;
    using TTimer = typename T::TTimer;
    using Sender = typename T::Sender;
    using Stop = FocusStop<T>;

    FocusPolicy(const lesson::LessonState& state, const lesson::TargetArray<TImage*>& targets)
        : m_state(state)
        , m_targets(targets)
    {
    }

    // The chain in tab order; the box that shows the verdict; the buttons that
    // start Exercise one and a passing run; the timer that runs while a run is
    // in progress.
    void SetChain(std::vector<Stop> chain, TMemo& verdictBox, const TSpeedButton& startButton,
        const TSpeedButton& runButton, const TTimer& passingRun)
    {
        m_chain = std::move(chain);
        m_controls.clear();
        for (const Stop& stop : m_chain)
            m_controls.push_back(stop.Control);
        m_verdictBox = &verdictBox;
        m_startButton = &startButton;
        m_runButton = &runButton;
        m_passingRun = &passingRun;
    }

    // Whether Tab may stop on the control now.
    bool Usable(const Stop& stop) const
    {
        if (stop.Button)
            return stop.Button->Enabled();
        if (stop.Target)
            return stop.Target->HasPicture() && stop.Target->InSight();
        return true;
    }

    // Tab (forward) or Shift+Tab, for a toolkit that walks the chain itself.
    void Step(bool forward) { MoveOn(Focused(), forward); }

    // Told after every handler, with the control or timer whose event it
    // handled (none for the window's own events).
    void Handled(const Sender* sender)
    {
        const Stop* focused = Focused();
        const bool onTarget = focused && focused->Target;
        const bool running = m_passingRun && m_passingRun->Running();

        if (focused && sender && sender == m_startButton && focused->Button == m_startButton) {
            if (FocusFirstTargetInSight())
                return;
        }
        if (sender && sender == m_runButton && running && focused && (focused->Button == m_runButton || onTarget)) {
            m_follow = m_followPending = true;
            // The focus speaks the passing numbers, each heard only once; the
            // new prompt would cut the first of them short, so it is left to
            // the box.
            m_verdictBox->ForgoAnnouncement();
        }
        if (running && onTarget)
            m_follow = true;
        if (m_follow && (!running || (!onTarget && !m_followPending)))
            m_follow = m_followPending = false;
        if (m_follow) {
            if (TImage* passing = PassingTargetInSight()) {
                m_followPending = false;
                if (!focused || focused->Target != passing)
                    T::SetFocus(*passing, FocusMove::Other);
                return;
            }
        }

        if (!focused || Usable(*focused))
            return;
        if (onTarget && !AnyTargetInSight())
            T::SetFocus(*m_verdictBox, FocusMove::Other);
        else
            MoveOn(focused, true);
    }

private:
    const Stop* Focused() const
    {
        const TControl* control = T::Focused(m_controls);
        const auto found = std::find_if(m_chain.begin(), m_chain.end(),
            [control](const Stop& stop) { return control && stop.Control == control; });
        return found == m_chain.end() ? nullptr : &*found;
    }

    void MoveOn(const Stop* from, bool forward)
    {
        const int count = int(m_chain.size());
        const int start = from ? int(from - m_chain.data()) : (forward ? -1 : count);
        for (int step = 1; step <= count; ++step) {
            const int index = ((forward ? start + step : start - step) % count + count) % count;
            if (Usable(m_chain[index])) {
                T::SetFocus(*m_chain[index].Control, forward ? FocusMove::Forward : FocusMove::Backward);
                return;
            }
        }
    }

    bool FocusFirstTargetInSight()
    {
        for (int i = 1; i <= lesson::TargetCount; ++i) {
            if (InSight(*m_targets[i])) {
                T::SetFocus(*m_targets[i], FocusMove::Other);
                return true;
            }
        }
        return false;
    }

    TImage* PassingTargetInSight() const
    {
        const int k = m_state.PassingIndex;
        if (k < 1 || k > lesson::TargetCount || !InSight(*m_targets[k]))
            return nullptr;
        return m_targets[k];
    }

    bool AnyTargetInSight() const
    {
        for (int i = 1; i <= lesson::TargetCount; ++i) {
            if (InSight(*m_targets[i]))
                return true;
        }
        return false;
    }

    static bool InSight(const TImage& target) { return target.HasPicture() && target.InSight(); }

    const lesson::LessonState& m_state;
    const lesson::TargetArray<TImage*>& m_targets;
    std::vector<Stop> m_chain;
    std::vector<const TControl*> m_controls;
    TMemo* m_verdictBox = nullptr;
    const TSpeedButton* m_startButton = nullptr;
    const TSpeedButton* m_runButton = nullptr;
    const TTimer* m_passingRun = nullptr;
    // The focus rides with the passing target; pending until that target has
    // come in sight since the run was started.
    bool m_follow = false;
    bool m_followPending = false;
};

}
