// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The lookup under libFuzzer. The input is read as a run of steps that the user and the window
// take: typing, pasting (texts of any units, some of them megabytes long), choosing a row,
// moving the caret, Enter, an activation. Two windows take every step, one running the
// program's lookup and one the plain reference. After each step both must be alike, and the
// program's window in a state that the lookup can leave it in.
#include "bytereader.h"
#include "dictionary/content.h"
#include "support/contentstore.h"
#include "support/naivelookup.h"
#include "support/substitutes.h"
#include "support/textvariants.h"
#include "support/windowstate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using dictionary::Index;
using dictionary::noIndex;

// Letters that the search folds or tells apart, and the other units the terms have.
constexpr std::u16string_view letters =
    u"абвгдежзийклмнопрстуфхцчшщъыьэюяёАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ -AZaz";

// The most units in a text typed or read unit by unit.
constexpr std::size_t shortTextLimit = 48;
// A long text has fewer than 2^21 units (4 MiB), lengths spread evenly over the powers of two. It
// is one paste in 64, and one at most per input: the reference reads all of it on every search.
constexpr unsigned longTextMaxExponent = 20;

// Terms read from the input, for the scan's sake: few units, so that they share beginnings,
// and any unit besides.
std::vector<std::u16string> readTerms(ByteReader& in)
{
    constexpr std::u16string_view alphabet = u"аеёб я";
    std::vector<std::u16string> terms(in.byte() % 20);
    for (auto& term : terms) {
        const std::size_t length = in.byte() % 12;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint8_t pick = in.byte();
            term += pick < 224 ? alphabet[pick % alphabet.size()] : in.unit();
        }
    }
    return terms;
}

class Session {
public:
    Session(ByteReader& in, std::span<const std::u16string> terms, MemoryLines& programStore,
            MemoryLines& referenceStore, bool notifySameText)
        : in_(in)
        , terms_(terms)
        , programStore_(programStore)
        , referenceStore_(referenceStore)
        , program_(terms, programStore, notifySameText)
        , reference_(terms, referenceStore, notifySameText, Lookup::Reference)
    {
        for (const auto& term : terms)
            longestTerm_ = std::max(longestTerm_, term.size());
    }

    void run()
    {
        // The window activates when it is first shown.
        activate();
        for (step_ = 1; !in_.atEnd() && withinBudget(); ++step_)
            takeStep();
    }

private:
    // The reference reads the whole search text on every search; an input ends once it has
    // read this much, so that typing onto a long text stays quick.
    bool withinBudget() const { return reference_.readUnits < (std::size_t(8) << 20); }

    void takeStep()
    {
        const std::size_t readBefore = program_.readUnits;
        const int changesBefore = program_.changes;
        int searches = 0;
        switch (in_.byte() % 6) {
        case 0: {
            const std::u16string typed = text(false);
            for (std::size_t i = 0; i < typed.size() && withinBudget(); ++i) {
                program_.type(typed.substr(i, 1));
                reference_.type(typed.substr(i, 1));
                requireEmptyDefinition();
                requireConsistent();
            }
            break;
        }
        case 1: {
            const std::u16string pasted = text(!longTextPasted_);
            program_.paste(pasted);
            reference_.paste(pasted);
            requireEmptyDefinition();
            break;
        }
        case 2: {
            // The user can choose only a row the list has, or none: a list control refuses
            // any other index, so the input's number is mapped onto -1 to count - 1.
            const auto row = Index(Index(in_.below(terms_.size() + 1)) - 1);
            program_.select(row);
            reference_.select(row);
            break;
        }
        case 3: {
            const std::size_t offset = in_.below(program_.text().size() + 1);
            program_.setCaret(offset);
            reference_.setCaret(offset);
            break;
        }
        case 4:
            enter();
            break;
        default:
            activate();
            searches = 1;
            break;
        }
        searches += program_.changes - changesBefore;
        // Only as much of the search text is read as the longest term could match.
        require(program_.readUnits - readBefore <= std::size_t(searches) * longestTerm_,
                "the search read more of the text than any term could match");
        requireConsistent();
    }

    void activate()
    {
        program_.activate();
        reference_.activate();
        requireEmptyDefinition();
        requireConsistent();
    }

    void enter()
    {
        const Index chosen = program_.selection();
        program_.enter();
        reference_.enter();
        // The chosen term's text is in the box, the caret behind it, and the term stays
        // selected with its definition shown.
        const std::u16string expected =
            chosen == noIndex ? std::u16string() : terms_[std::size_t(chosen)];
        require(program_.text() == expected, "Enter left another text in the box");
        require(program_.caret() == expected.size(), "Enter left the caret inside the text");
        if (chosen != noIndex)
            require(program_.selection() == chosen, "Enter moved the selection");
        require(programStore_.currentIndex() == program_.selection(),
                "Enter left the store at another line than the selection");
        require(program_.definition() == programStore_.currentLine(),
                "Enter showed another line than the store's current one");
    }

