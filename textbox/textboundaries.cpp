// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textboundaries.h"

#include "textbox/shownchar.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace textbox::boundaries {
namespace {

// How far a search first looks: a cluster is never this long in real text.
constexpr qsizetype clusterReach = 128;
// How much of a word screen readers are given at most on each side.
constexpr qsizetype wordReach = 1024;
// What the rules need to see on the far side of a boundary.
constexpr qsizetype context = 16;

// Moves `position` off the low half of a surrogate pair.
qsizetype whole(const QString& text, qsizetype position)
{
    if (position > 0 && position < text.size() && text[position].isLowSurrogate() &&
        text[position - 1].isHighSurrogate())
        return position - 1;
    return position;
}

bool isRegionalIndicator(const QString& text, qsizetype position)
{
    return position >= 0 && position + 1 < text.size() && text[position].unicode() == 0xD83C &&
           text[position + 1].unicode() >= 0xDDE6 && text[position + 1].unicode() <= 0xDDFF;
}

// Flags are pairs of regional indicators: a stretch that starts inside a run of them starts
// on a pair, counted from the run's start (within reason: beyond that the count is a guess).
qsizetype pairAligned(const QString& text, qsizetype from)
{
    constexpr qsizetype runReach = 1 << 16;
    if (!isRegionalIndicator(text, from))
        return from;
    qsizetype before = 0;
    while (before < runReach && isRegionalIndicator(text, from - 2 * (before + 1)))
        ++before;
    return before % 2 == 0 ? from : from - 2;
}

enum class Shown { AsStored, AsShown };

// A finder over text[from, to), with its own positions relative to `from`.
class LocalFinder {
public:
    LocalFinder(QTextBoundaryFinder::BoundaryType type, const QString& text, qsizetype from,
                qsizetype to, Shown shown = Shown::AsStored)
        : from_(pairAligned(text, whole(text, std::max<qsizetype>(0, from))))
        , to_(whole(text, std::min(text.size(), to)))
        , atStart_(from_ == 0)
        , atEnd_(to_ == text.size())
        , stretch_(text.mid(from_, to_ - from_))
    {
        if (shown == Shown::AsShown)
            std::transform(stretch_.begin(), stretch_.end(), stretch_.begin(), shownChar);
        finder_ = QTextBoundaryFinder(type, stretch_);
    }

    qsizetype from() const { return from_; }
    qsizetype to() const { return to_; }
    // Whether a boundary found at `position` is one of the whole text, not where the stretch
    // was cut.
    bool isReal(qsizetype position) const
    {
        return (position > from_ || atStart_) && (position < to_ || atEnd_);
    }

    void setPosition(qsizetype position) { finder_.setPosition(position - from_); }
    bool isAtBoundary() const { return finder_.isAtBoundary(); }

    // The next boundary, or -1 at the end of the stretch.
    qsizetype next()
    {
        const qsizetype found = finder_.toNextBoundary();
        return found < 0 ? -1 : from_ + found;
    }
    qsizetype previous()
    {
        const qsizetype found = finder_.toPreviousBoundary();
        return found < 0 ? -1 : from_ + found;
    }

private:
    qsizetype from_;
    qsizetype to_;
    bool atStart_;
    bool atEnd_;
    QString stretch_;
    QTextBoundaryFinder finder_;
};

// The first real cluster boundary after `position`, or before it when `forward` is false,
// looking twice as far each time the stretch looked at was cut inside a cluster.
qsizetype clusterBoundary(const QString& text, qsizetype position, bool forward)
{
    for (qsizetype reach = clusterReach;; reach *= 2) {
        LocalFinder finder(QTextBoundaryFinder::Grapheme, text,
                           forward ? position - context : position - reach,
                           forward ? position + reach : position + context, Shown::AsShown);
        finder.setPosition(position);
        const qsizetype found = forward ? finder.next() : finder.previous();
        if (found >= 0 && finder.isReal(found))
            return found;
    }
}

} // namespace

qsizetype nextGrapheme(const QString& text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    return clusterBoundary(text, std::max<qsizetype>(0, position), true);
}

qsizetype previousGrapheme(const QString& text, qsizetype position)
{
    if (position <= 0)
        return 0;
    return clusterBoundary(text, std::min(position, text.size()), false);
}

qsizetype graphemeAtOrBefore(const QString& text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0 || position == text.size())
        return position;
    LocalFinder finder(QTextBoundaryFinder::Grapheme, text, position - clusterReach,
                       position + context, Shown::AsShown);
    finder.setPosition(position);
    return finder.isAtBoundary() ? position : clusterBoundary(text, position, false);
}

qsizetype graphemeAtOrAfter(const QString& text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0 || position == text.size())
        return position;
    LocalFinder finder(QTextBoundaryFinder::Grapheme, text, position - context, position + context,
                       Shown::AsShown);
    finder.setPosition(position);
    return finder.isAtBoundary() ? position : clusterBoundary(text, position, true);
}

qsizetype previousCodePoint(const QString& text, qsizetype position)
{
    if (position <= 0)
        return 0;
    position = std::min(position, text.size());
    if (position > 1 && text[position - 1].isLowSurrogate() && text[position - 2].isHighSurrogate())
        return position - 2;
    return position - 1;
}

namespace {

std::pair<qsizetype, qsizetype> itemAt(QTextBoundaryFinder::BoundaryType type, const QString& text,
                                       qsizetype position, qsizetype reach)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    LocalFinder finder(type, text, position - reach, position + reach);
    finder.setPosition(position);
    qsizetype start = position;
    if (!finder.isAtBoundary() || position == text.size()) {
        const qsizetype previous = finder.previous();
        start = previous >= 0 ? previous : finder.from();
    }
    finder.setPosition(start);
    const qsizetype next = finder.next();
    const qsizetype end = next > start ? next : finder.to();
    return {start, end};
}

} // namespace

std::pair<qsizetype, qsizetype> wordAt(const QString& text, qsizetype position)
{
    return itemAt(QTextBoundaryFinder::Word, text, position, wordReach);
}

std::pair<qsizetype, qsizetype> sentenceAt(const QString& text, qsizetype position)
{
    return itemAt(QTextBoundaryFinder::Sentence, text, position, wordReach);
}

} // namespace textbox::boundaries
