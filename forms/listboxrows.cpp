// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/listboxrows.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

namespace forms {

void ListBoxRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    // `option` is const, so the changes go into a copy, which initStyleOption fills with the
    // item's text and other data.
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    row.state &= ~QStyle::State_MouseOver;
    if (row.state & QStyle::State_Selected) {
        // Only the enabled state picks the group; the Inactive colours are never asked for.
        const QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
        painter->fillRect(row.rect, row.palette.brush(group, QPalette::Highlight));
        // The style draws the text alone, in the highlighted text's colour.
        row.state &= ~QStyle::State_Selected;
        // Set without a group, the brush goes into all of them, so the text matches the fill
        // whichever group the style reads.
        row.palette.setBrush(QPalette::Text, row.palette.brush(group, QPalette::HighlightedText));
    }
    const QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
}

QSize ListBoxRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Rounded up so that a fractional height, say 15.2, gives 16 and cuts nothing off; the width
    // stays the base class's.
    size.setHeight(qCeil(QFontMetricsF(option.font).height()));
    return size;
}

} // namespace forms
