// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/textboxmenu.h"

#include "forms/textbox.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>

namespace forms {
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

bool clipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

QMenu* createTextBoxMenu(TextBox& box, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setToolTipsVisible(true);
    const bool selected = box.hasSelectedText();
    const int length = int(box.Text().size());

    QAction* undo = addEntry(*menu, QStringLiteral("&Отменить действие"), "edit-undo",
                             QKeySequence::Undo, box.isUndoAvailable());
    if (box.undoOverflowed())
        undo->setToolTip(QStringLiteral("Последняя правка слишком велика, чтобы её отменить"));
    QAction* redo = addEntry(*menu, QStringLiteral("&Повторить действие"), "edit-redo",
                             QKeySequence::Redo, box.isRedoAvailable());
    menu->addSeparator();
    QAction* cut =
        addEntry(*menu, QStringLiteral("&Вырезать"), "edit-cut", QKeySequence::Cut, selected);
    QAction* copy =
        addEntry(*menu, QStringLiteral("&Копировать"), "edit-copy", QKeySequence::Copy, selected);
    QAction* paste = addEntry(*menu, QStringLiteral("В&ставить"), "edit-paste", QKeySequence::Paste,
                              clipboardHasText());
    QAction* remove =
        addEntry(*menu, QStringLiteral("Удалить"), "edit-delete", QKeySequence::Delete, selected);
    menu->addSeparator();
    QAction* all =
        addEntry(*menu, QStringLiteral("Выделить всё"), "select-all", QKeySequence::SelectAll,
                 length > 0 && !(box.selectionStart() == 0 && box.selectionEnd() == length));

    QObject::connect(undo, &QAction::triggered, &box, &TextBox::undo);
    QObject::connect(redo, &QAction::triggered, &box, &TextBox::redo);
    QObject::connect(cut, &QAction::triggered, &box, &TextBox::cut);
    QObject::connect(copy, &QAction::triggered, &box, &TextBox::copy);
    QObject::connect(paste, &QAction::triggered, &box, [&box] { box.paste(); });
    QObject::connect(remove, &QAction::triggered, &box, &TextBox::del);
    QObject::connect(all, &QAction::triggered, &box, &TextBox::selectAll);
    return menu;
}

} // namespace forms
