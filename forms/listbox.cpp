// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/listbox.h"

#include "forms/error.h"
#include "forms/form.h"
#include "forms/keys.h"
#include "forms/listboxrows.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace forms {

ListBox::ListBox(Form& form, QAnyStringView name)
    : QListWidget(form.clientArea())
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new ListBoxRows(this));
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::setToolTipText(const QString& text)
{
    setToolTip(text);
    setAccessibleDescription(text);
}

void ListBox::AddItem(const QString& item)
{
    if (count() == std::numeric_limits<qint16>::max())
        throw Error(QStringLiteral("Список переполнен: в нём уже %1 строк.").arg(count()));
    addItem(item);
}

QString ListBox::List(qint16 index) const
{
    const QListWidgetItem* found = item(index);
    if (!found)
        throw Error(QStringLiteral("Недопустимый номер строки списка: %1.").arg(index));
    return found->text();
}

void ListBox::setListIndex(qint16 index)
{
    if (index < -1 || index >= count())
        throw Error(QStringLiteral("Недопустимый номер строки списка: %1.").arg(index));
    if (index == -1) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(index);
    // Scrolling a hidden list would move its scroll bar, which screen readers hear of.
    if (!isHidden())
        scrollToItem(item(index));
}

QString ListBox::Text() const
{
    const QListWidgetItem* current = currentItem();
    return current ? current->text() : QString();
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Qt tells screen readers that the new current item has the keyboard focus whether or not
    // the list has it: the search moves the term list's selection while the user types in the
    // search box, and the display moves the hidden store's, and each time the screen reader
    // would follow the list away from the box that has the focus. Only a list that has the
    // focus says so.
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // A hidden list's selection is no news to anyone.
    if (isHidden())
        QAbstractItemView::selectionChanged(selected, deselected);
    else
        QListWidget::selectionChanged(selected, deselected);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    // A click below the last item, Ctrl+click and Ctrl+Space would clear the one selection:
    // the first leaves it as it is, the others select, as a plain click does.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const auto command = QListWidget::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Toggle | QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    keys_.press(*event);
    Q_EMIT KeyDown(virtualKeyCode(*event));
    QListWidget::keyPressEvent(event);
}

void ListBox::keyReleaseEvent(QKeyEvent* event)
{
    if (keys_.release(*event))
        Q_EMIT KeyUp(virtualKeyCode(*event));
    QListWidget::keyReleaseEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Qt tells screen readers that the list has the focus but not which item the user starts
    // from; that follows once the list's own focus has been told, which comes after this.
    QMetaObject::invokeMethod(this, &ListBox::announceCurrentItem, Qt::QueuedConnection);
}

void ListBox::announceCurrentItem()
{
    if (!hasFocus() || currentRow() < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    keys_.clear();
    QListWidget::focusOutEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        Q_EMIT DblClick();
}

bool ListBox::event(QEvent* event)
{
    colors_.handle(*event);
    return QListWidget::event(event);
}

} // namespace forms
