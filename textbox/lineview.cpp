// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/lineview.h"

#include "textbox/shownchar.h"
#include "textbox/textboundaries.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace textbox {
namespace {

// The most a layout takes in on each side of the caret, however narrow the characters.
constexpr qsizetype maxReach = 16384;
// A text up to this long is laid out whole.
constexpr qsizetype wholeText = 512;
// What a layout takes in beyond the area's width, for shaping across its edges.
constexpr qsizetype spareReach = 16;
// How far back a stretch with a tab in it may start, at the text's start or just after a tab,
// so that its tab stops fall where they would in the whole text.
constexpr qsizetype tabReach = 4096;

// Where a stretch [from, to) starts so that its tab stops are the whole text's: after the
// last tab before it, or at the start, when there is a tab to place.
qsizetype tabAligned(const QString& text, qsizetype from, qsizetype to)
{
    const QStringView view(text);
    if (from == 0 || !view.sliced(from, to - from).contains(u'\t'))
        return from;
    const qsizetype low = std::max<qsizetype>(0, from - tabReach);
    const qsizetype tab = view.sliced(low, from - low).lastIndexOf(u'\t');
    if (tab >= 0)
        return low + tab + 1;
    return low == 0 ? 0 : from;
}

} // namespace

void LineView::setArea(const QRect& area)
{
    if (area == area_)
        return;
    area_ = area;
    dirty_ = true;
}

void LineView::setFont(const QFont& font)
{
    font_ = font;
    phase_.setFont(font);
    dirty_ = true;
}

void LineView::setDirection(Qt::LayoutDirection direction)
{
    if (direction == direction_)
        return;
    direction_ = direction;
    dirty_ = true;
}

void LineView::setPreedit(Preedit preedit)
{
    preedit_ = std::move(preedit);
    dirty_ = true;
}

void LineView::edited(qsizetype position, qsizetype removed, qsizetype inserted)
{
    dirty_ = true;
    phase_.edited(position);
    // A line edit holds its view where it was, in the coordinates of the text on the side of
    // the edit that stays in place: before it in left-to-right text, after it in right-to-left
    // text. The view's left edge follows that side of the edit when it lay beyond.
    const qsizetype after = position + removed;
    const bool measured = !stale_ && preedit_.text.isEmpty() && position >= start_ &&
                          after <= end_ && originPosition_ >= start_ && originPosition_ <= end_;
    stale_ = true;
    if (isRightToLeft()) {
        if (originPosition_ >= after) {
            originPosition_ += inserted - removed;
            return;
        }
        if (measured)
            originOffset_ += xOf(after) - xOf(originPosition_);
        originPosition_ = position + inserted;
        return;
    }
    if (originPosition_ <= position)
        return;
    if (measured) {
        originOffset_ += xOf(position) - xOf(originPosition_);
        originPosition_ = position;
    } else if (originPosition_ >= after) {
        originPosition_ += inserted - removed; // too far to measure: what was there stays
    } else {
        originPosition_ = position;
    }
}

void LineView::reset()
{
    originPosition_ = 0;
    originOffset_ = 0;
    dirty_ = true;
}

qsizetype LineView::reachFor(qsizetype extra) const
{
    const int average = std::max(1, QFontMetrics(font_).averageCharWidth());
    return area_.width() / average + spareReach + extra;
}

