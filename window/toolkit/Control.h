#pragma once

#include <QAccessible>
#include <QKeyEvent>
#include <QString>

// What every control on the window has, as VCL's TControl: a place and a size,
// where setting the value a control already has leaves it alone (no move, no repaint).
template <typename Widget>
class TControl : public Widget {
public:
    using Widget::Widget;

    void SetLeft(int left)
    {
        if (left != this->x())
            this->move(left, this->y());
    }
    void SetTop(int top)
    {
        if (top != this->y())
            this->move(this->x(), top);
    }
    void SetWidth(int width)
    {
        if (width != this->width())
            this->resize(width, this->height());
    }
    void SetHeight(int height)
    {
        if (height != this->height())
            this->resize(this->width(), height);
    }

    // The name assistive technology knows the control by; a name the control
    // already has is not told again.
    void SetAccessibleName(const QString& name)
    {
        if (name != this->accessibleName())
            this->setAccessibleName(name);
    }

    // What assistive technology says of the control besides its name.
    void SetAccessibleDescription(const QString& description)
    {
        if (description != this->accessibleDescription())
            this->setAccessibleDescription(description);
    }

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }

protected:
    // Space, Return and the keypad's Enter, pressed anew (not repeating) and
    // without Ctrl, Alt or Meta, press a focused control; other keys go on
    // as the widget takes them.
    template <typename Press>
    void PressOnKey(QKeyEvent* event, Press press)
    {
        const int key = event->key();
        const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!pressKey || modified || event->isAutoRepeat()) {
            Widget::keyPressEvent(event);
            return;
        }
        event->accept();
        press();
    }

    // Tells assistive technology, if any listens, that the states set in
    // `changed` have changed.
    void TellStateChange(const QAccessible::State& changed)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
};
