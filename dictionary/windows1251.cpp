// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "dictionary/windows1251.h"

#include <array>

namespace dictionary {
namespace {

// Bytes 0x80 to 0xBF: punctuation and the Cyrillic letters outside the Russian alphabet.
constexpr std::array<char16_t, 64> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

char16_t decode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return upperHalf[byte - 0x80];
    // 0xC0 to 0xFF hold "А" to "я" in alphabet order, as Unicode does from U+0410 on.
    return static_cast<char16_t>(0x0410 + (byte - 0xC0));
}

} // namespace

std::u16string decodeWindows1251(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text[i] = decode(static_cast<unsigned char>(bytes[i]));
    return text;
}

std::vector<std::u16string> decodeWindows1251Lines(std::string_view bytes)
{
    constexpr std::string_view lineEnd = "\r\n";
    std::vector<std::u16string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find(lineEnd);
        lines.push_back(decodeWindows1251(bytes.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + lineEnd.size());
    }
    return lines;
}

} // namespace dictionary
