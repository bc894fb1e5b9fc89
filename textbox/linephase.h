// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace textbox {

// Where a position of a line lies within the whole line laid out, to the fraction of a pixel. A
// line edit lays out all of its text and scrolls it by whole pixels, so which character a pixel
// falls on depends on the fractions the whole line puts its characters at; a stretch laid out on
// its own starts at 0, and is shifted by its start's fraction to fall the same way. The fraction
// is measured on from a mark every few hundred units or from the position asked for last, so a
// query costs at most a mark's distance; tab stops are whole pixels, and a text longer than a
// line edit holds has no line edit to agree with, and no fraction.
class LinePhase {
public:
    void setFont(const QFont& font);
    // The fraction of a pixel, in [0, 1), by which `position` of `text` lies past a whole pixel.
    qreal at(const QString& text, qsizetype position);
    // The text changed from `position` on: what was measured before it holds.
    void edited(qsizetype position);

private:
    // The fraction at `to`, with `fraction` at `from`.
    qreal measuredOn(const QString& text, qsizetype from, qreal fraction, qsizetype to) const;

    QFont font_;
    QList<qreal> marks_{0}; // the fractions at every multiple of the marks' distance
    qsizetype last_ = 0;    // the position asked for last, and its fraction
    qreal lastFraction_ = 0;
};

} // namespace textbox
