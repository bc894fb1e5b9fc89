// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/linephase.h"

#include "textbox/shownchar.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace textbox {
namespace {

// A line edit's longest text.
constexpr qsizetype lineEditLength = 32767;
// The distance between marks.
constexpr qsizetype markDistance = 512;

} // namespace

void LinePhase::setFont(const QFont& font)
{
    font_ = font;
    edited(0);
}

void LinePhase::edited(qsizetype position)
{
    // A mark at the position itself holds: only what follows it changed.
    marks_.resize(std::min(marks_.size(), position / markDistance + 1));
    if (position < last_) {
        last_ = 0;
        lastFraction_ = 0;
    }
}

qreal LinePhase::at(const QString& text, qsizetype position)
{
    if (text.size() > lineEditLength)
        return 0; // no line edit holds it, to agree with
    const qsizetype mark = position / markDistance;
    while (marks_.size() <= mark) {
        const qsizetype from = (marks_.size() - 1) * markDistance;
        marks_.push_back(measuredOn(text, from, marks_.back(), from + markDistance));
    }
    const bool fromLast = last_ >= mark * markDistance && last_ <= position;
    lastFraction_ = fromLast ? measuredOn(text, last_, lastFraction_, position)
                             : measuredOn(text, mark * markDistance, marks_[mark], position);
    last_ = position;
    return lastFraction_;
}

qreal LinePhase::measuredOn(const QString& text, qsizetype from, qreal fraction, qsizetype to) const
{
    if (from == to)
        return fraction;
    const qsizetype tab = QStringView(text).sliced(from, to - from).lastIndexOf(u'\t');
    if (tab >= 0) {
        from += tab + 1;
        fraction = 0;
    }
    QString shown = text.mid(from, to - from);
    std::transform(shown.begin(), shown.end(), shown.begin(), shownChar);
    const qreal x = fraction + QFontMetricsF(font_).horizontalAdvance(shown);
    return x - std::floor(x);
}

} // namespace textbox
