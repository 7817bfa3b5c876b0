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

/// A click on the entry: the menu closes, and the focus is back in the field, before it acts.
inline void choose(QMenu *menu, QAction *entry)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}
