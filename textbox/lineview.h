// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "textbox/linephase.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QTextLayout>

#include <utility>

class QPainter;
class QPalette;

namespace textbox {

// What a single-line box shows of its text: only the stretch around the view, laid out on its
// own, so that neither layout nor painting grows with the text. It scrolls as a line edit does:
// the caret moves within the view, and the view moves only when the caret would leave it,
// then just far enough to keep it in; a text that ends inside the view keeps the view full.
class LineView {
public:
    // The text the view shows in place of the caret while an input method composes.
    struct Preedit {
        QString text;
        QList<QTextLayout::FormatRange> formats; // positions within `text`
        int cursor = 0;                          // within `text`, -1 hides the caret
    };

    // The rectangle of the line, in the box's coordinates.
    void setArea(const QRect& area);
    void setFont(const QFont& font);
    // The direction of the text's paragraph: its order, and the side it keeps to when it fits.
    void setDirection(Qt::LayoutDirection direction);
    void setPreedit(Preedit preedit);
    const Preedit& preedit() const { return preedit_; }

    // The text changed: `removed` units at `position` gave way to `inserted` units.
    void edited(qsizetype position, qsizetype removed, qsizetype inserted);
    // Scrolls back to the start, as for a text assigned anew.
    void reset();

    // Lays out what the view needs of `text` with the caret at `caret`, and scrolls. Cheap
    // when nothing changed since the last call.
    void arrange(const QString& text, qsizetype caret);

    // The laid-out stretch of the text, [stretchStart, stretchEnd).
    qsizetype stretchStart() const { return start_; }
    qsizetype stretchEnd() const { return end_; }

    void draw(QPainter& painter, const QPalette& palette, qsizetype selectionStart,
              qsizetype selectionEnd, bool caretShown, int caretWidth) const;
    // The caret position nearest to the box's x coordinate, laying out more of the text when
    // the point lies beyond the stretch.
    qsizetype positionAt(const QString& text, qreal x);
    // The caret's rectangle as input methods want it, in the box's coordinates, as a line edit
    // gives it.
    QRect caretRect(int caretWidth) const;
    // The box rectangle of the character at `position`; empty when it is not laid out.
    QRect characterRect(const QString& text, qsizetype position) const;

private:
    // The layout's index of a text position (the preedit sits at the caret).
    int indexOf(qsizetype position) const;
    qsizetype positionOf(int index) const;
    int xOf(qsizetype position) const;
    int caretIndex() const;
    int caretX() const;
    void layOut(const QString& text, qsizetype from, qsizetype to);
    // Applies the line edit's scrolling rules to the view's left edge; returns it.
    int scroll(const QString& text, int viewLeft) const;
    bool covers(const QString& text, int viewLeft) const;
    // Notes what holds the view in place: the position at its left edge.
    void pinOrigin();
    // Whether the layout's left and right ends are the text's own.
    std::pair<bool, bool> ends(const QString& text) const;
    bool isRightToLeft() const { return direction_ == Qt::RightToLeft; }
    qsizetype reachFor(qsizetype extra) const;

    QTextLayout layout_;
    QFont font_;
    LinePhase phase_;
    qreal fraction_ = 0; // where the stretch starts past a whole pixel of the whole line
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    QRect area_;
    Preedit preedit_;
    qsizetype start_ = 0; // the stretch laid out
    qsizetype end_ = 0;
    qsizetype caret_ = 0;
    // The x at the left of the area, in whole pixels of the line from the stretch's start: the
    // layout's x and the fraction.
    int viewLeft_ = 0;
    // What holds the view in place between layouts: the text position at the view's left
    // edge and its x from that edge (0 or less).
    qsizetype originPosition_ = 0;
    int originOffset_ = 0;
    bool dirty_ = true;
    bool stale_ = true; // the text changed since the layout was made
};

} // namespace textbox
