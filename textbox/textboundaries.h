// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <utility>

namespace textbox::boundaries {

// Where the caret may stop and what a word is, found by QTextBoundaryFinder over a short
// stretch of the text on the side looked at, so that the cost never grows with the text. A
// cluster or a word longer than that stretch is taken in pieces of it, never cut inside a
// surrogate pair.

// The grapheme-cluster boundary after or before `position` (the text's ends stay put).
qsizetype nextGrapheme(const QString& text, qsizetype position);
qsizetype previousGrapheme(const QString& text, qsizetype position);
// `position` itself when it is a cluster boundary, else the boundary before or after it.
qsizetype graphemeAtOrBefore(const QString& text, qsizetype position);
qsizetype graphemeAtOrAfter(const QString& text, qsizetype position);
// The code point before `position`: a surrogate pair is one.
qsizetype previousCodePoint(const QString& text, qsizetype position);

// The start of the next word (or the end of the text), and of the word the caret is in or
// after (or the start of the text): where Ctrl+Right and Ctrl+Left go.
qsizetype nextWordStart(const QString& text, qsizetype position);
qsizetype previousWordStart(const QString& text, qsizetype position);
// The word, or the run of spaces or punctuation, that `position` is in or touches from the
// left: what a double-click selects.
std::pair<qsizetype, qsizetype> wordAt(const QString& text, qsizetype position);
// The sentence around `position`.
std::pair<qsizetype, qsizetype> sentenceAt(const QString& text, qsizetype position);

} // namespace textbox::boundaries
