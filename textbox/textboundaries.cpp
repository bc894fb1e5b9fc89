// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textboundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace textbox::boundaries {
namespace {

// How far a search looks: a cluster is never this long in real text, a word rarely.
constexpr qsizetype clusterReach = 128;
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

// A finder over text[from, to), with its own positions relative to `from`.
class LocalFinder {
public:
    LocalFinder(QTextBoundaryFinder::BoundaryType type, const QString& text, qsizetype from,
                qsizetype to)
        : from_(pairAligned(text, whole(text, std::max<qsizetype>(0, from))))
        , to_(whole(text, std::min(text.size(), to)))
        , finder_(type, QStringView(text).mid(from_, to_ - from_))
    {
    }

    qsizetype from() const { return from_; }
    qsizetype to() const { return to_; }

    void setPosition(qsizetype position) { finder_.setPosition(position - from_); }
    bool isAtBoundary() const { return finder_.isAtBoundary(); }
    QTextBoundaryFinder::BoundaryReasons reasons() const { return finder_.boundaryReasons(); }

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
    QTextBoundaryFinder finder_;
};

} // namespace

qsizetype nextGrapheme(const QString& text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    LocalFinder finder(QTextBoundaryFinder::Grapheme, text, position - context,
                       position + clusterReach);
    finder.setPosition(position);
    const qsizetype next = finder.next();
    return next > position ? next : finder.to();
}

qsizetype previousGrapheme(const QString& text, qsizetype position)
{
    if (position <= 0)
        return 0;
    LocalFinder finder(QTextBoundaryFinder::Grapheme, text, position - clusterReach,
                       position + context);
    finder.setPosition(position);
    const qsizetype previous = finder.previous();
    return previous >= 0 && previous < position ? previous : finder.from();
}

qsizetype graphemeAtOrBefore(const QString& text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0 || position == text.size())
        return position;
    LocalFinder finder(QTextBoundaryFinder::Grapheme, text, position - clusterReach,
                       position + context);
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    const qsizetype previous = finder.previous();
    return previous >= 0 ? previous : finder.from();
}

qsizetype graphemeAtOrAfter(const QString& text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    if (position == 0 || position == text.size())
        return position;
    LocalFinder finder(QTextBoundaryFinder::Grapheme, text, position - context,
                       position + clusterReach);
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    const qsizetype next = finder.next();
    return next >= 0 ? next : finder.to();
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

qsizetype nextWordStart(const QString& text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    LocalFinder finder(QTextBoundaryFinder::Word, text, position - context, position + wordReach);
    finder.setPosition(position);
    for (qsizetype at = finder.next(); at >= 0; at = finder.next()) {
        if (at >= text.size() ||
            (at < finder.to() && finder.reasons().testFlag(QTextBoundaryFinder::StartOfItem)))
            return at;
    }
    // A word longer than the reach: stop where the stretch ends, on a cluster boundary.
    return graphemeAtOrBefore(text, finder.to());
}

qsizetype previousWordStart(const QString& text, qsizetype position)
{
    if (position <= 0)
        return 0;
    LocalFinder finder(QTextBoundaryFinder::Word, text, position - wordReach, position + context);
    finder.setPosition(std::min(position, text.size()));
    for (qsizetype at = finder.previous(); at >= 0; at = finder.previous()) {
        if (at == 0 ||
            (at > finder.from() && finder.reasons().testFlag(QTextBoundaryFinder::StartOfItem)))
            return at;
    }
    return graphemeAtOrAfter(text, finder.from());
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
