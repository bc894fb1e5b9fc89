// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QStyledItemDelegate>

namespace forms {

// Draws a list box's rows as a list box has them, not as the style draws item views: a row is
// one line of text high (the Windows style pads every item-view row by two pixels, fifteen rows
// in a term list that shows eighteen), and the selected row is filled with the highlight colour
// whether or not the list has the focus (item views without the focus draw their selection
// inactive, which the Windows style draws pale, and the search highlights the term it finds
// while the focus stays in the search box). No row lights up under the mouse.
class ListBoxRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace forms