void LineView::arrange(const QString& text, qsizetype caret)
{
    if (!dirty_ && caret == caret_)
        return;
    const bool stale = dirty_;
    caret_ = caret;
    dirty_ = false;
    if (!stale && caret >= start_ && caret <= end_) {
        // The caret moved within what is laid out: scroll only.
        const int viewLeft = scroll(text, viewLeft_);
        if (covers(text, viewLeft)) {
            viewLeft_ = viewLeft;
            pinOrigin();
            return;
        }
    }
    originPosition_ = std::clamp<qsizetype>(originPosition_, 0, text.size());
    // A short text is laid out whole, as a line edit lays it out, to the pixel.
    const qsizetype firstReach =
        text.size() <= wholeText ? std::max<qsizetype>(1, text.size()) : reachFor(0);
    for (qsizetype reach = firstReach;; reach *= 2) {
        // The view stays where it was unless the caret went far beyond it.
        const bool keepOrigin = std::abs(caret - originPosition_) <= reach;
        const qsizetype low = keepOrigin ? std::min(caret, originPosition_) : caret;
        const qsizetype high = keepOrigin ? std::max(caret, originPosition_) : caret;
        const qsizetype to = boundaries::graphemeAtOrAfter(text, high + reach);
        layOut(text, tabAligned(text, boundaries::graphemeAtOrBefore(text, low - reach), to), to);
        const int caretAt = caretX();
        // A caret gone far to the left of the view shows at its left edge, else at its right.
        const bool wentLeft = isRightToLeft() ? caret > originPosition_ : caret < originPosition_;
        int viewLeft = keepOrigin ? xOf(originPosition_) - originOffset_
                       : wentLeft ? caretAt
                                  : caretAt - area_.width() + 1;
        viewLeft = scroll(text, viewLeft);
        if (covers(text, viewLeft) || reach >= maxReach) {
            viewLeft_ = viewLeft;
            break;
        }
    }
    pinOrigin();
}

void LineView::pinOrigin()
{
    // The caret position at the view's left edge, or the nearest one left of it: a caret at
    // the edge is its own origin, so what is typed there stays put.
    const QTextLine line = layout_.lineAt(0);
    int index = line.xToCursor(viewLeft_ - fraction_, QTextLine::CursorBetweenCharacters);
    if (qRound(line.cursorToX(index) + fraction_) > viewLeft_) {
        index = isRightToLeft() ? layout_.nextCursorPosition(index)
                                : layout_.previousCursorPosition(index);
    }
    originPosition_ = positionOf(index);
    originOffset_ = xOf(originPosition_) - viewLeft_;
}

void LineView::layOut(const QString& text, qsizetype from, qsizetype to)
{
    stale_ = false;
    start_ = from;
    end_ = to;
    // A right-to-left line edit's text keeps to the right: its fractions fall otherwise.
    fraction_ = isRightToLeft() ? 0 : phase_.at(text, from);
    QString shown = text.mid(from, to - from);
    std::transform(shown.begin(), shown.end(), shown.begin(), shownChar);
    QList<QTextLayout::FormatRange> formats;
    if (!preedit_.text.isEmpty()) {
        const int at = int(caret_ - from);
        shown.insert(at, preedit_.text);
        for (QTextLayout::FormatRange range : preedit_.formats) {
            range.start += at;
            formats << range;
        }
    }
    layout_.setText(shown);
    layout_.setFont(font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction_);
    layout_.setTextOption(option);
    layout_.setFormats(formats);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
}

int LineView::scroll(const QString& text, int viewLeft) const
{
    const QTextLine line = layout_.lineAt(0);
    const int width = area_.width();
    const int caretAt = caretX();
    const auto [leftEnd, rightEnd] = ends(text);
    const int used = qRound(line.naturalTextWidth() + fraction_) + 1;
    if (leftEnd && rightEnd && used <= width)
        return isRightToLeft() ? used - width + 1 : 0; // the whole text fits, aligned to its side
    if (caretAt - viewLeft >= width)
        viewLeft = caretAt - width + 1; // the caret would leave on the right
    else if (caretAt - viewLeft < 0)
        viewLeft = caretAt; // ... or on the left
    else if (rightEnd && used - viewLeft < width)
        viewLeft = used - width + 1; // the text ends inside: keep the view full
    return leftEnd ? std::max(0, viewLeft) : viewLeft;
}

bool LineView::covers(const QString& text, int viewLeft) const
{
    const qreal natural = layout_.lineAt(0).naturalTextWidth() + fraction_;
    const auto [leftEnd, rightEnd] = ends(text);
    return (leftEnd || viewLeft >= 0) && (rightEnd || viewLeft + area_.width() <= natural);
}

std::pair<bool, bool> LineView::ends(const QString& text) const
{
    const bool atStart = start_ == 0;
    const bool atEnd = end_ == text.size();
    return isRightToLeft() ? std::pair(atEnd, atStart) : std::pair(atStart, atEnd);
}

