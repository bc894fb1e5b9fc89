// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <utility>

namespace textbox::words {

// Where Ctrl+arrows stop and what a double-click selects, by a line edit's rules: a word is a
// run of anything but spaces and ASCII punctuation (other than '_'), or a run of that
// punctuation, with the spaces after it. Each looks at characters one by one as far as the run
// goes, so a word of megabytes is one word too.

// The start of the next word, or the end of the text: Ctrl+Right in left-to-right text.
qsizetype next(const QString& text, qsizetype position);
// The start of the word before `position`, or 0: Ctrl+Left.
qsizetype previous(const QString& text, qsizetype position);
// What a double-click at `position` selects: the word there with the spaces after it up to
// `position`, anchor first.
std::pair<qsizetype, qsizetype> selectionAt(const QString& text, qsizetype position);

} // namespace textbox::words
