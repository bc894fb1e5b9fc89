// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/lookupcases.h"

namespace lookupcases {

namespace {

const std::u16string withYo[] = {u"еж", u"ёж", u"ёлка", u"елка"};

constexpr SearchCase searches[] = {
    {"nothing typed", u"", 0},
    {"capital folded", u"Абс", 0},
    {"aneurysm", u"ане", 34},
    {"first match in stored order", u"ф", 494},
    {"tiger heart before the others", u"сердце", 446},
    {"sepsis", u"сеп", 444},
    {"misspelt term stops matching", u"пневмоторакс", 390},
    {"yo never equals ye", u"ё", 1, Terms::WithYo},
    {"ye never equals yo", u"ел", 3, Terms::WithYo},
    {"capital yo folds to yo", u"Ё", 1, Terms::WithYo},
    {"capital yo folds to yo, then more", u"ЁЛ", 2, Terms::WithYo},
    {"yo in a term without it: no match", u"отёк", 340},
    {"space counts", u"рак ", 421},
    {"croupous before croup", u"круп", 241},
    {"latin capitals fold, match nothing", u"ABC", 0},
    {"hyphen", u"клетки рид-", 222},
    {"longer than any term", u"почка сморщенная пиелонефритическаяя", 405},
    {"surrogate pair", u"а\U0001F600", 0},
    {"control character", u"ане\u0007", 34},
};

constexpr DisplayCase displays[] = {
    {"typed prefix", u"ане", -1, false, 34, u"аневризма"},
    {"typed croup shows the first match", u"круп", -1, false, 241, u"крупозный"},
    {"croup chosen in the list", u"абв", 242, false, 242, u"круп"},
    {"croup chosen, box already holds it", u"круп", 242, false, 242, u"круп"},
    {"croup chosen, same text notifies", u"круп", 242, true, 242, u"круп"},
    {"no match: the last hit is shown", u"пневмот", -1, false, 390, u"пневмокониоз"},
    {"moved with the arrows", u"а", 100, false, 100, u"гемиплегия"},
    {"split entry", u"ф", -1, false, 494, u"фридериксена синдром"},
};

} // namespace

std::span<const std::u16string> termsWithYo()
{
    return withYo;
}

std::span<const SearchCase> searchCases()
{
    return searches;
}

std::span<const DisplayCase> displayCases()
{
    return displays;
}

} // namespace lookupcases
