// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/wordstops.h"

#include "textbox/shownchar.h"

#include <algorithm>
#include <string_view>

namespace textbox::words {
namespace {

bool isSpace(QChar c)
{
    return shownChar(c).isSpace();
}

// The ASCII punctuation that a line edit's word movement stops at.
constexpr std::u16string_view separators = u"!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";

bool isSeparator(QChar c)
{
    return c.unicode() < 0x80 && separators.find(c.unicode()) != std::u16string_view::npos;
}

bool isWord(QChar c)
{
    return !isSpace(c) && !isSeparator(c);
}

} // namespace

qsizetype next(const QString& text, qsizetype position)
{
    const qsizetype size = text.size();
    qsizetype at = std::clamp<qsizetype>(position, 0, size);
    const auto skip = [&](bool (*inRun)(QChar)) {
        while (at < size && inRun(text[at]))
            ++at;
    };
    skip(at < size && isSeparator(text[at]) ? isSeparator : isWord);
    skip(isSpace);
    return at;
}

qsizetype previous(const QString& text, qsizetype position)
{
    qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
    const auto skip = [&](bool (*inRun)(QChar)) {
        while (at > 0 && inRun(text[at - 1]))
            --at;
    };
    skip(isSpace);
    skip(at > 0 && isSeparator(text[at - 1]) ? isSeparator : isWord);
    return at;
}

std::pair<qsizetype, qsizetype> selectionAt(const QString& text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype start = previous(text, std::min(position + 1, text.size()));
    qsizetype end = next(text, start);
    // The spaces after the word belong to it only as far as the click.
    while (end > position && text[end - 1].isSpace())
        --end;
    return {start, std::max(start, end)};
}

} // namespace textbox::words
