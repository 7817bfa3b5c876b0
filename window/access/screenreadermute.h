#pragma once

class QObject;

/// While it lives, screen readers get no events from one control. For a control that already
/// has the focus but has not yet been announced as having it: a screen reader told of changes
/// to it first takes the focus to have moved there silently, and never names it.
class MutedForScreenReaders
{
public:
    explicit MutedForScreenReaders(const QObject *muted);
    ~MutedForScreenReaders();
    MutedForScreenReaders(const MutedForScreenReaders &) = delete;
    MutedForScreenReaders &operator=(const MutedForScreenReaders &) = delete;
};
