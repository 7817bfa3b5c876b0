#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

/// Opens the field's context menu as a right-click in its middle does; the menu, or nullptr.
inline QMenu *openContextMenu(QLineEdit *field)
{
    const QPoint where = field->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, where, field->mapToGlobal(where));
    QApplication::sendEvent(field, &rightClick);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

/// The entries of a field's context menu, in the order every Qt 6 shows them. Their names are
/// Qt's own only from 6.5 on, and their texts are in the user's language.
inline const QByteArrayList MenuEntries
    = { "undo", "redo", "cut", "copy", "paste", "delete", "select-all" };

/// The menu's entry of that name, or nullptr.
inline QAction *menuEntry(QMenu *menu, const QByteArray &name)
{
    QList<QAction *> entries = menu->actions();
    entries.removeIf([](const QAction *entry) { return entry->isSeparator(); });
    const qsizetype at = MenuEntries.indexOf(name);
    return entries.size() == MenuEntries.size() && at >= 0 ? entries[at] : nullptr;
}

/// The entry picked as with the arrow keys and Return: the menu closes, and the focus is back in
/// the field, before the entry acts, as after a click. Not a click: whether a menu takes one
/// depends on how far the pointer has moved since it opened, which differs between Qt releases.
inline void choose(QMenu *menu, QAction *entry)
{
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
}
