/*
 * Repeats the activation and focus events for a screen reader that starts when the window is
 * already active. An observer, owned by the window as its child object, hears accessibility being
 * switched on, waits one turn of the event loop and then tells of the window first and its focused
 * field second.
 */
#include "latelistener.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

void retellFocus(QWidget *window)
{
    if (!window->isActiveWindow())
        return;
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activation(window, active);
    QAccessible::updateAccessibility(&activation);
    if (QWidget *field = window->focusWidget()) {
        QAccessibleEvent focus(field, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

class LateListener : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit LateListener(QWidget *window)
        : QObject(window)
        , window(window)
    {
        // Qt keeps only a bare pointer to the observer, so the destructor has to take it off
        // again.
        QAccessible::installActivationObserver(this);
    }

    ~LateListener() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // Observers hear of it before Qt's link to the screen reader is made: after this turn.
        QTimer::singleShot(0, window, [target = window] {
            if (target)
                retellFocus(target);
        });
    }

private:
    QPointer<QWidget> window;
};

} // namespace

void RetellFocusWhenAccessibilityStarts(QWidget *window)
{
    new LateListener(window);
}
