// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The search and the display operation, driven through plain substitutes of the window's
// controls over the real content.
#include "dictionary/content.h"
#include "dictionary/findunit.h"
#include "dictionary/lookup.h"
#include "dictionary/store.h"
#include "dictionary/termscan.h"
#include "support/contentstore.h"
#include "support/lookupcases.h"
#include "support/naivelookup.h"
#include "support/textvariants.h"
#include "support/windowstate.h"

#include <QTest>

Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(lookupcases::Terms)

#include <set>
#include <vector>

using namespace Qt::StringLiterals;
using dictionary::Index;

namespace {

std::u16string u16(const QString& text)
{
    return text.toStdU16String();
}
QString qs(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

QString storeLineText(Index index)
{
    return qs(storeLine(index));
}

// The lookup written out from its rules, for substitutes to run in place of the program's.
constexpr Lookup reference = Lookup::Reference;

constexpr std::pair<Lookup, const char*> lookups[] = {{Lookup::Program, "program"},
                                                      {reference, "reference"}};

// A list the content does not have: a term that begins an earlier one, the same term twice, an
// empty term, capitals that no lower-cased text equals, "е" and "ё" apart, a NUL, a surrogate
// pair, the highest unit, a space.
const std::u16string oddTerms[] = {
    u"крупозный",  u"круп",   u"круп", u"",   u"Абсцесс", u"абсцесс",
    u"ёж",         u"еж",     u"ежа",  u"яя", u"я я",     std::u16string(u"a\0b", 3),
    u"\U0001F600", u"\uFFFF", u"zz",   u"z",
};

// The definition store of a list without one: line i names term i.
MemoryLines numberedLines(std::size_t count)
{
    MemoryLines lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.append(u16(u"line "_s + QString::number(i)));
    return lines;
}

// Texts to search a list for, each once, in the order they were made: every prefix of every
// term as it is, in capitals, with a capital first, with "е" and "ё" exchanged, with a space or
// a letter behind; each term behind itself; texts longer than any term, beginning with each
// term; texts that begin none.
std::vector<std::u16string> generatedTexts(std::span<const std::u16string> terms)
{
    std::vector<std::u16string> texts;
    std::set<std::u16string> seen;
    const auto add = [&](const std::u16string& text) {
        if (seen.insert(text).second)
            texts.push_back(text);
    };
    std::size_t longest = 0;
    for (const auto& term : terms)
        longest = std::max(longest, term.size());
    for (const auto& term : terms) {
        for (std::size_t n = 0; n <= term.size(); ++n) {
            const std::u16string prefix = term.substr(0, n);
            add(prefix);
            add(capitals(prefix));
            add(firstCapital(prefix));
            add(yoExchanged(prefix));
            add(prefix + u' ');
            add(prefix + u'я');
        }
        add(term + term);
        add(term + std::u16string(longest + 1 - term.size(), u'а'));
    }
    for (const std::u16string text : {u"яя", u"ъ", u"ABC", u" ", u"\U0001F600"})
        add(text);
    add(std::u16string(1, u'\0'));
    add(std::u16string(1, char16_t(0xD800))); // half a surrogate pair
    add(std::u16string(longest + 1, u'а'));
    return texts;
}

QString describe(const WindowState& state)
{
    return u"text \"%1\", caret %2, selection %3, store index %4, definition \"%5\", %6 changes"_s
        .arg(QStringView(state.text).toString())
        .arg(state.caret)
        .arg(state.selection)
        .arg(state.storeIndex)
        .arg(QStringView(state.definition).toString())
        .arg(state.changes);
}

} // namespace

class LookupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void assembly()
    {
        MemoryLines store = assembledStore();
        QCOMPARE(store.count(), Index(556));
        QCOMPARE(store.currentIndex(), dictionary::noIndex);
        QVERIFY(store.currentLine().empty());
        QCOMPARE(qs(store.line(306)), u"НАНИЗМ - общая задержка, роста."_s);
        QVERIFY(qs(store.line(307)).startsWith(u"НЕВРИНОМА"_s));
        QVERIFY(qs(store.line(555)).startsWith(u"ЯТРОГЕНИЯ"_s));

