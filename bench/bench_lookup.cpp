// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// How long one search and one display take on the real content, with the window's controls
// replaced by plain substitutes.
#include "dictionary/content.h"
#include "dictionary/lookup.h"
#include "dictionary/store.h"
#include "dictionary/termscan.h"
#include "support/contentstore.h"

#include <benchmark/benchmark.h>

namespace {

void searchFor(benchmark::State& state, std::u16string text)
{
    MemoryLines store = assembledStore();
    SubstituteControls window(dictionary::terms(), store);
    window.paste(std::move(text));
    const dictionary::TermScan terms(dictionary::terms());
    for (auto _ : state) {
        dictionary::search(window, terms);
        benchmark::DoNotOptimize(window.selection());
    }
}

void typicalPrefix(benchmark::State& state)
{
    searchFor(state, u"сердце");
}
BENCHMARK(typicalPrefix);

// Matches nothing, so every term is compared.
void fullScanNoMatch(benchmark::State& state)
{
    searchFor(state, u"яя");
}
BENCHMARK(fullScanNoMatch);

void pastedMebibyte(benchmark::State& state)
{
    searchFor(state, std::u16string(1 << 20, u'а'));
}
BENCHMARK(pastedMebibyte);

// What the dictionary window spends laying out the built-in terms, which it does once.
void layOutTerms(benchmark::State& state)
{
    for (auto _ : state) {
        const dictionary::TermScan scan(dictionary::terms());
        benchmark::DoNotOptimize(scan.longestTerm());
    }
}
BENCHMARK(layOutTerms)->Unit(benchmark::kMicrosecond);

void displayAfterPrefix(benchmark::State& state)
{
    MemoryLines store = assembledStore();
    SubstituteControls window(dictionary::terms(), store);
    window.paste(u"ане");
    for (auto _ : state) {
        dictionary::display(window, dictionary::terms());
        benchmark::DoNotOptimize(window.definition().size());
    }
}
BENCHMARK(displayAfterPrefix);

} // namespace

BENCHMARK_MAIN();
