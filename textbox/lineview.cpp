// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/lineview.h"

#include "textbox/textboundaries.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace textbox {
namespace {

// The most a layout takes in on each side of the caret, however narrow the characters.
constexpr qsizetype maxReach = 16384;
// What a layout takes in beyond the area's width, for shaping across its edges.
constexpr qsizetype spareReach = 16;

// Line breaks and other controls show as spaces, as a line edit shows them.
bool showsAsSpace(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter;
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
    // What comes in at the view's left edge shows there, as typing at that edge does.
    if (originPosition_ > position + removed ||
        (removed > 0 && originPosition_ == position + removed))
        originPosition_ += inserted - removed;
    else if (originPosition_ > position)
        originPosition_ = position;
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
            const int index = layout_.lineAt(0).xToCursor(viewLeft_, QTextLine::CursorOnCharacter);
            originPosition_ = positionOf(index);
            originOffset_ = xOf(originPosition_) - viewLeft_;
            return;
        }
    }
    originPosition_ = std::clamp<qsizetype>(originPosition_, 0, text.size());
    for (qsizetype reach = reachFor(0);; reach *= 2) {
        // The view stays where it was unless the caret went far beyond it.
        const bool keepOrigin = std::abs(caret - originPosition_) <= reach;
        const qsizetype low = keepOrigin ? std::min(caret, originPosition_) : caret;
        const qsizetype high = keepOrigin ? std::max(caret, originPosition_) : caret;
        layOut(text, boundaries::graphemeAtOrBefore(text, low - reach),
               boundaries::graphemeAtOrAfter(text, high + reach));
        const int caretAt = caretX();
        int viewLeft = keepOrigin                ? xOf(originPosition_) - originOffset_
                       : caret < originPosition_ ? caretAt
                                                 : caretAt - area_.width() + 1;
        viewLeft = scroll(text, viewLeft);
        if (covers(text, viewLeft) || reach >= maxReach) {
            viewLeft_ = viewLeft;
            break;
        }
    }
    const int index = layout_.lineAt(0).xToCursor(viewLeft_, QTextLine::CursorOnCharacter);
    originPosition_ = positionOf(index);
    originOffset_ = xOf(originPosition_) - viewLeft_;
}

void LineView::layOut(const QString& text, qsizetype from, qsizetype to)
{
    start_ = from;
    end_ = to;
    QString shown = text.mid(from, to - from);
    for (QChar& c : shown) {
        if (showsAsSpace(c))
            c = QChar::Space;
    }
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
    option.setTextDirection(Qt::LeftToRight);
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
    const bool atStart = start_ == 0;
    const bool atEnd = end_ == text.size();
    const int used = qRound(line.naturalTextWidth()) + 1;
    if (atStart && atEnd && used <= width)
        return 0; // the whole text fits
    if (caretAt - viewLeft >= width)
        viewLeft = caretAt - width + 1; // the caret would leave on the right
    else if (caretAt - viewLeft < 0)
        viewLeft = caretAt; // ... or on the left
    else if (atEnd && used - viewLeft < width)
        viewLeft = used - width + 1; // the text ends inside: keep the view full
    return atStart ? std::max(0, viewLeft) : viewLeft;
}

bool LineView::covers(const QString& text, int viewLeft) const
{
    const qreal natural = layout_.lineAt(0).naturalTextWidth();
    return (start_ == 0 || viewLeft >= 0) &&
           (end_ == text.size() || viewLeft + area_.width() <= natural);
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
    return qRound(layout_.lineAt(0).cursorToX(indexOf(position)));
}

int LineView::caretIndex() const
{
    return indexOf(caret_) + std::max(0, preedit_.cursor);
}

int LineView::caretX() const
{
    return qRound(layout_.lineAt(0).cursorToX(caretIndex()));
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
    const QPointF origin(area_.left() - viewLeft_, area_.top());
    painter.setPen(palette.color(QPalette::Text));
    layout_.draw(&painter, origin, selections);
    if (caretShown && preedit_.cursor >= 0)
        layout_.drawCursor(&painter, origin, caretIndex(), caretWidth);
}

qsizetype LineView::positionAt(qreal x) const
{
    const int index = layout_.lineAt(0).xToCursor(x - (area_.left() - viewLeft_),
                                                  QTextLine::CursorBetweenCharacters);
    return positionOf(index);
}

QRect LineView::caretRect(int caretWidth) const
{
    const QTextLine line = layout_.lineAt(0);
    const int x = area_.left() - viewLeft_ + caretX();
    const int side = std::max(caretWidth, 1);
    return {x - side, area_.top(), caretWidth + 2 * side, qRound(line.height()) + 1};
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
