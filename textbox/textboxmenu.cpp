// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textboxmenu.h"

#include <QKeySequence>
#include <QMenu>

namespace textbox {
namespace {

// An entry with its shortcut shown beside it, as a line edit's menu has them. The shortcut
// itself is the box's: the menu only names it.
QAction* addEntry(QMenu& menu, const QString& text, const char* name,
                  QKeySequence::StandardKey shortcut, bool enabled)
{
    QString label = text;
    const QKeySequence keys(shortcut);
    if (!keys.isEmpty())
        label += u'\t' + keys.toString(QKeySequence::NativeText);
    QAction* action = menu.addAction(label);
    action->setObjectName(QLatin1StringView(name));
    action->setEnabled(enabled);
    return action;
}

} // namespace

EditMenu createEditMenu(QWidget* parent, const EditMenuState& state)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setToolTipsVisible(true);
    EditMenu entries{menu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    entries.undo = addEntry(*menu, QStringLiteral("&Отменить действие"), "edit-undo",
                            QKeySequence::Undo, state.undo);
    if (state.undoTooLarge)
        entries.undo->setToolTip(
            QStringLiteral("Последняя правка слишком велика, чтобы её отменить"));
    entries.redo = addEntry(*menu, QStringLiteral("&Повторить действие"), "edit-redo",
                            QKeySequence::Redo, state.redo);
    menu->addSeparator();
    entries.cut =
        addEntry(*menu, QStringLiteral("&Вырезать"), "edit-cut", QKeySequence::Cut, state.cut);
    entries.copy =
        addEntry(*menu, QStringLiteral("&Копировать"), "edit-copy", QKeySequence::Copy, state.copy);
    entries.paste = addEntry(*menu, QStringLiteral("В&ставить"), "edit-paste", QKeySequence::Paste,
                             state.paste);
    entries.remove = addEntry(*menu, QStringLiteral("Удалить"), "edit-delete", QKeySequence::Delete,
                              state.remove);
    menu->addSeparator();
    entries.selectAll = addEntry(*menu, QStringLiteral("Выделить всё"), "select-all",
                                 QKeySequence::SelectAll, state.selectAll);
    return entries;
}

} // namespace textbox
