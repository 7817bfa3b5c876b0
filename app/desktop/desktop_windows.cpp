#include "desktop.h"

#include <QApplication>
#include <QString>

// Windows has one platform, and Qt sounds its default beep.
struct Desktop::Choices
{
};

Desktop::Desktop(std::span<char *const>) { }

Desktop::~Desktop() = default;

// Qt's one platform here opens its window on the desktop every session has.
void Desktop::qtStarting() { }

void Desktop::qtStarted() { }

// Windows always has its desktop.
std::optional<std::string> Desktop::whyNoWindow() const
{
    return std::nullopt;
}

std::function<void()> Desktop::bell()
{
    return &QApplication::beep;
}

// The zip and the installer carry, of Qt's translations, what the window shows.
QString QtTranslationsFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
