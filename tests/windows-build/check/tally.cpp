// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "tally.h"

#include <cstdio>

// Counts passed and failed checks and prints the failures, with helpers that prepare text for
// those messages. A failure is only counted and printed, so the caller goes on to its next check.
// A passing check prints nothing.
void Tally::expect(bool passed, std::string_view what, const std::string& detail)
{
    if (passed) {
        ++passed_;
        return;
    }
    ++failed_;
    std::fprintf(stderr, "FAIL: %.*s%s%s\n", int(what.size()), what.data(),
                 detail.empty() ? "" : ": ", detail.c_str());
}

std::string utf8(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one is joined into one code point, and ++i skips the
        // second half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits: U+041F becomes D0 9F.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string quoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}
