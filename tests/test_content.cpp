// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The built-in content: every stated fact about the term list and the definition store, checked
// against what the program actually embeds. A failure names the index and the text.
#include "dictionary/content.h"
#include "dictionary/embedded.h"
#include "support/contentstore.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Checks the embedded text at two levels: the raw Windows-1251 bytes for size and line ends, and
// the decoded lines for wording, order, heads, lengths and characters. One index, 0 to 555, joins
// the two lists, so the definition at an index belongs to the term at the same index. The small
// helpers turn stored lines into `QString` for comparing and for failure messages. Many expected
// values are exact counts or positions, so an edit to the content usually means updating several
// tests together.
QString text(const std::u16string& line)
{
    return QString::fromStdU16String(line);
}

// The index runs through both parts as one list: 0 to 306 lie in the first and 307 to 555 in the
// second.
QString storeLineText(int index)
{
    return text(storeLine(index));
}

// The index is not checked here, so callers must stay below `termCount`.
QString term(int index)
{
    return text(dictionary::terms()[index]);
}

// The two parts must add up to this, 307 + 249 = 556, so that each term has its definition line.
constexpr int termCount = 556;
constexpr int firstPartCount = 307;

// The buffer is static so that the returned pointer outlives the call. The next call overwrites
// it, so use the text at once and never hold two results together.
const char* describe(int index, const QString& line)
{
    static QByteArray message;
    message = u"line %1: \"%2\""_s.arg(index).arg(line).toUtf8();
    return message.constData();
}

// Copies by explicit length, since a `string_view` need not end in a zero byte.
QByteArray bytes(std::string_view stored)
{
    return QByteArray(stored.data(), qsizetype(stored.size()));
}

// Counts UTF-16 units without line ends, which makes the sum comparable with the stored bytes once
// their CR LF pairs are taken off.
int totalLength(std::span<const std::u16string> lines)
{
    int total = 0;
    for (const auto& line : lines)
        total += int(line.size());
    return total;
}

// The lines whose head is not simply their term in upper case.
const std::set<int> irregularIndices = {21,  80,  81,  152, 153, 156, 180, 194, 199, 216,
                                        340, 369, 398, 399, 403, 404, 418, 438, 439, 440,
                                        441, 450, 453, 458, 490, 491, 493, 494};

} // namespace

class ContentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listSizes()
    {
        QCOMPARE(int(dictionary::terms().size()), termCount);
        QCOMPARE(int(dictionary::storeFirstPart().size()), firstPartCount);
        QCOMPARE(int(dictionary::storeSecondPart().size()), 249);
    }

    void byteCounts_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("designed");
        // The bytes each list embeds, CR LF left out, exactly; and beside them the size each list
        // is held to: the terms to theirs exactly, the definitions to within 3 % of theirs.
        QTest::newRow("terms") << bytes(dictionary::embedded::terms)
                               << totalLength(dictionary::terms()) << 5739 << 5739;
        QTest::newRow("first part") << bytes(dictionary::embedded::definitionsFirstPart)
                                    << totalLength(dictionary::storeFirstPart()) << 27900 << 27092;
        QTest::newRow("second part")
            << bytes(dictionary::embedded::definitionsSecondPart)
            << totalLength(dictionary::storeSecondPart()) << 19579 << 19014;
    }

    void byteCounts()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, decoded);
        // From here on `bytes` is the fetched number and hides the helper function of that name.
        QFETCH(int, bytes);
        QFETCH(int, designed);
        // Takes two bytes off for each line end. The 556 terms take 5739 + 2 * 556 = 6851 bytes as
        // stored, and 5739 remain.
        QCOMPARE(int(stored.size() - 2 * stored.count("\r\n")), bytes);
        // One Windows-1251 byte is one UTF-16 unit, so what the program holds is as long.
        QCOMPARE(decoded, bytes);
        // The division rounds down: the first part may differ by 812 bytes and differs by 808, the
        // second by 570 and differs by 565. Little can be added to either before this fails. The
        // terms are held exactly because their row gives the same number twice.
        QVERIFY2(std::abs(bytes - designed) <= designed * 3 / 100,
                 qPrintable(u"%1 bytes against the designed %2"_s.arg(bytes).arg(designed)));
    }

    void storedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("terms") << bytes(dictionary::embedded::terms);
        QTest::newRow("first part") << bytes(dictionary::embedded::definitionsFirstPart);
        QTest::newRow("second part") << bytes(dictionary::embedded::definitionsSecondPart);
    }

    void storedBytes()
    {
        // Every line is ended by CR LF, and no CR or LF stands anywhere else.
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes.endsWith("\r\n"));
        // Each pair holds one CR and one LF, so a stray one of either kind makes its count exceed
        // the number of pairs.
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(!bytes.contains('\t'));
        // 0x98 is the one byte Windows-1251 leaves unassigned.
        QVERIFY(!bytes.contains('\x98'));
    }

    // Misspellings and odd positions are expected values here: correcting such a term in the list
    // fails its row.
    void terms_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 0 << u"абсцесс"_s;
        QTest::newRow("aneurysm") << 34 << u"аневризма"_s;
        QTest::newRow("misspelt hamartoma") << 88 << u"гакартона"_s;
        QTest::newRow("croupous before croup") << 241 << u"крупозный"_s;
        QTest::newRow("croup") << 242 << u"круп"_s;
        QTest::newRow("misplaced metastasis") << 287 << u"кетастаз шницлеровский"_s;
        QTest::newRow("misspelt pneumothorax") << 393 << u"певмоторакс"_s;
        QTest::newRow("longest") << 405 << u"почка сморщенная пиелонефритическая"_s;
        QTest::newRow("tiger heart") << 446 << u"сердце тигрвое"_s;
        // One name spread over two terms. The definition lines divide it elsewhere, after the
        // first word, so both indices are among the irregular heads.
        QTest::newRow("split entry, first half") << 493 << u"тубулопатия уотерхауса"_s;
        QTest::newRow("split entry, second half") << 494 << u"фридериксена синдром"_s;
        QTest::newRow("shock before cyanosis") << 518 << u"шок"_s;
        QTest::newRow("last") << 555 << u"ятрогения"_s;
    }

    void terms()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(term(index), expected);
    }

    void termCharacters()
    {
        // Lower-case words joined by single spaces or hyphens, with none at either end. The ranges
        // leave out ъ, and ё lies outside them, so a term is spelt with е even where its
        // definition's head has Ё.
        static const QRegularExpression word(u"^[а-щы-я]+(?:[ -][а-щы-я]+)*$"_s);
        QSet<QString> seen;
        int multiWord = 0;
        for (int i = 0; i < termCount; ++i) {
            const QString t = term(i);
            QVERIFY2(word.match(t).hasMatch(), describe(i, t));
            // Both limits are reached: "шок" has 3 letters, and the term at 405 has 35 characters.
            QVERIFY2(t.size() >= 3 && t.size() <= 35, describe(i, t));
            QVERIFY2(!seen.contains(t), describe(i, t));
            seen.insert(t);
            // Adds one for a term with a space in it, however many words it has; a hyphen alone
            // does not count.
            multiWord += t.contains(u' ');
        }
        QCOMPARE(multiWord, 57);
    }

    void termOrder()
    {
        // The list is alphabetical only by and large, and its order is behaviour.
        int outOfOrder = 0;
        // Counts neighbours that descend, comparing code units, which follow the alphabet for the
        // letters terms may use. "крупозный" before "круп" is one such pair, as a word sorts after
        // its own beginning. The loop stops one short because it reads `i + 1`.
        for (int i = 0; i + 1 < termCount; ++i)
            outOfOrder += term(i) > term(i + 1);
        QCOMPARE(outOfOrder, 31);
    }

    // Lines are compared whole, so a missing space after a comma or a stray comma is part of the
    // expected text.
    void quotedLines_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 0
                               << u"АБСЦЕСС - очаговое гнойное воспаление с расплавлением ткани и "
                                  "образованием полости,выстланной пиогенной мембраной."_s;
        QTest::newRow("shortest") << 190 << u"ИШЕМИЯ - малокровие."_s;
        // This row and the next stand on either side of the join between the parts, where an index
        // off by one would show.
        QTest::newRow("end of first part") << 306 << u"НАНИЗМ - общая задержка, роста."_s;
        QTest::newRow("start of second part")
            << 307 << u"НЕВРИНОМА - доброкачественная опухоль из периферических нервов."_s;
        QTest::newRow("no hyphen")
            << 404 << u"ПОЧКА ПЕРВИЧНО СМОРЩЕННАЯ почка при гипертонической болезни."_s;
        QTest::newRow("cross-reference") << 437 << u"СЕКЦИЯ - см.аутопсия."_s;
        QTest::newRow("last")
            << 555 << u"ЯТРОГЕНИЯ - заболевания, являющиеся осложнением лечебных мероприятий."_s;
    }

    void quotedLines()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(storeLineText(index), expected);
    }

    void irregularHeads_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("head");
        // Lists the same 28 indices as `irregularIndices`. Change both together: `regularHeads()`
        // skips whatever is in the set, so an index without a row here would have its head checked
        // nowhere. Causes vary: Ё where the term has е (21), the digit 0 inside a word (199), a
        // full stop before the hyphen (156).
        const std::pair<int, const char16_t*> rows[] = {
            {21, u"АМЁБИАЗ"},
            {80, u"БУГОРОК ТУБЕРКУЛЁЗНЫЙ"},
            {81, u"БУМАЖНЫЙ ПЛОД (литопедион)"},
            {152, u"ГРАНУЛЁМА"},
            {153, u"ГРАНУЛЯЦИОННАЯ ТКАНЬ"},
            {156, u"ДЕКОМПЕНСАЦИЯ.-"},
            {180, u"ЗАТЁК-"},
            {194, u"КАЛЛЁЗНАЯ ЯЗВА"},
            {199, u"КАРИ0ЛИЗ"},
            {216, u"КЛЕТКИ КРАСНОЙ ВОЛЧАНКИ"},
            {340, u"ОТЁК"},
            {369, u"ПЕСОЧНЫЕ ЯДРА"},
            {398, u"ПОЛИП АДЕНОМАТОЗНЫЙ"},
            {399, u"ПОЛИП ПЛАЦЕНТАРНЫЙ"},
            {403, u"ПОЧКА БОЛЬШАЯ ПЁСТРАЯ"},
            {404, u"ПОЧКА ПЕРВИЧНО СМОРЩЕННАЯ"},
            {418, u"ПУЗЫРВДЙ ЗАНОС"},
            {438, u"СЕЛЕЗЁНКА ПОРФИРОВАЯ"},
            {439, u"СЕЛЕЗЁНКА СЕПТИЧЕСКАЯ"},
            {440, u"СЕЛЕЗЁНКА САЛЬНАЯ"},
            {441, u"СЕЛЕЗЁНКА САГОВАЯ"},
            {450, u"СЕРДЦЕ ЛЁГОЧНОЕ"},
            {453, u"СЕРДЦЕ ШАЙВВИДНОЕ .-"},
            {458, u"СИРИНГОАДЕНОНА"},
            {490, u"ТУБЕРКУЛЁЗ"},
            {491, u"ТУБЕРКУЛЁМА"},
            {493, u"ТУБУЛОПАТИЯ"},
            {494, u"УОТЕРХАУСА-ФРИДЕРИКСЕНА СИНДРОМ"},
        };
        for (const auto& [index, head] : rows)
            QTest::addRow("%d", index) << index << QString::fromUtf16(head);
    }

    void irregularHeads()
    {
        QFETCH(int, index);
        QFETCH(QString, head);
        QVERIFY(irregularIndices.contains(index));
        const QString line = storeLineText(index);
        QVERIFY2(line.startsWith(head), describe(index, line));
        // None of them reads as its term in upper case followed by the hyphen.
        const QString upper = term(index).toUpper();
        // Guards the set against stale entries: once a line is corrected to the regular form, this
        // fails until its index is taken out. "ЗАТЁК-" stays irregular despite its hyphen, because
        // the upper-case term has Е.
        QVERIFY2(!line.startsWith(upper + u'-') && !line.startsWith(upper + u" -"_s),
                 describe(index, line));
    }

    void regularHeads()
    {
        int exactForm = 0;
        for (int i = 0; i < termCount; ++i) {
            if (irregularIndices.contains(i))
                continue;
            const QString line = storeLineText(i);
            const QString upper = term(i).toUpper();
            // The looser rule, which all 528 regular lines must meet: the hyphen follows the term
            // directly or after one space.
            QVERIFY2(line.startsWith(upper + u'-') || line.startsWith(upper + u" -"_s),
                     describe(i, line));
            // The stricter form has exactly one space on each side of the hyphen. In "ИШЕМИЯ -
            // малокровие." the term has 6 letters, so index 9 must hold the first letter of the
            // definition. The size is tested first to keep that index inside the line. 517 lines
            // have this form; the other 11 meet just the looser rule.
            const bool exact = line.startsWith(upper + u" - "_s) &&
                               line.size() > upper.size() + 3 && line[upper.size() + 3] != u' ';
            exactForm += exact;
        }
        QCOMPARE(exactForm, 517);
    }

    void lineLengths()
    {
        // These hold indices, not lengths, and -1 means that no line has been seen yet.
        int longestFirst = -1;
        int longestSecond = -1;
        int shortest = -1;
        for (int i = 0; i < termCount; ++i) {
            const QString line = storeLineText(i);
            QVERIFY2(line.size() <= 270, describe(i, line));
            // A reference, so that the assignment below updates the record of the part that the
            // line belongs to.
            int& longest = i < firstPartCount ? longestFirst : longestSecond;
            // A line as long as the longest so far in its part fails the test at once, so the
            // index found at the end does not depend on which of two equals came first.
            if (longest < 0 || line.size() > storeLineText(longest).size())
                longest = i;
            else if (line.size() == storeLineText(longest).size())
                QFAIL(describe(i, u"as long as the longest: "_s + line));
            // Runs over both parts together. The comparison is strict, so the earliest of equally
            // short lines would be kept.
            if (shortest < 0 || line.size() < storeLineText(shortest).size())
                shortest = i;
        }
        QCOMPARE(longestFirst, 21);
        QCOMPARE(storeLineText(21).size(), 270);
        QCOMPARE(longestSecond, 490);
        QCOMPARE(storeLineText(490).size(), 259);
        QCOMPARE(shortest, 190);
    }

    void spacesAndDuplicates()
    {
        // The lines that end in a space. The check below works both ways: these must have one, the
        // others must not, and two in a row are refused everywhere.
        const std::set<int> trailing = {329, 401, 469, 479};
        QSet<QString> seen;
        for (int i = 0; i < termCount; ++i) {
            const QString line = storeLineText(i);
            QVERIFY2(line.endsWith(u' ') == trailing.contains(i), describe(i, line));
            QVERIFY2(!line.startsWith(u' ') && !line.endsWith(u"  "_s), describe(i, line));
            QVERIFY2(!seen.contains(line), describe(i, line));
            seen.insert(line);
        }
    }

    // Ё and ё are named apart from the other Cyrillic letters because they lie outside the range А
    // to я. A tab or a long dash in a definition fails here.
    void lineCharacters()
    {
        // Cyrillic and Latin letters, digits, ASCII punctuation, guillemets and the bullet.
        static const QRegularExpression allowed(
            u"^[А-яЁёA-Za-z0-9 !\"#$%&'()*+,\\-./:;<=>?@\\[\\\\\\]^_`{|}~«»•]*$"_s);
        // Gathers all the lines to show that both ё and Ё do occur. Windows-1251 keeps them away
        // from its unbroken run of the other Russian letters, so a decoder handling just that run
        // would lose them.
        QString all;
        for (int i = 0; i < termCount; ++i) {
            const QString line = storeLineText(i);
            QVERIFY2(allowed.match(line).hasMatch(), describe(i, line));
            all += line;
        }
        for (const QChar c : u"ёЁ"_s)
            QVERIFY2(all.contains(c), qPrintable(QString(c)));
    }
};

QTEST_GUILESS_MAIN(ContentTest)
#include "test_content.moc"
