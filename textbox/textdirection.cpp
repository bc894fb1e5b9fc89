// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textdirection.h"

namespace textbox {

void TextDirection::reset(const QString& text)
{
    isolateFree_ = true;
    rightToLeft_ = false;
    if (!decide(text, 0, text.size()))
        deciding_ = text.size();
}

void TextDirection::edited(const QString& text, qsizetype position, qsizetype removed,
                           qsizetype inserted)
{
    if (position > deciding_)
        return; // the edit came after the character that decides
    if (!isolateFree_) {
        reset(text);
        return;
    }
    // What comes before the edit decides nothing and opens no isolate: what it brought in may.
    if (decide(text, position, position + inserted))
        return;
    if (!isolateFree_) {
        reset(text);
        return;
    }
    if (position + removed <= deciding_) {
        deciding_ += inserted - removed; // the same character still decides, if any did
        return;
    }
    // The edit took the deciding character away: the text after it decides now.
    rightToLeft_ = false;
    if (!decide(text, position + inserted, text.size()))
        deciding_ = text.size();
}

bool TextDirection::decide(const QString& text, qsizetype from, qsizetype to)
{
    // A cut surrogate pair is looked at whole.
    if (from > 0 && from < text.size() && text[from].isLowSurrogate())
        --from;
    if (to > 0 && to < text.size() && text[to].isLowSurrogate())
        ++to;
    int isolates = 0;
    for (qsizetype at = from, next = from; at < to; at = next) {
        char32_t c = text[at].unicode();
        next = at + 1;
        if (QChar::isHighSurrogate(c) && next < to && text[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[next++].unicode());
        const QChar::Direction direction = QChar::direction(c);
        switch (direction) {
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
            ++isolates;
            isolateFree_ = false;
            break;
        case QChar::DirPDI:
            isolateFree_ = false;
            if (isolates > 0)
                --isolates;
            break;
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates > 0)
                break;
            deciding_ = at;
            rightToLeft_ = direction != QChar::DirL;
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace textbox
