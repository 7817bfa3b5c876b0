#include "access/latelistener.h"

#include <QAccessible>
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

// A child of the window: it goes with it, and so does anything it has yet to tell.
class LateListener : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit LateListener(QWidget *window)
        : QObject(window)
    {
        QAccessible::installActivationObserver(this);
    }

    ~LateListener() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        // Observers hear of it before Qt's link to the screen reader is made: after this turn.
        QTimer::singleShot(0, this, [this] { retellFocus(static_cast<QWidget *>(parent())); });
    }
};

} // namespace

void RetellFocusWhenAccessibilityStarts(QWidget *window)
{
    new LateListener(window);
}
