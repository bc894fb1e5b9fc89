// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/keytracker.h"
#include "look/color.h"
#include "look/controlcolors.h"
#include "look/geometry.h"

#include <QListWidget>

namespace forms {

class Form;

// An unsorted single-selection list. Positions and counts are 16-bit signed, -1 for none.
// Once an item is selected, one always is: the user can move the selection but not clear it.
// A hidden list (setVisible(false) at design) is never shown nor focused, and tells screen
// readers nothing: the user never meets it.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    void setBackColor(look::Color color) { colors_.setBackground(color); }
    // The tooltip, which is also what screen readers describe the list with unless it has an
    // accessible description of its own (set after the tooltip).
    void setToolTipText(const QString& text);

    void AddItem(const QString& item);
    QString List(qint16 index) const;
    qint16 ListCount() const { return static_cast<qint16>(count()); }
    // The selected item, or -1. Setting it highlights the item and scrolls it into view (a
    // hidden list has no view to scroll); a position outside -1 to ListCount() - 1 raises an
    // Error.
    qint16 ListIndex() const { return static_cast<qint16>(currentRow()); }
    void setListIndex(qint16 index);
    // The selected item's text, or the empty text.
    QString Text() const;
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

Q_SIGNALS:
    // A double click of the left button on an item.
    void DblClick();
    void KeyDown(int keyCode);
    // Only for keys pressed while the list had the keyboard.
    void KeyUp(int keyCode);

protected:
    bool event(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void announceCurrentItem();

    desktop::KeyTracker keys_;
    look::ControlColors colors_{*this, QPalette::Base, QPalette::Text};
};

} // namespace forms
