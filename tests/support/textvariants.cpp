// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/textvariants.h"

namespace {

char16_t upperCase(char16_t c)
{
    if (u'a' <= c && c <= u'z')
        return static_cast<char16_t>(u'A' + (c - u'a'));
    if (u'а' <= c && c <= u'я')
        return static_cast<char16_t>(u'А' + (c - u'а'));
    if (c == u'ё')
        return u'Ё';
    return c;
}

} // namespace

std::u16string capitals(std::u16string text)
{
    for (char16_t& c : text)
        c = upperCase(c);
    return text;
}

std::u16string firstCapital(std::u16string text)
{
    if (!text.empty())
        text[0] = upperCase(text[0]);
    return text;
}

std::u16string yoExchanged(std::u16string text)
{
    for (char16_t& c : text) {
        if (c == u'е')
            c = u'ё';
        else if (c == u'ё')
            c = u'е';
        else if (c == u'Е')
            c = u'Ё';
        else if (c == u'Ё')
            c = u'Е';
    }
    return text;
}
