#pragma once

#include <QMetaObject>

#include <vector>

class FocusRing;
class QWidget;
class TForm1;

// Where the keyboard focus goes in the lesson window, so that a pupil without a
// mouse can play.
//
// Tab goes round the chain Memo1, Memo2, the button row from left to right
// (SpeedButton4, 3, 1, 2, 5), Image1 ... Image7; Shift+Tab goes back. Disabled
// buttons and targets out of sight are skipped. Handlers of the window run
// inside a Handling, after which a focus on a control that no longer takes it
// moves on along the chain. The ring around a focused button or target shows
// once the keyboard has moved the focus, never after mouse clicks alone.
class KeyboardFocus {
public:
    explicit KeyboardFocus(TForm1& form);
    // The window's children, the ring among them, outlive it.
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // Once the controls exist: the chain, the first focus (Memo1) and the ring.
    void BuildChain();

    // Tab (forward) or Shift+Tab.
    void Step(bool forward);

    // Moves the focus on from a control that an event handler disabled or took
    // out of sight, when the handler has ended (however it ended).
    class Handling {
    public:
        explicit Handling(KeyboardFocus& focus) : m_focus(focus) {}
        ~Handling();
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;

    private:
        KeyboardFocus& m_focus;
    };

    bool Holds(const QWidget* control) const;
    bool OnTarget() const;
    void ToFirstTargetInSight();
    // The target now passing in a run; the run's end gives the focus to Memo2,
    // where the verdict stands.
    void ToPassingTargetOrVerdict();

    // Whether Tab may stop on the control now.
    bool TakesFocus(const QWidget* control) const;
    const std::vector<QWidget*>& Chain() const { return m_chain; }
    const FocusRing& Ring() const { return *m_ring; }
    // Puts the ring where the focus is, or hides it.
    void ShowRing();

private:
    void MoveOn(const QWidget* from, bool forward);
    int TargetOf(const QWidget* control) const;

    TForm1& m_form;
    std::vector<QWidget*> m_chain;
    FocusRing* m_ring = nullptr;
    QMetaObject::Connection m_focusChanges;
    // The keyboard has moved the focus: from now on it is shown.
    bool m_cues = false;
};
