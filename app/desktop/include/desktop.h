#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

class QString;
class frmMain;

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

    /// Once Qt runs: the window's beeps sound as this desktop sounds a bell.
    void soundBeepsOf(frmMain &window);

private:
    struct Choices;
    std::unique_ptr<Choices> choices;
};
