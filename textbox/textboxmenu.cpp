// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textboxmenu.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace textbox {
namespace {

// An entry with its shortcut shown beside it, as a line edit's menu has them. The shortcut
// itself is the box's: the menu only names it. The text is the line edit's own, so that Qt's
// translations, which a program loads for its language, give it in that language.
QAction* addEntry(QMenu& menu, const char* lineEditText, const char* name,
                  QKeySequence::StandardKey shortcut, bool enabled)
{
    QString label = QCoreApplication::translate("QLineEdit", lineEditText);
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
    entries.undo = addEntry(*menu, "&Undo", "edit-undo", QKeySequence::Undo, state.undo);
    if (state.undoTooLarge)
        entries.undo->setToolTip(QCoreApplication::translate(editMenuContext, undoTooLargeText));
    entries.redo = addEntry(*menu, "&Redo", "edit-redo", QKeySequence::Redo, state.redo);
    menu->addSeparator();
    entries.cut = addEntry(*menu, "Cu&t", "edit-cut", QKeySequence::Cut, state.cut);
    entries.copy = addEntry(*menu, "&Copy", "edit-copy", QKeySequence::Copy, state.copy);
    entries.paste = addEntry(*menu, "&Paste", "edit-paste", QKeySequence::Paste, state.paste);
    entries.remove = addEntry(*menu, "Delete", "edit-delete", QKeySequence::Delete, state.remove);
    menu->addSeparator();
    entries.selectAll =
        addEntry(*menu, "Select All", "select-all", QKeySequence::SelectAll, state.selectAll);
    return entries;
}

} // namespace textbox
