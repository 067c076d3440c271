#include "window/toolkit/Button.h"

TButton::TButton(QWidget* parent) : TButtonControl(parent)
{
    // Enter presses the focused button, as Space does, and no other.
    setAutoDefault(false);
}

TRadioButton::TRadioButton(QWidget* parent) : TButtonControl(parent)
{
    setAutoExclusive(false);
}