        MemoryLines firstOnly(dictionary::storeFirstPart());
        dictionary::assembleStore(firstOnly, MemoryLines());
        QCOMPARE(firstOnly.count(), Index(307));
    }

    // The program's lookup and the reference that it is held to, through the same tables.
    void search_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<lookupcases::Terms>("terms");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selection");
        // Each row types its text letter by letter into a fresh window after its first
        // activation, which selects term 0.
        for (const auto& [lookup, kind] : lookups) {
            for (const auto& row : lookupcases::searchCases())
                QTest::addRow("%s: %s", kind, row.name)
                    << lookup << row.terms << QStringView(row.typed).toString()
                    << int(row.selection);
        }
    }

    void search()
    {
        QFETCH(Lookup, lookup);
        QFETCH(lookupcases::Terms, terms);
        QFETCH(QString, typed);
        QFETCH(int, selection);
        const bool content = terms == lookupcases::Terms::Content;
        const std::span<const std::u16string> list =
            content ? dictionary::terms() : lookupcases::termsWithYo();
        MemoryLines store = content ? assembledStore() : numberedLines(list.size());
        SubstituteControls window(list, store, false, lookup);
        window.activate();
        QCOMPARE(window.selection(), Index(0));
        QCOMPARE(window.caret(), std::size_t(0));

        window.type(u16(typed));
        QCOMPARE(window.selection(), Index(selection));
        QVERIFY(window.definition().empty());
        QCOMPARE(window.caret(), window.text().size());
        QCOMPARE(window.changes, int(typed.size()));
    }

    void everyChangeEmptiesTheDefinition()
    {
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        window.type(u"ане");
        window.enter();
        QVERIFY(!window.definition().empty());
        window.type(u"я"); // no term begins with "аневризмая"
        QVERIFY(window.definition().empty());
        QCOMPARE(window.selection(), Index(34));
    }

    void display_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen"); // selected in the list before Enter; -1 leaves it
        QTest::addColumn<bool>("notifySameText");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("searchText");
        for (const auto& [lookup, kind] : lookups) {
            for (const auto& row : lookupcases::displayCases())
                QTest::addRow("%s: %s", kind, row.name)
                    << lookup << QStringView(row.typed).toString() << int(row.chosen)
                    << row.notifySameText << int(row.shown)
                    << QStringView(row.searchText).toString();
        }
    }

    void display()
    {
        QFETCH(Lookup, lookup);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(bool, notifySameText);
        QFETCH(int, shown);
        QFETCH(QString, searchText);
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store, notifySameText, lookup);
        window.activate();
        window.type(u16(typed));
        if (chosen >= 0)
            window.select(Index(chosen));

        window.enter();
        QCOMPARE(qs(window.text()), searchText);
        QCOMPARE(window.selection(), Index(shown));
        QCOMPARE(store.currentIndex(), Index(shown));
        QCOMPARE(qs(window.definition()), storeLineText(Index(shown)));
        QCOMPARE(window.caret(), window.text().size());
    }

    void activationRerunsTheSearch()
    {
        // After the About dialog: the definition goes and the first match is selected again.
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        window.type(u"круп");
        window.select(242);
        window.enter();
        QCOMPARE(window.selection(), Index(242));
        window.activate();
        QVERIFY(window.definition().empty());
        QCOMPARE(window.selection(), Index(241));
        QCOMPARE(qs(window.text()), u"круп"_s);
    }

    void emptyTermList()
    {
        MemoryLines store;
        SubstituteControls window({}, store);
        window.activate();
        QCOMPARE(window.selection(), dictionary::noIndex);
        QVERIFY(window.definition().empty());
        window.enter();
        QVERIFY(window.text().empty());
        QCOMPARE(store.currentIndex(), dictionary::noIndex);
        QVERIFY(window.definition().empty());
    }

    void longTextReadsOnlyWhatCanMatch()
    {
        // A pasted megabyte is measured, but none of it is copied or folded: no term is that long.
        MemoryLines store = assembledStore();
        SubstituteControls window(dictionary::terms(), store);
        window.activate();
        window.type(u"ане");
        window.readUnits = 0;
        window.paste(std::u16string(1 << 20, u'а'));
        QCOMPARE(window.selection(), Index(34));
        QVERIFY(window.definition().empty());
        QCOMPARE(window.readUnits, std::size_t(0));

        window.paste(u"аневризма");
        QCOMPARE(window.selection(), Index(34));
        QCOMPARE(window.readUnits, std::size_t(9));
    }

    void termScan_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("first");
        // Over the odd list; the scan compares units as they are, folding nothing.
        QTest::newRow("empty text: the first term") << QString() << 0;
        QTest::newRow("one letter") << u"к"_s << 0;
        QTest::newRow("a term that an earlier one begins with") << u"круп"_s << 0;
        QTest::newRow("a whole term") << u"крупозный"_s << 0;
        QTest::newRow("one unit more than the term") << u"крупозныйй"_s << -1;
        QTest::newRow("a branch no term takes") << u"крупа"_s << -1;
        QTest::newRow("capital, as stored") << u"А"_s << 4;
        QTest::newRow("small, as stored") << u"абсцесс"_s << 5;
        QTest::newRow("yo") << u"ё"_s << 6;
        QTest::newRow("ye") << u"е"_s << 7;
        QTest::newRow("the longer of two") << u"ежа"_s << 8;
        QTest::newRow("longer than both") << u"ежаа"_s << -1;
        QTest::newRow("first of two beginning alike") << u"я"_s << 9;
        QTest::newRow("space") << u"я "_s << 10;
        QTest::newRow("NUL inside") << u"a\0b"_s << 11;
        QTest::newRow("NUL, then a branch no term takes") << u"a\0c"_s << -1;
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) << 12;
        QTest::newRow("a whole surrogate pair") << u"\U0001F600"_s << 12;
        QTest::newRow("the low half alone") << QString(QChar(0xDE00)) << -1;
        QTest::newRow("the highest unit") << QString(QChar(0xFFFF)) << 13;
        QTest::newRow("a short term stored after a longer one") << u"z"_s << 14;
        QTest::newRow("nothing begins with it") << u"б"_s << -1;
    }

    void termScan()
    {
        QFETCH(QString, prefix);
        QFETCH(int, first);
        // Made from a list that is gone before it is used: the scan holds what it needs.
        const dictionary::TermScan scan(
            std::vector<std::u16string>(std::begin(oddTerms), std::end(oddTerms)));
        QCOMPARE(scan.longestTerm(), std::size_t(9));
        QCOMPARE(scan.firstBeginningWith(u16(prefix)), Index(first));
    }

    void firstUnitsFoundAlikeManyAtATimeAndOneByOne()
    {
        // Every length up to two stretches of thirty-two and a remainder, the unit wanted at
        // every place and at several, some places refused: both ways visit the same places
        // and stop at the same.
        for (std::size_t length = 0; length <= 75; ++length) {
            for (std::size_t at = 0; at <= length; ++at) {
                std::vector<char16_t> units(length, u'а');
                for (std::size_t i = at; i < length; i += 7)
                    units[i] = u'я';
                if (length > 0)
                    units[length - 1] = u'я';
                for (const std::size_t refused : {std::size_t(0), std::size_t(2)}) {
                    std::vector<std::size_t> plainVisits;
                    const auto plain = dictionary::findUnitPlain(units, u'я', [&](std::size_t i) {
                        plainVisits.push_back(i);
                        return plainVisits.size() > refused;
                    });
#ifdef DICTIONARY_FIND_UNIT_SSE2
                    std::vector<std::size_t> sse2Visits;
                    const auto sse2 = dictionary::findUnitSse2(units, u'я', [&](std::size_t i) {
                        sse2Visits.push_back(i);
                        return sse2Visits.size() > refused;
                    });
                    QCOMPARE(sse2, plain);
                    QCOMPARE(sse2Visits, plainVisits);
#endif
                    for (const std::size_t visited : plainVisits)
                        QCOMPARE(units[visited], u'я');
                    QVERIFY(plain <= length);
                }
            }
        }
    }

    void termScanBounds()
    {
        const dictionary::TermScan none({});
        QCOMPARE(none.longestTerm(), std::size_t(0));
        QCOMPARE(none.firstBeginningWith(u""), dictionary::noIndex);
        QCOMPARE(none.firstBeginningWith(u"а"), dictionary::noIndex);

        std::vector<std::u16string> most(32767, u"а");
        most.back() = u"б";
        const dictionary::TermScan full(most);
        QCOMPARE(full.firstBeginningWith(u"б"), Index(32766));
        most.emplace_back(u"в");
        QVERIFY_THROWS_EXCEPTION(std::length_error, dictionary::TermScan{most});
    }

    void aScanKeepsTheTermsItWasMadeFrom()
    {
        // It copies them: what happens to the list afterwards changes nothing of the scan.
        std::vector<std::u16string> terms{u"альфа", u"бета"};
        const dictionary::TermScan scan(terms);
        terms[0] = u"бор";
        terms.clear();
        terms.shrink_to_fit();
        QCOMPARE(scan.firstBeginningWith(u"б"), Index(1));
        QCOMPARE(scan.firstBeginningWith(u"аль"), Index(0));
        QCOMPARE(scan.longestTerm(), std::size_t(5));
    }

    void agreesWithReference_data()
    {
        QTest::addColumn<bool>("content"); // the built-in terms, or the odd list
        QTest::addColumn<bool>("notifySameText");
        QTest::newRow("content") << true << false;
        QTest::newRow("content, same text notifies") << true << true;
        QTest::newRow("odd list") << false << false;
        QTest::newRow("odd list, same text notifies") << false << true;
    }

    // Two windows, one running the program's lookup and one the reference, go through the same
    // steps with many generated texts and must be alike after each. The steps carry the state
    // on: a text that matches nothing leaves the selection and the caret of the text before.
    void agreesWithReference()
    {
        QFETCH(bool, content);
        QFETCH(bool, notifySameText);
        const std::span<const std::u16string> terms =
            content ? dictionary::terms() : std::span<const std::u16string>(oddTerms);
        MemoryLines programStore = content ? assembledStore() : numberedLines(terms.size());
        MemoryLines referenceStore = content ? assembledStore() : numberedLines(terms.size());
        SubstituteControls program(terms, programStore, notifySameText);
        SubstituteControls referenceWindow(terms, referenceStore, notifySameText, reference);
        const auto agree = [&](const char* step, const std::u16string& text) {
            const WindowState programState = stateOf(program, programStore);
            const WindowState referenceState = stateOf(referenceWindow, referenceStore);
            if (programState == referenceState)
                return true;
            qWarning().noquote() << "after" << step << "with" << qs(text)
                                 << "\n  program:  " << describe(programState)
                                 << "\n  reference:" << describe(referenceState);
            return false;
        };

        program.activate();
        referenceWindow.activate();
        QVERIFY(agree("the first activation", {}));
        const std::vector<std::u16string> texts = generatedTexts(terms);
        QVERIFY(texts.size() > 10 * terms.size());
        // A window of its own finds out which texts match, for the count below.
        MemoryLines probeStore = numberedLines(terms.size());
        SubstituteControls probe(terms, probeStore, false, reference);
        int matched = 0;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const std::u16string& text = texts[k];
            program.paste(text);
            referenceWindow.paste(text);
            QVERIFY(agree("a paste", text));
            probe.select(dictionary::noIndex);
            probe.paste(text);
            matched += probe.selection() != dictionary::noIndex ? 1 : 0;
            if (k % 5 == 0) {
                program.enter();
                referenceWindow.enter();
                QVERIFY(agree("Enter", text));
            }
            if (k % 7 == 3) {
                const auto row = Index(k % terms.size());
                program.select(row);
                referenceWindow.select(row);
                program.type(u"а");
                referenceWindow.type(u"а");
                QVERIFY(agree("a row chosen and a letter typed", text));
            }
            if (k % 11 == 6) {
                // The caret clicked to the front stays there unless the search finds a term.
                program.setCaret(0);
                referenceWindow.setCaret(0);
                program.activate();
                referenceWindow.activate();
                QVERIFY(agree("the caret moved and an activation", text));
            }
        }
        // Both kinds of text were there: many matched, many did not.
        QVERIFY(matched > int(texts.size()) / 4);
        QVERIFY(matched < int(texts.size()) * 3 / 4);
    }
};

QTEST_GUILESS_MAIN(LookupTest)
#include "test_lookup.moc"
