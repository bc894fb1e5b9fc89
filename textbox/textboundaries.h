// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <utility>

namespace textbox::boundaries {

// Where the caret may stop, and the words and sentences screen readers ask for, found by
// QTextBoundaryFinder over a short stretch of the text on the side looked at, so that the
// cost does not grow with the text. Clusters are found on the text as the box shows it
// (shownchar.h); a stretch that ends inside a cluster is widened until the cluster ends, so a
// cluster is never cut, whatever its length.

// The grapheme-cluster boundary after or before `position` (the text's ends stay put).
qsizetype nextGrapheme(const QString& text, qsizetype position);
qsizetype previousGrapheme(const QString& text, qsizetype position);
// `position` itself when it is a cluster boundary, else the boundary before or after it.
qsizetype graphemeAtOrBefore(const QString& text, qsizetype position);
qsizetype graphemeAtOrAfter(const QString& text, qsizetype position);
// The code point before `position`: a surrogate pair is one.
qsizetype previousCodePoint(const QString& text, qsizetype position);

// For screen readers: the word, or the run of spaces or punctuation, that `position` is in or
// touches from the left, and the sentence around it. A word longer than a screen reader could
// use is given in pieces of about a thousand units.
std::pair<qsizetype, qsizetype> wordAt(const QString& text, qsizetype position);
std::pair<qsizetype, qsizetype> sentenceAt(const QString& text, qsizetype position);

} // namespace textbox::boundaries