    // A text to type or paste, of a kind the input chooses.
    std::u16string text(bool mayBeLong)
    {
        const std::uint8_t kind = in_.byte();
        switch (mayBeLong && kind % 64 == 63 ? 3 : kind % 3) {
        case 0: {
            std::u16string text;
            const std::size_t length = in_.byte() % shortTextLimit;
            for (std::size_t i = 0; i < length; ++i)
                text += letters[in_.byte() % letters.size()];
            return text;
        }
        case 1: {
            std::u16string text;
            const std::size_t length = in_.byte() % shortTextLimit;
            for (std::size_t i = 0; i < length; ++i)
                text += in_.unit();
            return text;
        }
        case 2:
            return changedTerm();
        default: {
            longTextPasted_ = true;
            std::u16string text = this->text(false);
            const std::size_t least = std::size_t(1) << (in_.byte() % (longTextMaxExponent + 1));
            const std::size_t length = least + in_.below(least);
            const char16_t fill =
                in_.byte() % 2 == 0 ? letters[in_.byte() % letters.size()] : in_.unit();
            // A short text and one unit more, repeated to the length by doubling: a copy runs at
            // memory speed, where a fill would have each unit traced for coverage.
            text += fill;
            while (text.size() < length)
                text += std::u16string_view(text).substr(0, length - text.size());
            return text;
        }
        }
    }

    // A term, whole or begun, in capitals or not, "е" and "ё" exchanged or not, with more
    // behind it or not.
    std::u16string changedTerm()
    {
        if (terms_.empty())
            return {};
        const std::u16string& term = terms_[in_.below(terms_.size())];
        std::u16string text = term.substr(0, in_.byte() % (term.size() + 1));
        const std::uint8_t changes = in_.byte();
        if (changes & 0x01)
            text = capitals(text);
        if (changes & 0x02)
            text = firstCapital(text);
        if (changes & 0x04)
            text = yoExchanged(text);
        if (changes & 0x08)
            text += u' ';
        if (changes & 0x10)
            text += letters[in_.byte() % letters.size()];
        if (changes & 0x20)
            text += in_.unit();
        if (changes & 0x40)
            text += term;
        return text;
    }

    void requireEmptyDefinition()
    {
        require(program_.definition().empty(), "a search left a definition shown");
    }

    void requireConsistent()
    {
        const Index selection = program_.selection();
        require(selection >= noIndex && std::size_t(selection + 1) <= terms_.size(),
                "the selection is outside the list");
        require(program_.definition().empty() ||
                    program_.definition() == programStore_.currentLine(),
                "the definition shown is not the store's current line");
        const WindowState programState = stateOf(program_, programStore_);
        const WindowState referenceState = stateOf(reference_, referenceStore_);
        if (programState != referenceState) {
            print("program", programState);
            print("reference", referenceState);
            require(false, "the program and the reference differ");
        }
    }

    void require(bool holds, const char* what) const
    {
        if (holds)
            return;
        std::fprintf(stderr, "step %zu: %s\n", step_, what);
        std::abort();
    }

    static void print(const char* who, const WindowState& state)
    {
        std::fprintf(stderr, "%s: text of %zu units [", who, state.text.size());
        for (std::size_t i = 0; i < std::min<std::size_t>(state.text.size(), 40); ++i)
            std::fprintf(stderr, " %04x", unsigned(state.text[i]));
        std::fprintf(stderr,
                     " ], caret %zu, selection %d, store index %d, definition of %zu units, "
                     "%d changes\n",
                     state.caret, int(state.selection), int(state.storeIndex),
                     state.definition.size(), state.changes);
    }

    ByteReader& in_;
    std::span<const std::u16string> terms_;
    MemoryLines& programStore_;
    MemoryLines& referenceStore_;
    SubstituteControls program_;
    SubstituteControls reference_;
    std::size_t longestTerm_ = 0;
    std::size_t step_ = 0;
    bool longTextPasted_ = false;
};

// The definition store of a list read from the input: line i names term i.
MemoryLines numberedLines(std::size_t count)
{
    MemoryLines lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string line = u"line ";
        for (const char digit : std::to_string(i))
            line += char16_t(digit);
        lines.append(line);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader in(data, size);
    const std::uint8_t setup = in.byte();
    const bool notifySameText = (setup & 1) != 0;
    if ((setup & 2) == 0) {
        // The assembled store is made once; only its current index changes.
        static MemoryLines programStore = assembledStore();
        static MemoryLines referenceStore = assembledStore();
        programStore.setCurrentIndex(noIndex);
        referenceStore.setCurrentIndex(noIndex);
        Session(in, dictionary::terms(), programStore, referenceStore, notifySameText).run();
    } else {
        const std::vector<std::u16string> terms = readTerms(in);
        MemoryLines programStore = numberedLines(terms.size());
        MemoryLines referenceStore = numberedLines(terms.size());
        Session(in, terms, programStore, referenceStore, notifySameText).run();
    }
    return 0;
}
