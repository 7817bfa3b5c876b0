#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QString;

/// Where Qt's own translations are: Qt's folder on Linux, the one beside the program on Windows.
QString QtTranslationsFolder();

/// What the program settles with the desktop it runs on: the platform Qt is to use, decided
/// before Qt starts, and what sounds the window's beep.
class Desktop
{
public:
    /// Before the QApplication exists: chooses Qt's platform where the user has not.
    explicit Desktop(std::span<char *const> arguments);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    /// Why no window can be opened here, in words for the terminal, where neither the user nor
    /// the environment names anything to open it on; nothing where Qt can try. Qt would abort.
    [[nodiscard]] std::optional<std::string> whyNoWindow() const;

    /// Just before the QApplication is made: should Qt then find no platform to open the window
    /// on (a display that does not answer, a platform that is missing), the program ends with
    /// one line on standard error that says what was tried, and status 1; Qt would abort with a
    /// core dump. What Qt says meanwhile is held back until qtStarted.
    void qtStarting();
    /// Once the QApplication is made.
    void qtStarted();

    /// Once Qt runs: what sounds a beep as this desktop sounds a bell, for as long as this lives.
    [[nodiscard]] std::function<void()> bell();

private:
    struct Choices;
    std::unique_ptr<Choices> choices;
};
