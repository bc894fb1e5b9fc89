// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "checks.h"
#include "tally.h"

#include "dictionary/content.h"
#include "support/contentstore.h"
#include "support/lookupcases.h"

#include <string>

namespace {

// Drives SubstituteControls through the shared tables of search and display cases and records the
// outcomes in the tally. Each case builds its own store and window, so no selection or text
// carries over from the row before. A search case stops after typing and expects no definition; a
// display case goes on to an optional choice and enter(), then compares the definition with the
// store's line. Labels join the kind of case, the row's name and the property, so a failure can be
// traced to its row.
std::string name(std::string_view kind, const char* row, std::string_view what)
{
    std::string out(kind);
    out += ' ';
    out += quoted(row);
    out += ": ";
    out += what;
    return out;
}

std::string number(long long actual)
{
    return std::to_string(actual);
}

void checkSearch(Tally& tally, const lookupcases::SearchCase& row)
{
    // Terms and store are switched together, so that an index into one list fits the other.
    const bool content = row.terms == lookupcases::Terms::Content;
    MemoryLines store = content ? assembledStore() : MemoryLines(lookupcases::termsWithYo());
    SubstituteControls window(content ? dictionary::terms() : lookupcases::termsWithYo(), store);
    window.activate();
    // The state after activation has to be checked before type(), which changes the text and the
    // caret.
    tally.expect(window.selection() == 0, name("search", row.name, "first activation selects 0"),
                 number(window.selection()));
    tally.expect(window.caret() == 0, name("search", row.name, "first activation's caret"),
                 number(window.caret()));

    window.type(row.typed);
    tally.expect(window.selection() == row.selection, name("search", row.name, "selection"),
                 number(window.selection()));
    tally.expect(window.definition().empty(), name("search", row.name, "no definition"),
                 utf8(window.definition()));
    tally.expect(window.text() == row.typed, name("search", row.name, "text"), utf8(window.text()));
    tally.expect(window.caret() == window.text().size(), name("search", row.name, "caret"),
                 number(window.caret()));
    // One change is expected per UTF-16 unit typed, so a four-letter word must give 4.
    tally.expect(window.changes == int(row.typed.size()), name("search", row.name, "changes"),
                 number(window.changes));
}

void checkDisplay(Tally& tally, const lookupcases::DisplayCase& row)
{
    MemoryLines store = assembledStore();
    SubstituteControls window(dictionary::terms(), store, row.notifySameText);
    window.activate();
    window.type(row.typed);
    // A negative chosen means the row makes no explicit choice, and enter() acts on whatever
    // selection typing left.
    if (row.chosen >= 0)
        window.select(row.chosen);

    window.enter();
    tally.expect(window.text() == row.searchText, name("display", row.name, "search text"),
                 utf8(window.text()));
    tally.expect(window.selection() == row.shown, name("display", row.name, "selection"),
                 number(window.selection()));
    // The index is read from the window and again from the store, and both must land on row.shown.
    tally.expect(store.currentIndex() == row.shown, name("display", row.name, "store index"),
                 number(store.currentIndex()));
    tally.expect(window.definition() == storeLine(row.shown),
                 name("display", row.name, "definition"), utf8(window.definition()));
    tally.expect(window.caret() == window.text().size(), name("display", row.name, "caret"),
                 number(window.caret()));
}

} // namespace

void checkLookup(Tally& tally)
{
    for (const auto& row : lookupcases::searchCases())
        checkSearch(tally, row);
    for (const auto& row : lookupcases::displayCases())
        checkDisplay(tally, row);
}
