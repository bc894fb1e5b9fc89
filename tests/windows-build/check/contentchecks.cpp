// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "checks.h"
#include "tally.h"

#include "dictionary/content.h"
#include "dictionary/windows1251.h"
#include "support/contentstore.h"

#include <string>

namespace {

// Checks the decoded dictionary content against fixed numbers and lines, and the Windows-1251
// decoder against the whole byte range. Sizes are compared first, then a few lines picked by
// index, then the code page. Each result goes to the caller's Tally with a label, so a failed
// comparison does not by itself stop the later ones. Two size mismatches do end the run early,
// because the indexing that follows relies on those sizes.
std::size_t totalLength(std::span<const std::u16string> lines)
{
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size();
    return total;
}

void expectCount(Tally& tally, std::string_view what, std::size_t actual, std::size_t expected)
{
    tally.expect(actual == expected, what,
                 std::to_string(actual) + " instead of " + std::to_string(expected));
}

void expectLine(Tally& tally, std::string_view what, std::u16string_view actual,
                std::u16string_view expected)
{
    tally.expect(actual == expected, what, quoted(utf8(actual)));
}

} // namespace

void checkContent(Tally& tally)
{
    const auto terms = dictionary::terms();
    expectCount(tally, "terms", terms.size(), 556);
    expectCount(tally, "store's first part", dictionary::storeFirstPart().size(), 307);
    expectCount(tally, "store's second part", dictionary::storeSecondPart().size(), 249);
    // One Windows-1251 byte is one UTF-16 unit, so this is the stored byte count.
    expectCount(tally, "length of all terms", totalLength(terms), 5739);
    expectCount(tally, "assembled store", std::size_t(assembledStore().count()), 556);
    // The mismatch is already in the tally by now; returning keeps terms[555] from reading past
    // the end of a shorter list.
    if (terms.size() != 556)
        return;

    expectLine(tally, "term 0", terms[0], u"абсцесс");
    expectLine(tally, "term 34", terms[34], u"аневризма");
    expectLine(tally, "term 242", terms[242], u"круп");
    expectLine(tally, "term 555", terms[555], u"ятрогения");
    // The first part holds 307 lines, so 306 is its last index and 307 is where the second part
    // begins.
    expectLine(tally, "line 306", storeLine(306), u"НАНИЗМ - общая задержка, роста.");
    expectLine(tally, "line 307", storeLine(307),
               u"НЕВРИНОМА - доброкачественная опухоль из периферических нервов.");
    expectLine(tally, "line 555", storeLine(555),
               u"ЯТРОГЕНИЯ - заболевания, являющиеся осложнением лечебных мероприятий.");

    // The code page as a whole: ASCII as it is, А to я in one run, Ё and ё apart, and the one
    // unassigned byte.
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    const std::u16string decoded = dictionary::decodeWindows1251(bytes);
    expectCount(tally, "decoded code page", decoded.size(), 256);
    if (decoded.size() != 256)
        return;
    bool ascii = true;
    for (int b = 0; b < 0x80; ++b)
        ascii = ascii && decoded[b] == char16_t(b);
    tally.expect(ascii, "ASCII decodes to itself");
    bool cyrillic = true;
    // 0xC0 gives 0x0410, and 0xFF gives 0x0410 + 0x3F = 0x044F.
    for (int b = 0xC0; b < 0x100; ++b)
        cyrillic = cyrillic && decoded[b] == char16_t(0x0410 + (b - 0xC0));
    tally.expect(cyrillic, "0xC0 to 0xFF decode to U+0410 to U+044F");
    tally.expect(decoded[0xA8] == u'Ё' && decoded[0xB8] == u'ё', "Ё and ё");
    tally.expect(decoded[0x98] == u'\uFFFD', "0x98 decodes to U+FFFD");
}