int LineView::indexOf(qsizetype position) const
{
    const qsizetype shift = position > caret_ ? preedit_.text.size() : 0;
    return int(position - start_ + shift);
}

qsizetype LineView::positionOf(int index) const
{
    const qsizetype at = caret_ - start_;
    const qsizetype preedit = preedit_.text.size();
    if (index <= at)
        return start_ + index;
    if (index < at + preedit)
        return caret_;
    return start_ + index - preedit;
}

int LineView::xOf(qsizetype position) const
{
    return qRound(layout_.lineAt(0).cursorToX(indexOf(position)) + fraction_);
}

int LineView::caretIndex() const
{
    return indexOf(caret_) + std::max(0, preedit_.cursor);
}

int LineView::caretX() const
{
    return qRound(layout_.lineAt(0).cursorToX(caretIndex()) + fraction_);
}

void LineView::draw(QPainter& painter, const QPalette& palette, qsizetype selectionStart,
                    qsizetype selectionEnd, bool caretShown, int caretWidth) const
{
    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max(selectionStart, start_);
    const qsizetype to = std::min(selectionEnd, end_);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = indexOf(from);
        range.length = indexOf(to) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections << range;
    }
    // The baseline stays where the font puts it, as in a line edit, also for a line set wholly
    // in a fallback font with another ascent (Hebrew in a font without it): the text does not
    // move up or down as it is typed.
    const int rise = qRound(layout_.lineAt(0).ascent()) - QFontMetrics(font_).ascent();
    const QPointF origin(area_.left() - viewLeft_ + fraction_, area_.top() - rise);
    painter.setPen(palette.color(QPalette::Text));
    layout_.draw(&painter, origin, selections);
    if (caretShown && preedit_.cursor >= 0)
        layout_.drawCursor(&painter, origin, caretIndex(), caretWidth);
}

qsizetype LineView::positionAt(const QString& text, qreal x)
{
    // A point beyond what is laid out, as the pointer is when a drag goes past the edge, is
    // found in the text on that side, laid out as far as the point.
    for (;;) {
        const qreal layoutX = x - (area_.left() - viewLeft_) - fraction_;
        const qreal natural = layout_.lineAt(0).naturalTextWidth();
        const auto [leftEnd, rightEnd] = ends(text);
        const bool beyondLeft = layoutX < 0 && !leftEnd;
        const bool beyondRight = layoutX > natural && !rightEnd;
        if ((!beyondLeft && !beyondRight) || end_ - start_ >= maxReach)
            break;
        const qsizetype extra = reachFor(qsizetype(beyondLeft ? -layoutX : layoutX - natural) /
                                         std::max(1, QFontMetrics(font_).averageCharWidth()));
        const bool towardsStart = beyondLeft != isRightToLeft();
        layOut(text, towardsStart ? boundaries::graphemeAtOrBefore(text, start_ - extra) : start_,
               towardsStart ? end_ : boundaries::graphemeAtOrAfter(text, end_ + extra));
        viewLeft_ = xOf(originPosition_) - originOffset_;
    }
    const int index = layout_.lineAt(0).xToCursor(x - (area_.left() - viewLeft_) - fraction_,
                                                  QTextLine::CursorBetweenCharacters);
    return positionOf(index);
}

QRect LineView::caretRect(int caretWidth) const
{
    const QTextLine line = layout_.lineAt(0);
    // The line edit's: a few pixels either side of the caret, for the input method's window.
    const int x = area_.left() - viewLeft_ + caretX();
    return {x - 5, area_.top(), caretWidth + 9, qRound(line.height()) + 1};
}

QRect LineView::characterRect(const QString& text, qsizetype position) const
{
    if (position < start_ || position >= end_)
        return {};
    const QTextLine line = layout_.lineAt(0);
    const int left = xOf(position);
    const int right = xOf(std::min(end_, boundaries::nextGrapheme(text, position)));
    return {area_.left() - viewLeft_ + std::min(left, right), area_.top(),
            std::max(1, std::abs(right - left)), qRound(line.height())};
}

} // namespace textbox
