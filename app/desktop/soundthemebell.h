#pragma once

#include <memory>

/// The bell of the desktop's sound theme (bell-window-system, else bell), played through
/// libcanberra, as the desktops' own event sounds are. The library is loaded on the first ring
/// and the sound plays on a thread of its own: without the library, a sound server or the
/// sound, the ring is silent, and a slow server never holds up the window.
class SoundThemeBell
{
public:
    SoundThemeBell();
    ~SoundThemeBell();
    SoundThemeBell(const SoundThemeBell &) = delete;
    SoundThemeBell &operator=(const SoundThemeBell &) = delete;

    void ring();

    struct Rings;

private:
    std::shared_ptr<Rings> rings;
};
