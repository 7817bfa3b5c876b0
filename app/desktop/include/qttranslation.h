#pragma once

class QLocale;
class QString;
class QTranslator;

/// Loads Qt's own translation (qtbase) for the locale's languages from folder into translator
/// and installs it, so that what Qt draws itself, such as a field's context menu, is in the
/// user's language. False where no translation for them is there; Qt's texts then stay English.
[[nodiscard]] bool InstallQtTranslation(
    QTranslator &translator, const QLocale &locale, const QString &folder);
