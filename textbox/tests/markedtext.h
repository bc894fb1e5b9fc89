// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// How the text box tests write a text with its caret and selection: "ab^cd|e" is "abcde" with
// "cd" selected, the anchor at ^ and the caret at |. « and » put the caret at the start or end
// of the whole text, ‹ and › the anchor, wherever the snippet sits in it.
#include <QString>

struct MarkedText {
    QString text;
    qsizetype caret = 0;
    qsizetype anchor = 0;
};

// The text `before` + snippet + `after`, with the marks of the snippet read as above.
inline MarkedText unmark(const QString& snippet, const QString& before = {},
                         const QString& after = {})
{
    MarkedText marked;
    qsizetype caret = -1;
    qsizetype anchor = -1;
    enum class End { None, Start, Finish };
    End caretEnd = End::None;
    End anchorEnd = End::None;
    QString plain;
    for (const QChar c : snippet) {
        switch (c.unicode()) {
        case u'|':
            caret = before.size() + plain.size();
            break;
        case u'^':
            anchor = before.size() + plain.size();
            break;
        case u'«':
            caretEnd = End::Start;
            break;
        case u'»':
            caretEnd = End::Finish;
            break;
        case u'‹':
            anchorEnd = End::Start;
            break;
        case u'›':
            anchorEnd = End::Finish;
            break;
        default:
            plain += c;
        }
    }
    marked.text = before + plain + after;
    const auto resolve = [&](qsizetype at, End end) {
        return end == End::Start ? 0 : end == End::Finish ? marked.text.size() : at;
    };
    marked.caret = resolve(caret, caretEnd);
    marked.anchor =
        anchor < 0 && anchorEnd == End::None ? marked.caret : resolve(anchor, anchorEnd);
    return marked;
}
