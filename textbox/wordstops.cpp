// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/wordstops.h"

#include "textbox/shownchar.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace textbox::words {
namespace {

enum class Kind : unsigned char { Space, Separator, Word };

// The ASCII punctuation that a line edit's word movement stops at.
constexpr std::u16string_view separators = u"!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";

constexpr std::array<Kind, 0x80> asciiKinds = [] {
    std::array<Kind, 0x80> kinds{};
    for (char16_t c = 0; c < 0x80; ++c) {
        kinds[c] = shownChar(QChar(c)).isSpace()                     ? Kind::Space
                   : separators.find(c) != std::u16string_view::npos ? Kind::Separator
                                                                     : Kind::Word;
    }
    return kinds;
}();

// What a character is to a word move, as shown (controls are spaces). Runs of a word can be
// megabytes long, so the common letters are told apart without a look at Unicode's tables:
// from U+0080 to U+167F only U+0085 and U+00A0 are spaces.
inline Kind kindOf(char16_t c)
{
    if (c < 0x80)
        return asciiKinds[c];
    if (c == 0x85 || c == 0xA0)
        return Kind::Space;
    if (c < 0x1680)
        return Kind::Word;
    return shownChar(QChar(c)).isSpace() ? Kind::Space : Kind::Word;
}

} // namespace

qsizetype next(const QString& text, qsizetype position)
{
    const QStringView units(text);
    const qsizetype size = text.size();
    qsizetype at = std::clamp<qsizetype>(position, 0, size);
    const auto skip = [&](Kind kind) {
        while (at < size && kindOf(units[at].unicode()) == kind)
            ++at;
    };
    skip(at < size && kindOf(units[at].unicode()) == Kind::Separator ? Kind::Separator
                                                                     : Kind::Word);
    skip(Kind::Space);
    return at;
}

qsizetype previous(const QString& text, qsizetype position)
{
    const QStringView units(text);
    qsizetype at = std::clamp<qsizetype>(position, 0, text.size());
    const auto skip = [&](Kind kind) {
        while (at > 0 && kindOf(units[at - 1].unicode()) == kind)
            --at;
    };
    skip(Kind::Space);
    skip(at > 0 && kindOf(units[at - 1].unicode()) == Kind::Separator ? Kind::Separator
                                                                      : Kind::Word);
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
